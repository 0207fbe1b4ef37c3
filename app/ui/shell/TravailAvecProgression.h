// Long work off the interface thread, behind a progress dialog with a stop button, so that the
// windows keep being drawn during the minutes it may take: the solver over a competition, the
// writing of a web site.
#pragma once

#include "solver/AnalyseCompetition.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace plio {

// What the work is told: report each step done (steps done, steps in all) from its own thread,
// and stop between two steps once the flag is set.
using Travail = std::function<void(
    const std::function<void(int, int)>& avance, const std::atomic<bool>& arret)>;

// Runs the work on a thread of its own while the dialog shows the text and the steps done;
// returns once it has ended. True when the user asked it to stop. The work owns what it changes
// until it ends; the interface only reads the count.
bool TravailAvecProgression(QWidget* parent, const std::string& texte, const std::string& arreter,
    int total, const Travail& travail);

// The solver over a whole competition behind the progress dialog. Annulee when the user stopped
// it (the deals not yet solved are left as they were).
IssueAnalyse AnalyseAvecProgression(QWidget* parent,
    const std::function<IssueAnalyse(Competition&, const OptionsAnalyse&)>& resolveur,
    Competition& competition, std::string_view langue);

} // namespace plio
