// The double-dummy analysis of a deal on its page: the tricks every player makes as declarer in
// every strain with each player's best contract, the par, and the correct opening leads.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

// The tricks table with the best contracts, and the par.
std::string LeveesEtParHtml(const board& donne, std::string_view langue);

// The correct leads of each player on lead against each strain.
std::string EntamesHtml(const board& donne, std::string_view langue);

} // namespace plio
