/*
 * Looks up a message by number and language, and fills the current-language table Messages from
 * those lookups.
 */
#include "model/Textes.h"

namespace plio {

std::string Message(int n, std::string_view langue)
{
    // A number outside 0..79 gives an empty text.
    if (n < 0 || n >= 80) return {};
    const MessageBilingue& m = TableMessages()[static_cast<std::size_t>(n)];
    return langue == "french" ? m.francais : m.anglais;
}

void ChargeTextes(std::string_view langue)
{
    for (int n = 0; n < 80; ++n)
        Messages[static_cast<std::size_t>(n)] = Message(n, langue);
}

} // namespace plio
