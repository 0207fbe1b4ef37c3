/*
 * Pure text checks for sheet fields; only the integer and contract-name lookups call other code.
 */
#include "pbn/Validateurs.h"

#include "model/LectureNombres.h"
#include "model/Textes.h"

#include <algorithm>
#include <cctype>

namespace plio {

bool EntreBornes(std::string_view texte, int bas, int haut)
{
    const auto n = LitEntier(texte);
    // Both bounds are exclusive: EntreBornes("5", 0, 5) is false.
    return n && *n > bas && *n < haut;
}

bool ContratValide(std::string_view texte)
{
    for (int doublement = 0; doublement <= 2; ++doublement) {
        const auto& noms = NomsContratsFichier(doublement);
        // Entry 0 of each list is skipped. Doubling 0 to 2 covers plain, X and XX names.
        if (std::find(noms.begin() + 1, noms.end(), texte) != noms.end()) return true;
    }
    return false;
}

bool DeclarantValide(std::string_view texte)
{
    return texte == "S" || texte == "O" || texte == "W" || texte == "N" || texte == "E";
}

bool ResultatValide(std::string_view contrat, std::string_view resultat)
{
    if (resultat == "=") return true;
    // The three-character limit counts the sign: "+13" passes it, and "1000" does not.
    if (resultat.empty() || resultat.size() > 3) return false;
    const std::string_view chiffres
        = resultat[0] == '+' || resultat[0] == '-' ? resultat.substr(1) : resultat;
    if (chiffres.empty() || !std::all_of(chiffres.begin(), chiffres.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return false;
    // LitEntier is reached only after every character has been checked to be a digit.
    const int n = (resultat[0] == '-' ? -1 : 1) * *LitEntier(chiffres);
    const int niveau
        = !contrat.empty() && contrat[0] >= '1' && contrat[0] <= '7' ? contrat[0] - '0' : 0;
    // For "4S", the level is 4, so results from -10 to +3 are accepted: "-11" is refused and "+3"
    // is accepted. Without a level digit the range is -6 to 7.
    return n >= -(6 + niveau) && n <= 7 - niveau;
}

bool EntameValide(std::string_view texte)
{
    // The first character is not checked at all.
    return texte.size() == 2
        && std::string_view("TKCPDHS").find(texte[1]) != std::string_view::npos;
}

bool EntameInconnue(std::string_view texte)
{
    return texte == "-";
}

bool FeuilleSansJeu(std::string_view contrat, std::string_view declarant, std::string_view resultat,
    std::string_view entame)
{
    return (contrat == "PA" || contrat == "A") && declarant == "-" && resultat == "-"
        && entame == "-";
}

} // namespace plio
