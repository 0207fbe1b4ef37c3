/*
 * Builds the MIME encodings of a message: base64 for attachments, quoted-printable for text
 * bodies, and header forms for names. Base64 and AjouteHexa do the byte work the public functions
 * share, and plain printable ASCII is left as it is wherever the form allows.
 */
#include "mail/EncodagesMime.h"

#include <algorithm>
#include <cstdint>

namespace plio {

namespace {

constexpr std::string_view AlphabetBase64
    = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Hexa = "0123456789ABCDEF";

std::string Base64(std::string_view octets)
{
    std::string sortie;
    // Every 3 input bytes give 4 characters. A last group of n bytes gives n + 1 characters
    // followed by 3 - n "=", so "Ma" gives 3 characters and one "=".
    sortie.reserve((octets.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < octets.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, octets.size() - i);
        std::uint32_t bloc = 0;
        for (std::size_t k = 0; k < 3; ++k)
            bloc = bloc << 8 | (k < n ? static_cast<unsigned char>(octets[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            sortie += k <= n ? AlphabetBase64[bloc >> (18 - 6 * k) & 63] : '=';
    }
    return sortie;
}

void AjouteHexa(std::string& sortie, unsigned char c, char prefixe)
{
    sortie += prefixe;
    sortie += Hexa[c >> 4];
    sortie += Hexa[c & 15];
}

bool AsciiImprimable(std::string_view texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Encoded words of at most 75 characters, cut between two UTF-8 characters.
std::string MotsEncodes(std::string_view texte)
{
    constexpr std::size_t OctetsParMot = 45; // 60 base64 characters inside "=?UTF-8?B?...?="
    std::string sortie;
    while (!texte.empty()) {
        std::size_t n = std::min(OctetsParMot, texte.size());
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so that each word begins on a
        // character's first byte.
        while (n < texte.size() && n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
            --n;
        if (!sortie.empty()) sortie += ' ';
        sortie += "=?UTF-8?B?" + Base64(texte.substr(0, n)) + "?=";
        texte.remove_prefix(n);
    }
    return sortie;
}

} // namespace

std::string Base64EnLignes(std::string_view octets)
{
    const std::string encode = Base64(octets);
    std::string sortie;
    // MIME limits encoded lines to 76 characters.
    for (std::size_t i = 0; i < encode.size(); i += 76)
        sortie += encode.substr(i, 76) + "\r\n";
    return sortie;
}

std::string QuotedPrintable(std::string_view texte)
{
    constexpr std::size_t Largeur = 76;
    std::string sortie;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = texte.substr(debut, fin - debut);
        std::string courante;
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            const auto c = static_cast<unsigned char>(ligne[i]);
            // A blank that ends a line is written =20 or =09, so transports that strip trailing
            // blanks cannot drop it. "=" itself and bytes outside 33..126, a CR included, are
            // hex-encoded.
            const bool blancFinal = (c == ' ' || c == '\t') && i + 1 == ligne.size();
            std::string code;
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !blancFinal))
                code = static_cast<char>(c);
            else
                AjouteHexa(code, c, '=');
            // A soft line break "=" ends a line that would grow too long.
            if (courante.size() + code.size() > Largeur - 1) {
                // A line holds at most 75 characters before its soft-break "=". For example, 73
                // characters followed by a 3-character code break after the 73.
                sortie += courante + "=\r\n";
                courante.clear();
            }
            courante += code;
        }
        sortie += courante;
        // A text ending in "\n" goes round once more with an empty last line, so its output ends
        // in CR LF; otherwise no CR LF follows the last line.
        if (fin == texte.size()) break;
        sortie += "\r\n";
        debut = fin + 1;
    }
    return sortie;
}

std::string PhraseEnTete(std::string_view texte)
{
    if (!AsciiImprimable(texte)) return MotsEncodes(texte);
    // Any of these special characters forces quoting, with '"' and '\' escaped by a backslash.
    if (texte.find_first_of("()<>[]:;@\\,.\"") == std::string_view::npos) return std::string(texte);
    std::string citee = "\"";
    for (char c : texte) {
        if (c == '"' || c == '\\') citee += '\\';
        citee += c;
    }
    return citee + "\"";
}

std::string ParametreEnTete(std::string_view nom, std::string_view valeur)
{
    if (AsciiImprimable(valeur) && valeur.find_first_of("\"\\") == std::string_view::npos)
        return std::string(nom) + "=\"" + std::string(valeur) + "\"";
    std::string sortie = std::string(nom) + "*=UTF-8''";
    for (char caractere : valeur) {
        const auto c = static_cast<unsigned char>(caractere);
        // Letters, digits and these marks pass through, and any other byte becomes %XX, so "É" (C3
        // 89 in UTF-8) becomes "%C3%89".
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c))
                != std::string_view::npos)
            sortie += static_cast<char>(c);
        else
            AjouteHexa(sortie, c, '%');
    }
    return sortie;
}

} // namespace plio
