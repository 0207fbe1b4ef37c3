/*
 * Counts the sample deals by tricks, then lays out one bar per value from the fewest to the most
 * tricks seen, centred in the drawing area, and derives the success rate that
 * LigneResultatEstimation shows.
 */
#include "dealanalysis/Histogramme.h"

#include "model/Textes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plio {

Histogramme DessineHistogramme(
    const std::vector<tDonneAlea>& echantillon, int niveau, int largeur, int hauteur)
{
    Histogramme h;
    const int taille = static_cast<int>(echantillon.size()) - 1;
    if (taille < 1) return h;
    std::array<int, 14> nombres {};
    for (int i = 1; i <= taille; ++i)
        ++nombres[std::clamp(echantillon[i].Plis, 0, 13)];
    // Every value drawn, zero tricks included: a sample deal that no bar shows would make the
    // bars disagree with the percentage.
    int bas = 13;
    int haut = 0;
    for (int v = 0; v <= 13; ++v)
        if (nombres[v] > 0) {
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
    const int barres = haut - bas + 1;
    // The width leaves room for four more bars than shown: 5 bars in 900 pixels are 100 wide each.
    const int w = static_cast<int>(std::lround(static_cast<double>(largeur) / (barres + 4)));
    // Centres the bars: 5 bars of 100 in 900 give 450 - 200 - 50 = 200, so the bars span 200..700.
    double decalage = largeur / 2.0 - (barres / 2) * w;
    if (barres % 2 == 1) decalage -= w / 2.0;
    const int maximum = *std::max_element(nombres.begin(), nombres.begin() + haut + 1);
    // The tallest bar reaches half the height above a base at three quarters of it; maximum is at
    // least 1 since the sample is not empty.
    const double echelle = (hauteur / 2.0) / maximum;
    const int base = static_cast<int>(std::lround(3.0 * hauteur / 4.0));
    for (int k = 0; k < barres; ++k) {
        BarreHistogramme b;
        b.Plis = bas + k;
        b.Nombre = nombres[b.Plis];
        b.Gauche = static_cast<int>(std::lround(k * w + decalage));
        b.Largeur = w;
        b.Bas = base;
        b.Haut = static_cast<int>(std::lround(base - b.Nombre * echelle));
        // A contract makes with its level plus six tricks: a level-4 contract is green from 10
        // tricks.
        if (b.Plis < niveau + 6) {
            b.Couleur = RougeChute;
        } else {
            b.Couleur = VertReussite;
            h.Reussies += b.Nombre;
        }
        h.Barres.push_back(b);
    }
    // Integer division rounds down: 2 made out of 3 gives 66.
    h.Pourcentage = h.Reussies * 100 / taille;
    return h;
}

std::string LigneResultatEstimation(const Histogramme& h, std::string_view langue)
{
    return Message(53, langue) + std::to_string(h.Pourcentage) + Message(54, langue);
}

} // namespace plio
