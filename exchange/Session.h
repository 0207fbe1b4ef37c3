// A session as the rows of a results file give it, and the competition built from it: deals,
// pairs or teams numbered, sheets scored, and the report of what the file said otherwise.
#pragma once

#include "exchange/ImportResultats.h"
#include "exchange/Rangees.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plio::importation {

// A pair's line of [TotalScoreTable].
struct TotalLu {
    NomsDePaire noms;
    std::optional<double> pourcent;
};

struct SessionLue {
    std::vector<Rangee> rangees; // in file order
    std::vector<board> donnes; // in the order they were met; Rangee::donne points into it
    std::map<std::string, TotalLu> totaux; // by pair key
    Bareme bareme = Bareme::NonDit;
    bool equipes = false; // the file calls itself a teams competition
    std::string nom;
    std::string lieu;
    std::string date;
};

ImportResultats ConstruitCompetition(SessionLue session);

} // namespace plio::importation
