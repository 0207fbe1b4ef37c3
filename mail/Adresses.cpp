/*
 * Checks and splits the mail addresses the user types, and separates a display name from its
 * address. All of these work on views and trim blanks with SansBlancsAutour.
 */
#include "mail/Adresses.h"

#include "model/Blancs.h"

#include <algorithm>

namespace plio {

namespace {

char Minuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool AdresseValide(std::string_view texte)
{
    if (texte.empty()) return false;
    if (texte.back() == ',' || texte.back() == ';') texte.remove_suffix(1);
    if (std::any_of(texte.begin(), texte.end(), EstBlanc)) return false;
    const auto arobase = texte.find('@');
    if (arobase == std::string_view::npos || arobase == 0
        || texte.find('@', arobase + 1) != std::string_view::npos)
        return false;
    // "jean.dupont@club" has a "." but no domain a server could reach.
    const std::string_view domaine = texte.substr(arobase + 1);
    const auto point = domaine.find('.', 1);
    return point != std::string_view::npos && point + 1 < domaine.size();
}

bool NomListeValide(std::string_view texte)
{
    if (texte.find_first_of("<>\":/\\|?!*") != std::string_view::npos) return false;
    constexpr std::string_view Extension = ".txt";
    if (texte.size() < Extension.size()) return false;
    const std::string_view fin = texte.substr(texte.size() - Extension.size());
    // Only the text's characters are lowered, so "Liste.TXT" matches ".txt".
    return std::equal(fin.begin(), fin.end(), Extension.begin(),
        [](char a, char b) { return Minuscule(a) == b; });
}

std::vector<std::string> DecoupeAdresses(std::string_view destinataires)
{
    std::vector<std::string> adresses;
    std::size_t debut = 0;
    // Using <= lets the piece after the last comma be read: "a, b," gives "a" and "b", and the
    // empty tail is dropped.
    while (debut <= destinataires.size()) {
        std::size_t fin = destinataires.find(',', debut);
        if (fin == std::string_view::npos) fin = destinataires.size();
        const std::string_view adresse = SansBlancsAutour(destinataires.substr(debut, fin - debut));
        if (!adresse.empty()) adresses.emplace_back(adresse);
        debut = fin + 1;
    }
    return adresses;
}

BoiteMail LitBoiteMail(std::string_view texte)
{
    texte = SansBlancsAutour(texte);
    const auto chevron = texte.rfind('<');
    if (chevron == std::string_view::npos || texte.back() != '>') return { {}, std::string(texte) };
    std::string_view nom = SansBlancsAutour(texte.substr(0, chevron));
    if (nom.size() >= 2 && nom.front() == '"' && nom.back() == '"')
        nom = nom.substr(1, nom.size() - 2);
    return { std::string(nom),
        std::string(SansBlancsAutour(texte.substr(chevron + 1, texte.size() - chevron - 2))) };
}

} // namespace plio
