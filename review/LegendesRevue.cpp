/*
 * Builds the summary grid of a session review. Row 0 holds the translated captions of
 * ColonnesBilan, then each player gets a row of counts and two ratios, in the order of those
 * captions.
 */
#include "review/LegendesRevue.h"

#include <cstdio>

namespace plio::LegendesRevue {

namespace {

std::string Rapport(int perte, int donnes)
{
    // No boards gives SansValeur instead of a division by zero.
    if (donnes == 0) return SansValeur;
    char texte[32];
    // Two decimals: 5 tricks over 4 boards gives "1.25".
    std::snprintf(texte, sizeof texte, "%.2f", static_cast<double>(perte) / donnes);
    return texte;
}

} // namespace

std::string DeuxPoints(std::string_view langue)
{
    return langue == "french" ? " : " : ": ";
}

Grille GrilleBilan(const std::vector<BilanJoueur>& bilans, const std::string& langue)
{
    Grille grille(1);
    for (const Legende& colonne : ColonnesBilan)
        grille[0].push_back(colonne.Texte(langue));
    for (const BilanJoueur& b : bilans)
        grille.push_back({ b.nom, b.paire ? std::to_string(b.paire) : SansValeur,
            std::to_string(b.jouees), std::to_string(b.declarees), std::to_string(b.perteDeclarant),
            Rapport(b.perteDeclarant, b.declarees), std::to_string(b.defendues),
            std::to_string(b.perteDefense), std::to_string(b.entames),
            std::to_string(b.perteEntames), std::to_string(b.perteReclamations),
            Rapport(b.Perte(), b.jouees) });
    return grille;
}

} // namespace plio::LegendesRevue
