#include "solver/OrdreCoups.h"

#include "model/VariablesGlobales.h"

#include <algorithm>

namespace plio {

void OrdonneCoups(ListeCoups& coups, int nombre)
{
    for (int i = 1; i < nombre; ++i) {
        const CoupCandidat c = coups[i];
        int j = i;
        while (j > 0 && coups[j - 1].Poids < c.Poids) {
            coups[j] = coups[j - 1];
            --j;
        }
        coups[j] = c;
    }
}

void FavoriseCoupMemorise(ListeCoups& coups, int nombre, int couleur, int rang, bool entame)
{
    for (int i = 0; i < nombre; ++i) {
        CoupCandidat& c = coups[i];
        if (c.Couleur == couleur && c.RangBas <= rang && rang <= c.Rang) {
            c.Poids = static_cast<std::int16_t>(c.Poids + (entame ? 120 : 20));
            return;
        }
    }
}

namespace {

// What weighs a lead in a suit whatever the card: the opponents' replies, who holds the top cards
// and the trumps. Computed once per suit and node, the leads of a hand coming suit by suit.
struct EntameCouleur {
    int Poids = 0;
    int Premiere = 0;
    int Seconde = 0;
    bool PartenairePremiere = false;
    bool NousPremiere = false;
    bool PartenaireSeconde = false;
};

EntameCouleur PoidsCouleurEntame(const PositionSolveur& position, int pli, int joueur, int s)
{
    const TablesSolveur& t = Tables();
    const auto& Main = position.Main;
    const int atout = position.Atout;
    const int partenaire = Partenaire[joueur];
    const int gauche = Suivant[joueur];
    const int droite = Precedent[joueur];
    const int restants = position.PlisRestants - (pli - 1);
    const std::uint16_t enJeu = position.Restantes[s][pli - 1];
    const int lg = t.NbCartes[Main[gauche][s]];
    const int ld = t.NbCartes[Main[droite][s]];
    EntameCouleur e;
    // Every card an opponent may play to the trick is a branch of the search, and a void one may
    // play any card: the fewer replies a lead leaves, the cheaper it is to prove. Without trumps
    // the partner's discards count too, and the replies weigh less against who wins the trick.
    int poids = -(atout == 0 ? 8 : 24) * ((lg ? lg : restants) + (ld ? ld : restants));
    if (atout == 0 && !Main[partenaire][s]) poids -= 20;
    // Who holds the two top cards in play tells who wins the trick.
    e.Premiere = t.RangHaut[enJeu];
    e.Seconde = t.RangAbsolu[2][enJeu];
    e.PartenairePremiere = (Main[partenaire][s] & Bit(e.Premiere)) != 0;
    e.NousPremiere = e.PartenairePremiere || (Main[joueur][s] & Bit(e.Premiere)) != 0;
    e.PartenaireSeconde = t.NbCartes[enJeu] > 1 && (Main[partenaire][s] & Bit(e.Seconde));
    if (atout != 0) {
        if (s != atout) {
            const bool coupeAdverse = (!lg && Main[gauche][atout]) || (!ld && Main[droite][atout]);
            if (coupeAdverse) poids -= 60;
            if (!Main[partenaire][s] && Main[partenaire][atout] && !coupeAdverse) poids += 25;
        } else if (Main[gauche][atout] | Main[droite][atout]) {
            // Drawing trumps pays when the side holds the top one and the longer holding.
            const int nosAtouts
                = std::max(t.NbCartes[Main[joueur][atout]], t.NbCartes[Main[partenaire][atout]]);
            poids += e.NousPremiere && nosAtouts >= std::max(lg, ld) ? 30 : -15;
        } else {
            poids -= 20;
        }
    }
    e.Poids = poids;
    return e;
}

int PoidsEntame(const EntameCouleur& e, bool sansAtout, const CoupCandidat& c)
{
    const int r = c.Rang;
    int poids = e.Poids;
    if (r == e.Premiere) {
        poids += sansAtout ? 20 : 25;
    } else if (e.PartenairePremiere) {
        poids += 20 - r;
    } else if (e.NousPremiere) {
        poids -= r;
    } else {
        poids += 2 * (c.Rang - c.RangBas) - r;
        // The second best card forces out the top one; or the partner holds it over the leader.
        if (r == e.Seconde) poids += 20;
        if (e.PartenaireSeconde) poids += 20;
    }
    return poids;
}

} // namespace

void PondereCoups(const PositionSolveur& position, const MemoiresCoups& memoires, int ply,
    int joueur, ListeCoups& coups, int nombre)
{
    const TablesSolveur& t = Tables();
    const auto& Main = position.Main;
    const auto& Restantes = position.Restantes;
    const int atout = position.Atout;
    const int place = ply & 3;
    const int pli = (ply >> 2) + 1;
    const int partenaire = Partenaire[joueur];
    const int gauche = Suivant[joueur];
    const int base = 4 * (pli - 1);
    const int entame = place ? position.CouleurEntame[pli] : 0;
    const int plyMaitre = place ? position.PlyMaitre[base + place] : 0;
    const int valeurGagnante = place ? position.ValeurCarte[plyMaitre] : 0;
    const int mainGagnante = place ? position.MainJouee[plyMaitre] : 0;
    const int memoCouleur = memoires.MeilleurCoupCouleur[ply + 1];
    const int memoRang = memoires.MeilleurCoupRang[ply + 1];
    auto valeur = [&](int s, int r) { return s == atout ? r + 32 : s == entame ? r + 16 : r; };
    // Whether the hand still to play after this one (fourth hand, or third for the second) can
    // beat a card of the given value.
    auto peutBattre = [&](int main, int v) {
        if (Main[main][entame]) {
            if (v >= 32 && entame != atout) return false;
            return valeur(entame, t.RangHaut[Main[main][entame]]) > v;
        }
        if (atout && Main[main][atout]) return valeur(atout, t.RangHaut[Main[main][atout]]) > v;
        return false;
    };
    // The best value a hand still to play can give the trick.
    auto meilleureValeur = [&](int main) {
        if (Main[main][entame]) return valeur(entame, t.RangHaut[Main[main][entame]]);
        if (atout && Main[main][atout]) return valeur(atout, t.RangHaut[Main[main][atout]]);
        return 0;
    };
    const bool partenaireGagne = mainGagnante == partenaire;
    // Second hand plays low when the partner still to play beats the lead and every card of the
    // third hand; third hand, when the partner's card already does. The same for every card.
    bool joueBas = false;
    if (place == 1)
        joueBas = peutBattre(partenaire, std::max(valeurGagnante, meilleureValeur(gauche)));
    else if (place == 2)
        joueBas = partenaireGagne && !peutBattre(gauche, valeurGagnante);
    EntameCouleur entameCouleur;
    int couleurEntameCalculee = 0;
    for (int i = 0; i < nombre; ++i) {
        CoupCandidat& c = coups[i];
        const int s = c.Couleur;
        const int r = c.Rang;
        int poids = 0;
        if (place == 0) {
            if (s != couleurEntameCalculee) {
                entameCouleur = PoidsCouleurEntame(position, pli, joueur, s);
                couleurEntameCalculee = s;
            }
            poids = PoidsEntame(entameCouleur, atout == 0, c);
            // The lead that last succeeded at this trick (or that reached a stored bound) gets
            // a bonus that a lead leaving far fewer replies still outweighs. Small beside the
            // cut-off memory's, which knows the leader's own cards: more searched more nodes.
            if (s == memoCouleur && memoRang >= c.RangBas && memoRang <= r) poids += 30;
        } else if (s != entame && s != atout) {
            // A discard: keep winners and short suits.
            poids = -r + 3 * t.NbCartes[Main[joueur][s]];
            if (r == t.RangHaut[Restantes[s][pli - 1]]) poids -= 30;
        } else {
            const int v = valeur(s, r);
            const bool bat = v > valeurGagnante;
            if (place == 3) {
                if (partenaireGagne)
                    poids = -r;
                else
                    poids = bat ? 60 - r : -r;
            } else if (!joueBas && bat) {
                // A card the next hand can still beat goes in as high as it can, to cost that
                // hand its best; a card it cannot beat, as low as it can.
                poids = peutBattre(gauche, v) ? (place == 1 ? 5 + r : 25 + r) : 60 - r;
            } else {
                poids = -r;
            }
        }
        c.Poids = static_cast<std::int16_t>(poids);
    }
}

} // namespace plio
