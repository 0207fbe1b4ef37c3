// Runs the solver over a whole competition off the interface thread, behind a progress dialog
// with a stop button, so that the windows keep being drawn during the minutes it may take.
#pragma once

#include "solver/AnalyseCompetition.h"

#include <functional>
#include <string_view>

class QWidget;

namespace plio {

// The competition belongs to the solver until it ends. Annulee when the user stopped it (the
// deals not yet solved are left as they were).
IssueAnalyse AnalyseAvecProgression(QWidget* parent,
    const std::function<IssueAnalyse(Competition&, const OptionsAnalyse&)>& resolveur,
    Competition& competition, std::string_view langue);

} // namespace plio
