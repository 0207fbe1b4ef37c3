// Blanks around a text typed by a user or cut from a fixed layout.
#pragma once

#include <string_view>

namespace plio {

// A space, a tab, a line end or any other control character.
constexpr bool EstBlanc(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

// The text without the blanks at its two ends.
constexpr std::string_view SansBlancsAutour(std::string_view texte)
{
    while (!texte.empty() && EstBlanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && EstBlanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

} // namespace plio
