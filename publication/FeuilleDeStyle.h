// The style sheet of a published site: the windows' colours, tables that scroll sideways on a
// phone, and a print layout that puts each deal on a page of its own.
#pragma once

#include <string_view>

namespace plio {

std::string_view FeuilleDeStyle();

} // namespace plio
