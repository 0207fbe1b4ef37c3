// A competition written as the standard PBN results file other scoring programs read and
// publish: per board its deal, a [ScoreTable] with every table's result, score and percentages
// (or IMPs in a team match), and the double-dummy analysis when the deals hold it; the ranking
// in a [TotalScoreTable] with the first board. Reading it back with the import gives the same
// competition.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

// The file's text (UTF-8, CR LF line ends) for a competition whose sheet texts are in the
// notation of the language.
std::string TexteResultatsPbn(const Competition& competition, std::string_view langue);

// A date as PBN writes it, "2026.03.12", from the usual ways of typing one ("12/03/2026",
// "12-03-2026", "12.03.2026", "2026-03-12"); "?" for any other text.
std::string DatePbn(std::string_view date);

} // namespace plio
