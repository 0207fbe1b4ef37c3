// The page of one deal: its hands, its double-dummy analysis and the results of every table,
// with links to the deals before and after it.
#pragma once

#include "publication/DonneesSite.h"

#include <string>

namespace plio {

std::string PageDonne(const DonneesSite& site, int indice);

} // namespace plio
