// Randomised comparisons with the reference: sample sizes and the seed come from the
// environment, and the seed is printed so that a failing run can be replayed (PLIO_GRAINE).
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

namespace plio::test {

inline unsigned long Environnement(const char* nom, unsigned long defaut)
{
    const char* valeur = std::getenv(nom);
    return valeur ? std::strtoul(valeur, nullptr, 10) : defaut;
}

// A sample size from the environment, or the default when the variable is not set. A size of
// zero, or a text that is not a whole number, fails the test that asks: a comparison of nothing
// would pass without having compared anything.
inline unsigned long TailleEchantillon(const char* nom, unsigned long defaut)
{
    const char* valeur = std::getenv(nom);
    if (!valeur) return defaut;
    const std::string_view texte(valeur);
    unsigned long taille = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), taille);
    if (erreur != std::errc {} || fin != texte.data() + texte.size() || taille == 0) {
        ADD_FAILURE() << nom << "=\"" << texte << "\" is no sample size (a whole number above 0)";
        return 0;
    }
    return taille;
}

inline std::mt19937 Generateur(const char* quoi, unsigned long graineParDefaut)
{
    const unsigned long graine = Environnement("PLIO_GRAINE", graineParDefaut);
    std::cout << quoi << ": seed " << graine << " (PLIO_GRAINE)\n";
    return std::mt19937(static_cast<std::mt19937::result_type>(graine));
}

} // namespace plio::test
