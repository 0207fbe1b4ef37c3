/*
 * Derives a state from three flags and gives each state's code. Aucun has an empty code, but a
 * stream shows it as "(none)".
 */
#include "model/EtatFichier.h"

#include <ostream>

namespace plio {

TEtatFichier EtatDeFichier(const DrapeauxFichier& drapeaux)
{
    // Incomplete deals take priority: with donnes false the result is Incomplet, whatever the
    // other two flags say.
    if (!drapeaux.donnes) return TEtatFichier::Incomplet;
    if (drapeaux.feuilles)
        return drapeaux.analyse ? TEtatFichier::DonnesFeuillesAnalysees
                                : TEtatFichier::DonnesFeuilles;
    return drapeaux.analyse ? TEtatFichier::DonnesAnalysees : TEtatFichier::Donnes;
}

std::string_view TexteEtat(TEtatFichier etat)
{
    switch (etat) {
    case TEtatFichier::Aucun:
        return "";
    case TEtatFichier::Incomplet:
        return "I";
    case TEtatFichier::Donnes:
        return "D";
    case TEtatFichier::DonnesAnalysees:
        return "DA";
    case TEtatFichier::DonnesFeuilles:
        return "DF";
    case TEtatFichier::DonnesFeuillesAnalysees:
        return "DFA";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "";
}

std::ostream& operator<<(std::ostream& flux, TEtatFichier etat)
{
    const std::string_view texte = TexteEtat(etat);
    // Aucun's empty code would print nothing, hence the visible placeholder.
    return flux << (texte.empty() ? std::string_view("(none)") : texte);
}

} // namespace plio
