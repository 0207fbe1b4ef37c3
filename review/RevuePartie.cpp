/*
 * Judges one table's game. RevoitPartie sets ecart and stops as soon as the game is passed out,
 * has no play, cannot be read or holds a refused card. Otherwise it sums each card's cost under
 * the seat that held it, and FixeResultat sets the tricks taken and any claim.
 * PlisGagnesEtRestants replays the judged cards to find how far the play got.
 */
#include "review/RevuePartie.h"

#include "dealanalysis/Jeu.h"
#include "exchange/ValeursResultats.h"

namespace plio {

namespace {

// The tricks the declaring side has won with the cards judged, and those still to come.
std::pair<int, int> PlisGagnesEtRestants(const PartieRevue& revue)
{
    EtatJeu etat = NouveauJeu(revue.jeu.Mains, revue.jeu.Declarant, revue.jeu.Atout);
    for (const CarteJugee& c : revue.jugement.Cartes)
        PoseCarte(etat, c.Carte);
    // NbCartesJouees / 4 counts only complete tricks, so a trick begun is still among those
    // remaining.
    return { PlisGagnes(etat, revue.jeu.Declarant), 13 - etat.NbCartesJouees / 4 };
}

void FixeResultat(PartieRevue& revue)
{
    const auto& cartes = revue.jugement.Cartes;
    const auto [gagnes, restants] = PlisGagnesEtRestants(revue);
    // With all 52 cards recorded the play itself gives the result, and no claim is set.
    if (cartes.size() == 52) {
        revue.resultat = gagnes;
        return;
    }
    // "10", or relative to the contract: "=", "-1".
    const int niveau = (revue.jeu.CodeContrat - 1) / 5 + 1;
    const auto ecrit = LitPlis(revue.source.jeu.Result, niveau);
    // An unreadable or missing result leaves both resultat and reclamation empty.
    if (!ecrit) return;
    // A trick already begun is still to be taken: the claim covers it too.
    if (*ecrit < gagnes || *ecrit > gagnes + restants) {
        revue.ecart = Ecart::ResultatImpossible;
        return;
    }
    revue.resultat = *ecrit;
    // The tricks due where play stopped: the last judged card's Total, or Depart before any card.
    // A written 9 against 10 due gives a claim of -1.
    const int arret = cartes.empty() ? revue.jugement.Depart : cartes.back().Total;
    revue.reclamation = *ecrit - arret;
}

} // namespace

PartieRevue RevoitPartie(const PartieImportee& partie, SolveurDoubleMort& solveur)
{
    PartieRevue revue;
    revue.source = partie;
    if (LitContrat(partie.jeu.Contract).genre == ContratLu::Genre::Passe) {
        revue.ecart = Ecart::Passee;
        return revue;
    }
    if (partie.jeu.Play.empty()) {
        revue.ecart = Ecart::SansJeu;
        return revue;
    }
    const LectureJeuPbn lecture = JeuDePartie(partie.jeu);
    if (!lecture.Jeu) {
        revue.ecart = Ecart::SansContrat;
        revue.raison = lecture.Raison;
        return revue;
    }
    revue.jeu = *lecture.Jeu;
    if (revue.jeu.Cartes.empty()) {
        revue.ecart = Ecart::SansJeu;
        return revue;
    }
    revue.jugement
        = JugeJeu(revue.jeu.Mains, revue.jeu.Declarant, revue.jeu.Atout, revue.jeu.Cartes, solveur);
    // One refused card rejects the whole game, so no partial sums are kept.
    if (revue.jugement.CarteRefusee != 0) {
        revue.ecart = Ecart::JeuIllegal;
        return revue;
    }
    for (const CarteJugee& c : revue.jugement.Cartes)
        revue.perteSiege[static_cast<std::size_t>(c.Carte.Siege)] += c.Cout;
    revue.perteEntame = revue.jugement.Cartes.front().Cout;
    FixeResultat(revue);
    return revue;
}

} // namespace plio
