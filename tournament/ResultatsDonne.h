// The results of every table of a deal, as the tournament analysis window shows them.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/Grille.h"

#include <string>
#include <string_view>

namespace plio {

// Row 0 holds the captions; row l the deal's sheet l: the two pairs (number and players' display
// names), contract, declarer, result, lead, the two scores and, in a pairs tournament, the two
// percentages rounded to whole numbers. A deal whose sheets are not valid has empty rows.
// A team match has no percentage columns: its result is the deal's IMPs (TexteIMP).
Grille GrilleResultats(const Competition& competition, int indice, std::string_view langue);

// Team match: "IMP n°" and the board number, the caption of the deal's IMPs.
std::string EnteteIMP(const board& donne, std::string_view langue);

// Team match: the IMPs won on the deal by table 1's North-South team.
std::string TexteIMP(const board& donne);

} // namespace plio
