/*
 * Picks the background colours of the tournament grids. CouleursRangees shades a deal's sheet rows
 * by their North-South percentage. The other functions colour a grid cell from its row and column,
 * with row 0 as a header. Jaune and Gris build the yellow and grey tones.
 */
#include "tournament/CouleursGrilles.h"

#include "model/LectureNombres.h"

#include <algorithm>

namespace plio {

namespace {

constexpr CouleurRVB Jaune(int bleu)
{
    return { 255, 255, bleu };
}

constexpr CouleurRVB Gris(int niveau)
{
    return { niveau, niveau, niveau };
}

} // namespace

std::vector<CouleurRVB> CouleursRangees(const board& donne)
{
    const int n = std::max(donne.NombreFeuilles, 0);
    std::vector<double> pourcents(static_cast<std::size_t>(n) + 1, 0);
    for (int l = 1; l <= n && l < static_cast<int>(donne.Feuilles.size()); ++l)
        pourcents[static_cast<std::size_t>(l)]
            = LitReel(donne.Feuilles[static_cast<std::size_t>(l)].PourcentNS).value_or(0);
    int baisses = 0;
    // A drop is a row whose percentage is below the previous row's; each drop starts a new colour
    // group.
    for (std::size_t l = 2; l < pourcents.size(); ++l)
        baisses += pourcents[l] < pourcents[l - 1];
    // Past 256 drops the step would turn negative: the two families then stay apart by their
    // green and blue alone.
    const int pas = baisses > 0 ? std::max(256 / baisses - 1, 0) : 0;

    // Entry 0 keeps the header green.
    std::vector<CouleurRVB> couleurs(pourcents.size(), Couleurs::VertMonnaie);
    if (n >= 1) couleurs[1] = { 0, 255, 240 };
    int i = 0;
    for (std::size_t l = 2; l < pourcents.size(); ++l) {
        if (!(pourcents[l] < pourcents[l - 1])) {
            // An equal or higher percentage keeps the colour of the row above.
            couleurs[l] = couleurs[l - 1];
            continue;
        }
        ++i;
        // Groups alternate between two families, and their red grows by pas each time. With 3
        // drops, pas is 256 / 3 - 1 = 84, so the groups take red 84, 168 and 252.
        couleurs[l]
            = i % 2 == 1 ? CouleurRVB { pas * i, 240, 255 } : CouleurRVB { pas * i, 255, 240 };
    }
    return couleurs;
}

CouleurRVB CouleurClassement(int rangee, int colonne)
{
    if (rangee == 0) return Couleurs::VertMonnaie;
    // Odd rows take the lighter shade and even rows the darker one, striping the grid.
    const bool impaire = rangee % 2 == 1;
    switch (colonne) {
    case 2:
        return Jaune(impaire ? 170 : 136);
    case 5:
    case 8:
        return impaire ? Couleurs::Blanc : Gris(238);
    case 6:
    case 7:
        return Gris(impaire ? 238 : 221);
    default:
        return Jaune(impaire ? 221 : 187);
    }
}

CouleurRVB CouleurFeuilleDeRoute(int rangee, bool contratPar, bool debutDeGroupe)
{
    if (rangee == 0 || contratPar) return Couleurs::VertMonnaie;
    return Jaune(debutDeGroupe ? 187 : 221);
}

CouleurRVB CouleurResumeFeuille(int rangee, int colonne)
{
    if (rangee == 0 || colonne == 0) return Couleurs::VertMonnaie;
    switch (colonne) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
        return Jaune(221);
    case 4:
    case 5:
        return Gris(238);
    default:
        return Jaune(187);
    }
}

CouleurRVB CouleurQualite(int rangee, int colonne, bool paireSelectionnee)
{
    if (rangee == 0) return Couleurs::Argent;
    if (colonne == 0) return Couleurs::VertMonnaie;
    if (paireSelectionnee) return Couleurs::Orange;
    if (colonne == 2) return Jaune(153);
    return Jaune(rangee % 2 == 1 ? 221 : 187);
}

} // namespace plio
