/*
 * Keeps a deal's play in an EtatJeu: plays are stored from index 1, each completed trick records
 * its winning seat and the place of its winning card, and the hands still held are rank masks
 * indexed by seat and suit. MainAJouer and VerifieCarte decide whether a card may go to PoseCarte,
 * and RetireDerniereCarte undoes PoseCarte step for step. PreparePositionJeu and
 * MemoiresDeLaDonneSuivie turn the state reached into a solver request.
 */
#include "dealanalysis/Jeu.h"

#include "model/VariablesGlobales.h"

namespace plio {

EtatJeu NouveauJeu(const MainsDonne& mains, int declarant, int atout)
{
    EtatJeu etat;
    etat.MainsDepart = mains;
    etat.CartesEnMain = mains;
    etat.Declarant = declarant;
    etat.Atout = atout;
    return etat;
}

int EntameurPliCourant(const EtatJeu& etat)
{
    const int pli = etat.NbCartesJouees / 4; // completed tricks
    const int dansLePli = etat.NbCartesJouees % 4;
    // Mid-trick the leader is the trick's first card: with 6 cards played, 6 - 2 + 1 = 5 is the
    // lead of trick 2.
    if (dansLePli > 0) return etat.CartesJouees[etat.NbCartesJouees - dansLePli + 1].Siege;
    // With no card of a new trick yet, the declarer's left-hand opponent leads trick 1, and after
    // that the winner of the last completed trick leads.
    return pli == 0 ? Suivant[etat.Declarant] : etat.GagnantsPlis[pli];
}

int MainAJouer(const EtatJeu& etat)
{
    if (etat.NbCartesJouees % 4 == 0) return EntameurPliCourant(etat);
    // Mid-trick the turn passes to the seat after the one that played last.
    return Suivant[etat.CartesJouees[etat.NbCartesJouees].Siege];
}

GagnantPli GagnantPliJoue(const EtatJeu& etat, int premier)
{
    // One trump among the four makes trump the winning suit; otherwise the suit led wins, and
    // discards of other suits never win.
    int couleurGagnante = etat.CartesJouees[premier].Couleur;
    for (int p = premier; p < premier + 4; ++p)
        if (etat.Atout != 0 && etat.CartesJouees[p].Couleur == etat.Atout)
            couleurGagnante = etat.Atout;
    GagnantPli gagnant;
    int rangGagnant = -1;
    for (int p = premier; p < premier + 4; ++p) {
        const CarteJouee& c = etat.CartesJouees[p];
        // A higher Rang beats a lower one; starting at -1 makes the first card of the winning suit
        // the initial winner.
        if (c.Couleur == couleurGagnante && c.Rang > rangGagnant) {
            rangGagnant = c.Rang;
            // Place counts from the trick's first card, so a winner at ply premier + 2 gets place
            // 3.
            gagnant = { c.Siege, p - premier + 1 };
        }
    }
    return gagnant;
}

RefusCarte VerifieCarte(const EtatJeu& etat, int siege, int couleur, int rang)
{
    // The checks run in this order, so a card is reported as not held only when it is that seat's
    // turn.
    if (etat.NbCartesJouees >= 52) return RefusCarte::JeuTermine;
    if (siege != MainAJouer(etat)) return RefusCarte::PasSonTour;
    if (couleur < 1 || couleur > 4 || rang < 0 || rang > 12
        || !(etat.CartesEnMain[siege][couleur] & MasqueRang[rang]))
        return RefusCarte::PasEnMain;
    // Not following suit is refused only while the hand still holds a card of the suit led.
    const int dansLePli = etat.NbCartesJouees % 4;
    if (dansLePli > 0) {
        const int couleurEntame = etat.CartesJouees[etat.NbCartesJouees - dansLePli + 1].Couleur;
        if (couleur != couleurEntame && etat.CartesEnMain[siege][couleurEntame] != 0)
            return RefusCarte::Renonce;
    }
    return RefusCarte::Aucun;
}

void PoseCarte(EtatJeu& etat, const CarteJouee& carte)
{
    etat.CartesEnMain[carte.Siege][carte.Couleur]
        &= static_cast<std::uint16_t>(~MasqueRang[carte.Rang]);
    // Pre-increment keeps plays 1-based and leaves slot 0 unused.
    etat.CartesJouees[++etat.NbCartesJouees] = carte;
    if (etat.NbCartesJouees % 4 == 0) {
        const int pli = etat.NbCartesJouees / 4;
        // The fourth card closes a trick: at 8 cards played, trick 2 runs from ply 5.
        const GagnantPli gagnant = GagnantPliJoue(etat, etat.NbCartesJouees - 3);
        etat.GagnantsPlis[pli] = gagnant.Siege;
        etat.PositionGagnante[pli] = gagnant.Place;
    }
}

bool RetireDerniereCarte(EtatJeu& etat)
{
    if (etat.NbCartesJouees == 0) return false;
    // The trick record is cleared before the count drops, while NbCartesJouees / 4 still names the
    // trick this card completed.
    if (etat.NbCartesJouees % 4 == 0) {
        const int pli = etat.NbCartesJouees / 4;
        etat.GagnantsPlis[pli] = 0;
        etat.PositionGagnante[pli] = 0;
    }
    CarteJouee& carte = etat.CartesJouees[etat.NbCartesJouees--];
    etat.CartesEnMain[carte.Siege][carte.Couleur] |= MasqueRang[carte.Rang];
    // The slot is zeroed so nothing past NbCartesJouees holds a stale card.
    carte = {};
    return true;
}

int PlisGagnes(const EtatJeu& etat, int siege)
{
    int plis = 0;
    // Only completed tricks count; a trick in progress is ignored.
    for (int pli = 1; pli <= etat.NbCartesJouees / 4; ++pli)
        if (MemeCamp(etat.GagnantsPlis[pli], siege)) ++plis;
    return plis;
}

ParametresSolveur PreparePositionJeu(const EtatJeu& etat)
{
    ParametresSolveur p;
    p.Mode = 2;
    p.NumeroDonne = 0;
    p.Atout = static_cast<std::uint8_t>(etat.Atout);
    // Entameur is the leader of the trick in progress, and the table arrays list that trick's
    // cards from index 1 in play order, so the solver sees the partial trick.
    p.Entameur = static_cast<std::uint8_t>(EntameurPliCourant(etat));
    p.Mains = etat.CartesEnMain;
    const int dansLePli = etat.NbCartesJouees % 4;
    for (int i = 1; i <= dansLePli; ++i) {
        const CarteJouee& c = etat.CartesJouees[etat.NbCartesJouees - dansLePli + i];
        p.CouleursTable[i] = static_cast<std::uint8_t>(c.Couleur);
        p.RangsTable[i] = static_cast<std::uint8_t>(c.Rang);
    }
    return p;
}

void MemoiresDeLaDonneSuivie(ParametresSolveur& p, bool premiereResolution)
{
    // Owner tables and patterns are rebuilt only on the deal's first solve and kept after that;
    // EffaceMemoires is FaireMemoire on every solve and both Libere flags are SauterMemoire.
    p.CreeMotifs = premiereResolution ? FaireMemoire : SauterMemoire;
    p.RefaitTables = premiereResolution ? FaireMemoire : SauterMemoire;
    p.EffaceMemoires = FaireMemoire;
    p.LibereMotifs = SauterMemoire;
    p.LibereArbreCouleurs = SauterMemoire;
}

} // namespace plio
