// Sure-trick estimators: cheap lower bounds of the tricks a side is sure to take, which decide a
// search for a target without searching. Any true lower bound keeps the results exact.
#pragma once

#include "solver/PositionSolveur.h"

namespace plio {

// Where the search stands: the trick (1-based from the start of the solve), the hand to play,
// the root side's tricks so far and the target.
struct EtatPli {
    int Pli = 0;
    int Joueur = 0;
    int Gagnes = 0;
    int Cible = 0;
};

// At the start of a trick, with the hand to play on lead. On a decision, gives the result and
// lowers the relevant ranks to the ranks the estimate depended on.
bool CoupureDebutPli(
    const PositionSolveur& position, const EtatPli& etat, bool& resultat, RangsPertinents& rangs);

// Right after the lead, the second hand to play.
bool CoupureApresEntame(
    const PositionSolveur& position, const EtatPli& etat, bool& resultat, RangsPertinents& rangs);

} // namespace plio
