/*
 * Parses whole and real numbers typed by a user. Spaces around the text are trimmed and one
 * leading plus is dropped, and the rest must parse entirely. LitReel also accepts a decimal comma.
 */
#include "model/LectureNombres.h"

#include <charconv>
#include <cmath>
#include <string>

namespace plio {

namespace {

std::string_view SansEspaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    // Only spaces are trimmed, not tabs: "  42 " gives "42".
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// from_chars takes no leading plus sign; a sign alone or a doubled sign is no number.
std::string_view SansPlus(std::string_view texte)
{
    // "+5" becomes "5"; "+" and "+-5" stay as they are and then fail to parse.
    if (texte.size() > 1 && texte[0] == '+' && texte[1] != '-' && texte[1] != '+')
        texte.remove_prefix(1);
    return texte;
}

} // namespace

std::optional<int> LitEntier(std::string_view texte)
{
    texte = SansPlus(SansEspaces(texte));
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [lu, erreur] = std::from_chars(texte.data(), fin, valeur);
    // Overflow gives result_out_of_range, and trailing text such as "12a" stops before fin; both
    // give nullopt.
    if (texte.empty() || erreur != std::errc {} || lu != fin) return std::nullopt;
    return valeur;
}

std::optional<double> LitReel(std::string_view texte)
{
    std::string chiffres(SansPlus(SansEspaces(texte)));
    // "3,5" becomes "3.5"; "1.234,5" becomes "1.234.5", whose second dot stops the parse, so the
    // text is refused.
    for (char& c : chiffres)
        if (c == ',') c = '.';
    double valeur = 0;
    const char* fin = chiffres.data() + chiffres.size();
    const auto [lu, erreur]
        = std::from_chars(chiffres.data(), fin, valeur, std::chars_format::fixed);
    // isfinite refuses the infinity or NaN that from_chars can still return.
    if (chiffres.empty() || erreur != std::errc {} || lu != fin || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

} // namespace plio
