// The review of a whole session file: every table's game judged, on as many worker threads as
// asked, each with its own solver.
#pragma once

#include "exchange/ImportResultats.h"
#include "review/RevuePartie.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plio {

struct OptionsRevue {
    int Taches = 1; // worker threads, one solver each
    // Called from the calling thread after each game judged: games done, games in all.
    std::function<void(int, int)> Progression;
};

struct RevueSession {
    std::vector<PartieRevue> parties; // in file order
    // The pairs the file gives, by number: their players' names joined ("Ann - Bob").
    std::map<int, std::string> paires;
};

// Every game of the import judged; the result does not depend on the number of threads.
RevueSession RevoitSession(const ImportResultats& import, const OptionsRevue& options = {});

} // namespace plio
