// The figures a deal's result sheets hold besides what was typed: the points of each line, and
// the matchpoint percentages of a pairs tournament or the IMP result of a team match. They are
// worked out when the sheet is validated; once a line, the vulnerability or the line count
// changes they no longer say anything, and a sheet whose figures do not follow from its lines
// (stale, or edited by hand in the file) is not a validated sheet.
#pragma once

#include "model/VariablesGlobales.h"

#include <optional>
#include <string_view>

namespace plio {

// A stored figure that does not follow from the lines: the sheet and the field, numbered as
// ChampInvalide numbers them (6 and 7 the points, 8 and 9 the percentages, 8 a match's IMPs).
struct ChiffreFaux {
    int feuille = 0;
    int champ = 0;
    bool operator==(const ChiffreFaux&) const = default;
};

// The first figure of the deal's sheets 1..NombreFeuilles that its lines do not give: the points
// of a line played (by the deal's vulnerability), then the percentage of a line not adjusted or
// the match's IMP result. The sheets are in the files' English notation.
std::optional<ChiffreFaux> PremierChiffreFaux(const board& donne, std::string_view typeCompetition);

// The deal's sheets are no longer validated, and the figures their validation worked out are
// forgotten: the percentages of the lines not adjusted (an adjusted line's marks are the
// director's), or the match's IMP result. The lines and their points stay.
void DevalideFeuilles(board& donne, std::string_view typeCompetition);

} // namespace plio
