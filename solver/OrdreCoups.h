// The order in which the search tries a hand's moves: weights from the cards in play and from
// what the search remembers of earlier successes. Weights change the speed of the search, never
// its results.
#pragma once

#include "solver/PositionSolveur.h"

#include <array>
#include <cstdint>

namespace plio {

// The last lead found winning at each trick (or read from a pattern), at the number of the lead's
// card among the plies 1..52; -1 = none.
struct MemoiresCoups {
    MemoiresCoups() { Efface(); }
    void Efface()
    {
        MeilleurCoupCouleur.fill(-1);
        MeilleurCoupRang.fill(-1);
    }

    std::array<std::int8_t, 54> MeilleurCoupCouleur {};
    std::array<std::int8_t, 54> MeilleurCoupRang {};
};

// Weights the moves of the hand to play at this ply.
void PondereCoups(const PositionSolveur& position, const MemoiresCoups& memoires, int ply,
    int joueur, ListeCoups& coups, int nombre);

// Raises the weight of the move holding the card the cut-off memory gives, when the hand has it.
// A bonus rather than first place: a lead leaving far fewer replies, or a card beating the
// trick's best, still goes first (putting the card first searched more nodes).
void FavoriseCoupMemorise(ListeCoups& coups, int nombre, int couleur, int rang, bool entame);

// Sorts by decreasing weight; equal weights keep the order of generation.
void OrdonneCoups(ListeCoups& coups, int nombre);

} // namespace plio
