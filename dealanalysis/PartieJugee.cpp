/*
 * Follows one deal played card by card and judges each card against the solver's node for the
 * position it was played from. chemin_ holds the nodes from the opening position to the current
 * one, and tousLesNoeuds_ owns every node solved, linked by card code, so undoing and replaying a
 * card reuses its node. Before each card the current position must be solved, either through
 * EvaluePosition or through PositionAResoudre then InstalleResolution; Refus blocks play until
 * then. verdicts_ and previsions_ are indexed by card number.
 */
#include "dealanalysis/PartieJugee.h"

namespace plio {

PartieJugee::PartieJugee(const MainsDonne& mains, int declarant, int atout)
    : etat_(NouveauJeu(mains, declarant, atout))
{
}

bool PartieJugee::AttendUneResolution() const
{
    // Once the current position is solved, chemin_ holds NbCartesJouees + 1 nodes; equal sizes
    // mean the position after the last card still waits for its solve.
    return !Terminee() && chemin_.size() == static_cast<std::size_t>(etat_.NbCartesJouees);
}

ParametresSolveur PartieJugee::PositionAResoudre() const
{
    ParametresSolveur p = PreparePositionJeu(etat_);
    // The deal's tables are rebuilt only while no node exists yet.
    MemoiresDeLaDonneSuivie(p, tousLesNoeuds_.empty());
    return p;
}

void PartieJugee::InstalleResolution(const TfutursPlis& resultat)
{
    if (!AttendUneResolution()) return;
    auto noeud = std::make_unique<TfutursPlis>(resultat);
    // The copy's child links are cleared; children are attached as their positions are solved.
    noeud->Suites = {};
    noeud->Parent = chemin_.empty() ? nullptr : chemin_.back();
    if (noeud->Parent) {
        const CarteJouee& c = etat_.CartesJouees[etat_.NbCartesJouees];
        // The new position follows the last card, so the parent's entry for that card's code links
        // to it.
        noeud->Parent->Suites[CodeCarte(c.Couleur, c.Rang)] = noeud.get();
    } else {
        // The root score counts the defence's tricks from the opening lead: a defence worth 4
        // gives a forecast of 9 before any card.
        previsions_[0] = 13 - noeud->Score[1]; // the opening leader is a defender
    }
    chemin_.push_back(noeud.get());
    tousLesNoeuds_.push_back(std::move(noeud));
}

void PartieJugee::EvaluePosition(SolveurDoubleMort& solveur)
{
    if (!AttendUneResolution()) return;
    TfutursPlis resultat;
    ParametresSolveur p = PositionAResoudre();
    p.Resultat = &resultat;
    solveur.ResoutPosition(p);
    InstalleResolution(resultat);
}

const TfutursPlis* PartieJugee::NoeudCourant() const
{
    if (AttendUneResolution() || Terminee()) return nullptr;
    return chemin_.back();
}

RefusCarte PartieJugee::Refus(int siege, int couleur, int rang) const
{
    const RefusCarte refus = VerifieCarte(etat_, siege, couleur, rang);
    // Play waits for the judgement of the position: without it the card could not be judged.
    if (refus == RefusCarte::Aucun && AttendUneResolution()) return RefusCarte::PasSonTour;
    return refus;
}

std::optional<Verdict> PartieJugee::JoueCarte(int siege, int couleur, int rang)
{
    if (Refus(siege, couleur, rang) != RefusCarte::Aucun) return std::nullopt;
    const TfutursPlis& noeud = *chemin_.back();
    CarteJouee carte { siege, couleur, rang, 0 };
    // The node is judged before PoseCarte, because JugeCarte needs the state the card was chosen
    // from.
    const Verdict verdict = JugeCarte(noeud, etat_, carte);
    carte.Valeur = verdict.Valeur;
    PoseCarte(etat_, carte);
    // Indexed by the card's number, which NbCartesJouees holds after posing.
    verdicts_[etat_.NbCartesJouees] = verdict;
    previsions_[etat_.NbCartesJouees] = verdict.Prevision;
    // A position seen before keeps its answer.
    if (!Terminee())
        if (futPli suite = noeud.Suites[CodeCarte(couleur, rang)]) {
            // A child solved before an undo goes back on the path, so no new solve is waited for;
            // its parent link is set again.
            suite->Parent = chemin_.back();
            chemin_.push_back(suite);
        }
    return verdict;
}

std::optional<CarteJouee> PartieJugee::CarteCorrecte() const
{
    const TfutursPlis* noeud = NoeudCourant();
    if (!noeud || noeud->Nombre < 1) return std::nullopt;
    // Entry 1 is a best card, and its value is the best score.
    return CarteJouee { noeud->Joueur, noeud->Couleur[1], noeud->Rang[1], noeud->Score[1] };
}

std::optional<Verdict> PartieJugee::JoueCarteCorrecte()
{
    const auto carte = CarteCorrecte();
    if (!carte) return std::nullopt;
    auto verdict = JoueCarte(carte->Siege, carte->Couleur, carte->Rang);
    if (verdict) {
        verdict->ParOrdinateur = true;
        // The stored copy is marked too, because JoueCarte saved it before the flag was set.
        verdicts_[etat_.NbCartesJouees].ParOrdinateur = true;
    }
    return verdict;
}

std::vector<std::pair<int, int>> PartieJugee::CartesCorrectes() const
{
    std::vector<std::pair<int, int>> cartes;
    const TfutursPlis* noeud = NoeudCourant();
    if (!noeud) return cartes;
    // Stops at the first entry below the best score.
    for (int i = 1; i <= noeud->Nombre && noeud->Score[i] == noeud->Score[1]; ++i)
        cartes.emplace_back(noeud->Couleur[i], noeud->Rang[i]);
    return cartes;
}

bool PartieJugee::AnnuleCarte()
{
    if (etat_.NbCartesJouees == 0) return false;
    // Nodes are never freed: playing the card again finds its position in the tree.
    if (chemin_.size() == static_cast<std::size_t>(etat_.NbCartesJouees) + 1) chemin_.pop_back();
    verdicts_[etat_.NbCartesJouees] = {};
    previsions_[etat_.NbCartesJouees] = 0;
    return RetireDerniereCarte(etat_);
}

void PartieJugee::RetourEntame()
{
    // Undoes cards until none is left.
    while (AnnuleCarte()) { }
}

} // namespace plio
