// Text put into a web page: names and texts of the competition are the user's, so every one is
// escaped before it reaches the page.
#pragma once

#include <string>
#include <string_view>

namespace plio {

// The text with &, <, >, " and ' written as character references: safe both as element content
// and as a quoted attribute value.
std::string EchappeHtml(std::string_view texte);

} // namespace plio
