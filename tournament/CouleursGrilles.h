// The colours of the tournament windows' grids: which cell is painted how. The windows paint
// them; anything else that shows the same tables can use the same colours.
#pragma once

#include "model/VariablesGlobales.h"

#include <vector>

namespace plio {

struct CouleurRVB {
    int Rouge = 255;
    int Vert = 255;
    int Bleu = 255;
    bool operator==(const CouleurRVB&) const = default;
};

namespace Couleurs {
inline constexpr CouleurRVB Blanc { 255, 255, 255 };
inline constexpr CouleurRVB VertMonnaie { 192, 220, 192 };
inline constexpr CouleurRVB Argent { 192, 192, 192 };
inline constexpr CouleurRVB Creme { 255, 251, 240 };
inline constexpr CouleurRVB Magenta { 204, 0, 204 };
inline constexpr CouleurRVB Orange { 255, 238, 0 };
} // namespace Couleurs

// Results of a deal, rows 1..NombreFeuilles (entry 0 unused): rows of equal NS percentage share
// a colour, and the colour changes at each drop, alternating between two families.
std::vector<CouleurRVB> CouleursRangees(const board& donne);

// Ranking grid: rangee 0 is the captions' row.
CouleurRVB CouleurClassement(int rangee, int colonne);

// Route sheet, boards: the par rows stand out; the first board of a run against the same
// opponents is darker.
CouleurRVB CouleurFeuilleDeRoute(int rangee, bool contratPar, bool debutDeGroupe);
// Route sheet, summary (captions in row 0 and column 0).
CouleurRVB CouleurResumeFeuille(int rangee, int colonne);

// Quality grids: the rows of the selected pair in orange.
CouleurRVB CouleurQualite(int rangee, int colonne, bool paireSelectionnee);

} // namespace plio
