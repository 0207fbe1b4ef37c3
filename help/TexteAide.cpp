/*
 * Locates the help guide's source and cuts out one language's half at its first "---" line.
 */
#include "help/TexteAide.h"

namespace plio {

std::string CheminTexteAide(std::string_view repertoireAide)
{
    return std::string(repertoireAide) + "AidePs.md";
}

std::string SectionAide(std::string_view guide, std::string_view langue)
{
    const std::size_t separation = guide.find("\n---\n");
    if (separation == std::string_view::npos) return std::string(guide);
    // French keeps the newline that ends its part; other languages skip all 5 characters of
    // "\n---\n".
    if (langue == "french") return std::string(guide.substr(0, separation + 1));
    return std::string(guide.substr(separation + 5));
}

} // namespace plio
