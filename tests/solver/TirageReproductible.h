// Randomised comparisons with the reference: sample sizes and the seed come from the
// environment, and the seed is printed so that a failing run can be replayed (PLIO_GRAINE).
#pragma once

#include <cstdlib>
#include <iostream>
#include <random>

namespace plio::test {

inline unsigned long Environnement(const char* nom, unsigned long defaut)
{
    const char* valeur = std::getenv(nom);
    return valeur ? std::strtoul(valeur, nullptr, 10) : defaut;
}

inline std::mt19937 Generateur(const char* quoi, unsigned long graineParDefaut)
{
    const unsigned long graine = Environnement("PLIO_GRAINE", graineParDefaut);
    std::cout << quoi << ": seed " << graine << " (PLIO_GRAINE)\n";
    return std::mt19937(static_cast<std::mt19937::result_type>(graine));
}

} // namespace plio::test
