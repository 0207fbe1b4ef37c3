// A contract played card by card, every card judged against the double-dummy value of the cards
// its player could have chosen. The solver's answers are kept in a tree of positions, so that
// taking cards back and playing them again never solves a position twice.
#pragma once

#include "dealanalysis/Jeu.h"
#include "dealanalysis/Jugement.h"
#include "solver/SolveurDoubleMort.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace plio {

class PartieJugee {
public:
    // `atout` is the strain mod 5 (0 = no trump). The opening-lead position still has to be
    // solved (`EvaluePosition`, or `PositionAResoudre` then `InstalleResolution` elsewhere).
    PartieJugee(const MainsDonne& mains, int declarant, int atout);

    const EtatJeu& Etat() const { return etat_; }
    int NbCartesJouees() const { return etat_.NbCartesJouees; }
    bool Terminee() const { return etat_.NbCartesJouees == 52; }

    // The position reached has no solver answer yet: no card may be played until it has one.
    bool AttendUneResolution() const;
    // The solver's block for that position. The first solve of the deal empties the solver's
    // pattern table; the later ones keep it, so that positions of one deal share their work: a
    // solver must therefore serve one deal at a time.
    ParametresSolveur PositionAResoudre() const;
    // The answer for the position reached (mode 2 of the solver).
    void InstalleResolution(const TfutursPlis& resultat);
    // Solves the position reached when it has no answer yet.
    void EvaluePosition(SolveurDoubleMort& solveur);
    int NombreResolutions() const { return static_cast<int>(tousLesNoeuds_.size()); }

    // The solver's answer for the position reached: every legal card, best first. Null while a
    // solve is awaited and after the last card.
    const TfutursPlis* NoeudCourant() const;

    RefusCarte Refus(int siege, int couleur, int rang) const;
    // Judges and plays a card; nothing when it is refused.
    std::optional<Verdict> JoueCarte(int siege, int couleur, int rang);
    // The first correct card of the position: the lowest suit, and in it the lowest top of an
    // equivalent group, among the best cards.
    std::optional<CarteJouee> CarteCorrecte() const;
    // The computer plays that card.
    std::optional<Verdict> JoueCarteCorrecte();
    // Every correct card of the position reached: (suit, rank).
    std::vector<std::pair<int, int>> CartesCorrectes() const;

    bool AnnuleCarte();
    void RetourEntame();

    // The declaring side's tricks with best play: before the first card (k = 0), after card k.
    int Prevision(int k) const { return previsions_[k]; }
    int Prevision() const { return previsions_[etat_.NbCartesJouees]; }
    // The judgement of card k (1..NbCartesJouees).
    const Verdict& VerdictCarte(int k) const { return verdicts_[k]; }

private:
    EtatJeu etat_;
    std::vector<std::unique_ptr<TfutursPlis>> tousLesNoeuds_;
    // chemin_[k] is the node of the position after k cards; one short while a solve is awaited,
    // and after the last card, which has no node.
    std::vector<futPli> chemin_;
    std::array<int, 53> previsions_ {};
    std::array<Verdict, 53> verdicts_ {};
};

} // namespace plio
