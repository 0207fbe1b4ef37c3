// The analyse command on an opened competition: by its file state, tell the user, solve the
// deals that hold no analysis, and store the file.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"
#include "solver/AnalyseCompetition.h"

#include <functional>
#include <optional>
#include <string_view>

namespace plio {

// The message shown before analysing a competition in this state: 40 (incomplete deals: nothing
// can be analysed), 41, 42 or 43 for the deals alone, analysed deals, or deals with valid
// sheets; nothing for an analysed competition with valid sheets.
std::optional<int> MessageAvantAnalyse(TEtatFichier etat);

enum class IssueAnalyseFichier {
    Refusee, // incomplete deals: nothing done
    Annulee, // the user stopped the solver: nothing written
    NonEnregistree, // solved, but the file could not be written (already told)
    Terminee,
};

// Solves every deal of a competition whose deals hold no analysis; the desktop program runs it
// off its interface thread behind a progress dialog, the command-line tool with a progress bar.
using Resolution = std::function<IssueAnalyse(Competition&)>;

// Shows the state's message; an analysed competition only has its contract scores recomputed
// (the file does not hold them), any other complete one is solved by resout and then written.
IssueAnalyseFichier AnalyseFichier(Competition& competition, Dialogues& dialogues,
    std::string_view langue, const Resolution& resout);

} // namespace plio
