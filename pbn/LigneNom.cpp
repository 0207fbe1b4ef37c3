/*
 * Writes a name line with a backslash before a leading "[" or "\" and removes exactly one on
 * reading.
 */
#include "pbn/LigneNom.h"

namespace plio {

namespace {

constexpr char Echappement = '\\';

} // namespace

std::string LigneDeNom(std::string_view nom)
{
    std::string ligne;
    // For example, "[Bob" becomes "\[Bob", and "\x" becomes "\\x".
    if (!nom.empty() && (nom[0] == '[' || nom[0] == Echappement)) ligne += Echappement;
    return ligne.append(nom);
}

std::string NomDeLigne(std::string_view ligne)
{
    if (!ligne.empty() && ligne[0] == Echappement) ligne.remove_prefix(1);
    return std::string(ligne);
}

} // namespace plio
