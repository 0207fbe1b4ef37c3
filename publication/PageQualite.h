// The quality-of-play page: the six tables of the quality window, pairs from best to worst.
#pragma once

#include "publication/DonneesSite.h"

#include <string>

namespace plio {

std::string PageQualite(const DonneesSite& site);

} // namespace plio
