// The help document's text, for the program's own help window when no application can show the
// typeset document: the guide is written in both languages, French first.
#pragma once

#include <string>
#include <string_view>

namespace plio {

// The guide's source beside the typeset document (repertoireAide ends with a separator).
std::string CheminTexteAide(std::string_view repertoireAide);

// The part of the guide in the language: what comes before its "---" line in French, after it
// otherwise; the whole text when it has no such line.
std::string SectionAide(std::string_view guide, std::string_view langue);

} // namespace plio
