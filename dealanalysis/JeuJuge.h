// The judgement of a whole card play, as `judge` gives it: the declaring side's tricks with best
// play before the first card and after each card. Unlike the card-play window, it never needs
// the value of the cards not played, so it asks the solver about positions, not cards.
#pragma once

#include "dealanalysis/Jeu.h"
#include "solver/SolveurDoubleMort.h"

#include <utility>
#include <vector>

namespace plio {

struct CarteJugee {
    CarteJouee Carte;
    int Total = 0; // the declaring side's tricks after the card, with best play from there
    int Cout = 0; // tricks the card cost its own side
};
struct JeuJuge {
    int Depart = 0;
    std::vector<CarteJugee> Cartes;
    // When a card cannot be played: its number (1..) and why; the cards before it are judged.
    int CarteRefusee = 0;
    RefusCarte Refus = RefusCarte::Aucun;
};
// `cartes` as (suit, rank) in the order played, the seats following from the rules. The solver
// serves this deal only while the play is judged.
JeuJuge JugeJeu(const MainsDonne& mains, int declarant, int atout,
    const std::vector<std::pair<int, int>>& cartes, SolveurDoubleMort& solveur);

} // namespace plio
