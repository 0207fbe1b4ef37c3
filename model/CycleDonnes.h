// The usual 16-board cycle of dealers and vulnerabilities.
#pragma once

#include <string>

namespace plio {

// Dealer letter of a board number ("N", "E", "S", "W") and its vulnerability word ("None",
// "NS", "EW", "Both"), by the 16-board cycle.
std::string DonneurDeLaDonne(int numero);
std::string VulnerabiliteDeLaDonne(int numero);

} // namespace plio
