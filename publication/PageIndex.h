// The site's first page: what the competition is, its ranking with a link to every pair's page,
// and a link to every deal's page.
#pragma once

#include "publication/DonneesSite.h"

#include <string>

namespace plio {

std::string PageIndex(const DonneesSite& site);

} // namespace plio
