/*
 * Converts file bytes to UTF-8 text: valid UTF-8 is kept, anything else is read as Windows-1252,
 * and control bytes become spaces. It also undoes text that was UTF-8 encoded twice, and trims a
 * multi-byte character cut off at either end. DecodeUtf8 checks validity for several of these
 * steps, and the table for bytes 0x80..0x9F serves both directions between Windows-1252 and
 * Unicode.
 */
#include "pbn/Encodage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace plio {

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> Cp1252Haut { 0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026,
    0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,
    0x017E, 0x0178 };

// Writes one to four bytes depending on size: é (U+00E9) is below 0x800 and gives 0xC3 0xA9.
void AjouteUtf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points of valid UTF-8 text, nothing when it is not valid (overlong forms,
// surrogates and values past U+10FFFF are refused).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view octets)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < octets.size();) {
        const auto o = static_cast<std::uint8_t>(octets[i]);
        int suite = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (o < 0x80) {
            c = o;
        } else if ((o & 0xE0) == 0xC0) {
            suite = 1, c = o & 0x1F, minimum = 0x80;
        } else if ((o & 0xF0) == 0xE0) {
            suite = 2, c = o & 0x0F, minimum = 0x800;
        } else if ((o & 0xF8) == 0xF0) {
            suite = 3, c = o & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // Every continuation byte the lead byte announces must be inside the text, so a sequence
        // cut off at the end is invalid.
        if (i + static_cast<std::size_t>(suite) >= octets.size()) return std::nullopt;
        for (int k = 1; k <= suite; ++k) {
            const auto s = static_cast<std::uint8_t>(octets[i + static_cast<std::size_t>(k)]);
            if ((s & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (s & 0x3F);
        }
        // An overlong é written as 0xC1 0xA9 decodes to 0x69, which is below the minimum 0x80, so
        // it is refused.
        if (suite > 0 && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            return std::nullopt;
        points.push_back(c);
        i += static_cast<std::size_t>(suite) + 1;
    }
    return points;
}

// The byte that Windows-1252 or Latin-1 shows as this character, if any.
std::optional<char> OctetAffichantLeCaractere(char32_t c)
{
    // Latin-1 shows each byte up to 0xFF as the same code point, so these need no table. Other
    // characters are looked up among 0x80..0x9F, where U+20AC gives 0x80.
    if (c <= 0xFF) return static_cast<char>(c);
    for (std::size_t k = 0; k < Cp1252Haut.size(); ++k)
        if (Cp1252Haut[k] == c) return static_cast<char>(0x80 + k);
    return std::nullopt;
}

} // namespace

bool Utf8Valide(std::string_view octets)
{
    return DecodeUtf8(octets).has_value();
}

std::string Windows1252VersUtf8(std::string_view octets)
{
    std::string sortie;
    // Leaves room for some growth, since each byte above 0x7F takes two or three bytes in UTF-8.
    sortie.reserve(octets.size() + octets.size() / 8);
    for (const char o : octets) {
        const auto u = static_cast<std::uint8_t>(o);
        // Only 0x80..0x9F differ from Latin-1; every other byte is its own code point.
        AjouteUtf8(sortie, u >= 0x80 && u <= 0x9F ? Cp1252Haut[u - 0x80] : char32_t { u });
    }
    return sortie;
}

bool OctetDeTexte(unsigned char c)
{
    // Accepts printable bytes, every byte above 0x7F among them, except DEL, plus tab, line feed,
    // carriage return, form feed and 0x1A.
    return c >= 0x20 ? c != 0x7F : c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1A;
}

std::string TexteDuFichier(std::string_view octets)
{
    // Bytes that are valid UTF-8 are taken as UTF-8; otherwise each byte is read as one
    // Windows-1252 character.
    std::string texte = Utf8Valide(octets) ? std::string(octets) : Windows1252VersUtf8(octets);
    // The byte order mark is removed after conversion, so only a UTF-8 mark matches here.
    if (texte.starts_with("\xEF\xBB\xBF")) texte.erase(0, 3);
    // The bytes of a multi-byte character are all above 0x7F: a control byte is one on its own.
    for (char& c : texte)
        if (!OctetDeTexte(static_cast<unsigned char>(c))) c = ' ';
    return texte;
}

std::string RepareDoubleEncodage(std::string_view texte)
{
    // For example, é encoded twice is C3 83 C2 A9. That decodes to U+00C3 U+00A9, whose single
    // bytes C3 A9 are valid UTF-8 for é.
    const auto points = DecodeUtf8(texte);
    if (!points) return std::string(texte);
    std::string octets;
    bool nonAscii = false;
    for (const char32_t c : *points) {
        const auto o = OctetAffichantLeCaractere(c);
        if (!o) return std::string(texte);
        nonAscii = nonAscii || c >= 0x80;
        octets += *o;
    }
    // The text is kept as given when all its characters are ASCII or their bytes are not UTF-8, so
    // an ordinary é, whose byte E9 alone is invalid, is left alone.
    if (!nonAscii || !Utf8Valide(octets)) return std::string(texte);
    return octets;
}

std::string_view SansCaractereCoupe(std::string_view texte)
{
    // Continuation bytes have the form 10xxxxxx; any at the start belong to a character cut off
    // before the text begins.
    const auto suite = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    while (!texte.empty() && suite(texte.front()))
        texte.remove_prefix(1);
    // The last character: its first byte and the bytes it announces.
    std::size_t suites = 0;
    // A character ends with at most three continuation bytes, so at most three are counted.
    while (suites < 3 && suites < texte.size() && suite(texte[texte.size() - 1 - suites]))
        ++suites;
    if (suites < texte.size()) {
        const auto premier = static_cast<unsigned char>(texte[texte.size() - 1 - suites]);
        const std::size_t longueur = premier >= 0xF0 ? 4
            : premier >= 0xE0                        ? 3
            : premier >= 0xC0                        ? 2
                                                     : 1;
        // A lead byte that announces more bytes than follow is dropped along with them. For abc
        // then 0xE2 0x82, there is one continuation byte and a lead of length 3, so both bytes go.
        if (suites + 1 < longueur) texte.remove_suffix(suites + 1);
    }
    return texte;
}

} // namespace plio
