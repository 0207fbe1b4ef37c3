// The results of every table on one deal as the tournament analysis window shows them: the two
// pairs, the contract, declarer, result and lead, the scores and the whole percentages of a
// pairs tournament, or the IMPs of a team match.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CouleursGrilles.h"
#include "tournament/Grille.h"

#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct ResultatsDonne {
    // Row 0: the captions; rows 1..NombreFeuilles, empty when the deal's sheets are not valid.
    Grille Cellules;
    std::vector<CouleurRVB> Couleurs; // by row, row 0 the captions'
    // A team match played at its two tables has one IMP result, which the window shows beside
    // the grid.
    bool AvecIMP = false;
    std::string EnteteIMP; // "IMP n°" and the board number
    std::string ValeurIMP; // as stored in the sheet
};

// The deal of index `indice`. A team match has no percentage columns: its two tables' scores are
// compared in IMPs, shown beside the grid.
ResultatsDonne FaitResultatsDonne(
    const Competition& competition, int indice, std::string_view langue);

} // namespace plio
