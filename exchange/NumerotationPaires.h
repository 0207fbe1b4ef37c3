// Who played in a results file: the pairs of a pairs tournament, numbered as the file numbers
// them when it does, or the two teams of a team match.
#pragma once

#include "exchange/Session.h"

#include <map>
#include <string>
#include <vector>

namespace plio::importation {

struct NumerotationPaires {
    bool match = false; // two teams in two rooms: the rows' keys are now the teams'
    std::map<std::string, int> numeros; // by pair key
    std::map<int, NomsDePaire> noms; // by number: the pair's players, or a team's name and players

    // The number of a pair key; 0 for none.
    int Numero(const std::string& cle) const;
};

// Numbers the pairs (or the two teams) of the session's rows; what the file's numbers could not
// keep is told in `notes`.
NumerotationPaires NumerotePaires(SessionLue& session, std::vector<std::string>& notes);

} // namespace plio::importation
