// The histogram of an estimation: one bar per number of tricks the declarer takes, red when the
// contract fails and green when it makes, laid out for a drawing area of a given size.
#pragma once

#include "dealanalysis/Estimation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

inline constexpr std::uint32_t RougeChute = 0xFF0000; // RGB
inline constexpr std::uint32_t VertReussite = 0x008000;

struct BarreHistogramme {
    int Plis = 0;
    int Nombre = 0; // sample deals with that many tricks
    int Gauche = 0;
    int Largeur = 0;
    int Haut = 0; // top of the bar; equals Bas for an empty value
    int Bas = 0; // the base line
    std::uint32_t Couleur = VertReussite;
};

struct Histogramme {
    std::vector<BarreHistogramme> Barres; // from the fewest tricks to the most
    int Reussies = 0; // sample deals on which the contract makes
    int Pourcentage = 0; // Reussies * 100 / sample size, rounded down
};

// `echantillon` as EstimeContrat gives it (entry 0 unused); `niveau` is the contract's level.
Histogramme DessineHistogramme(
    const std::vector<tDonneAlea>& echantillon, int niveau, int largeur, int hauteur);

// " Le contrat est atteint dans 73% des donnes".
std::string LigneResultatEstimation(const Histogramme& h, std::string_view langue);

} // namespace plio
