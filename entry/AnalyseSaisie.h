// The deal window's analyse command: which deals to analyse, after the checks it makes with
// the user, and the analysis itself (run off the interface thread by the window).
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"
#include "solver/AnalyseCompetition.h"

#include <string_view>

namespace plio {

enum class PorteeAnalyse { Aucune, DonneCourante, Toutes };

// Asks whether to analyse every deal (Yes) or the current one (No); the current board needs its
// dealer and vulnerability. Every deal must be validated (the first that is not is named and
// nothing is analysed); a sheet not validated is said, and for every deal the user may stop
// there.
PorteeAnalyse ChoisitAnalyse(
    Competition& competition, Dialogues& dialogues, std::string_view langue);

// Solves the chosen deals: the current one, or every deal without analysis (the others only
// have their contract scores recomputed). The caller writes the file afterwards.
IssueAnalyse AnalyseDonnesSaisies(
    Competition& competition, PorteeAnalyse portee, const OptionsAnalyse& options);

} // namespace plio
