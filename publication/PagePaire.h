// The page of one pair (or team): its route sheet, the boards it played and the summary of its
// quality of play and ranks, as in the route sheet window.
#pragma once

#include "publication/DonneesSite.h"

#include <string>

namespace plio {

std::string PagePaire(const DonneesSite& site, int numero);

} // namespace plio
