// A card play written as a session file's game holds it, for the tests and benchmarks that make
// such files: the deal tag's value and the play section's rows.
#pragma once

#include "dealanalysis/Jeu.h"
#include "pbn/LigneDonne.h"

#include <string>
#include <utility>
#include <vector>

namespace plio::test {

// "N:AKQ.JT9.876.5432 ...": the hands from North.
inline std::string ValeurDeal(const MainsDonne& mains)
{
    const std::string ligne = LigneDonneDeCouleurs(Nord, mains); // [Deal "N:..."]
    return ligne.substr(7, ligne.size() - 9);
}

// One row per trick, the cards ("SA") in seat order from the opening leader; the seats follow
// from the rules, so the cards must be legal.
inline std::vector<std::vector<std::string>> PlisEcrits(const MainsDonne& mains, int declarant,
    int atout, const std::vector<std::pair<int, int>>& cartes)
{
    std::vector<std::vector<std::string>> plis;
    EtatJeu etat = NouveauJeu(mains, declarant, atout);
    for (const auto& [couleur, rang] : cartes) {
        const int siege = MainAJouer(etat);
        if (etat.NbCartesJouees % 4 == 0) plis.emplace_back(4, "-");
        int colonne = 0;
        for (int s = Suivant[declarant]; s != siege; s = Suivant[s])
            ++colonne;
        plis.back()[static_cast<std::size_t>(colonne)]
            = std::string(1, "?CDHS"[couleur]) + "23456789TJQKA"[rang];
        PoseCarte(etat, { siege, couleur, rang, 0 });
    }
    return plis;
}

} // namespace plio::test
