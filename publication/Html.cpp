/*
 * Replaces the five HTML-special characters with character references and copies every other byte
 * unchanged.
 */
#include "publication/Html.h"

namespace plio {

std::string EchappeHtml(std::string_view texte)
{
    std::string echappe;
    // Reserving the input's size avoids reallocation when no character needs escaping; each
    // replaced character grows the result further.
    echappe.reserve(texte.size());
    for (char c : texte) {
        switch (c) {
        case '&':
            echappe += "&amp;";
            break;
        case '<':
            echappe += "&lt;";
            break;
        case '>':
            echappe += "&gt;";
            break;
        case '"':
            echappe += "&quot;";
            break;
        case '\'':
            echappe += "&#39;";
            break;
        default:
            echappe += c;
        }
    }
    return echappe;
}

} // namespace plio
