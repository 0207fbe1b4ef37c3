// Captions of the tournament analysis window and of its ranking, route sheet and quality windows.
#pragma once

#include "model/Legendes.h"

#include <array>

namespace plio {

namespace LegendesAnalyseTournoi {
// The deal frame: " Donne n°" board [ index / deals ], the dealer, the tables.
inline constexpr Legende NumeroDonne { " Donne n°", " Deal n°" };
inline constexpr Legende Donneur { " Donneur   ", " Dealer   " };
inline constexpr Legende Tables { " tables   ", " tables   " };
inline constexpr Legende Par { " Par : ", " Par : " };
// Who declares the par contract, by side code 1..6 (entry 0 empty).
inline constexpr std::array<Legende, 7> CampsPar { {
    { "", "" },
    { " par S", " by S" },
    { " par O", " by W" },
    { " par N", " by N" },
    { " par E", " by E" },
    { " par NS", " by SN" },
    { " par EO", " by WE" },
} };
// The results grid; a pairs tournament adds the two percentage columns.
inline constexpr std::array<Legende, 10> ColonnesResultats { {
    { "NS", "NS" },
    { "EO", "EW" },
    { "Co", "Co" },
    { "De", "De" },
    { "Re", "Re" },
    { "En", "Lc" },
    { "Pts-NS", "Pts-NS" },
    { "Pts-EO", "Pts-EW" },
    { "%", "%" },
    { "%", "%" },
} };
inline constexpr Legende IMP { "IMP n°", "IMP n°" };
inline constexpr Legende BulleLevees {
    "Levées réalisables par chacun des joueurs dans toutes les couleurs",
    "Tricks each player can make as declarer in every strain"
};
inline constexpr Legende BullePar { "Meilleur contrat pour chaque joueur et Par de la donne",
    "Best contract for each player and par of the deal" };
inline constexpr Legende FeuilleDeRoute { "Feuille de route", "Score sheet" };
inline constexpr Legende QualiteDuJeu { "Qualité du jeu", "Quality of the play" };
} // namespace LegendesAnalyseTournoi

// The lead frame of the tournament analysis window.
namespace LegendesEntames {
inline constexpr Legende Titre { "Entames correctes", "Correct leading cards" };
// Row captions by seat on lead (1 South .. 4 East; entry 0 empty).
inline constexpr std::array<Legende, 5> Rangees { {
    { "", "" },
    { "Sud contre Est", "South against East" },
    { "Ouest contre Sud", "West against South" },
    { "Nord contre Ouest", "North against West" },
    { "Est contre Nord", "East against North" },
} };
} // namespace LegendesEntames

namespace LegendesClassement {
inline constexpr Legende Titre { "Classement général", "Ranking" };
inline constexpr std::array<Legende, 9> Colonnes { {
    { "Rang", "Rank" },
    { "Paire", "Pair" },
    { "% total", "% total" },
    { "% déc", "% declarer" },
    { "% déf", "% defender" },
    { "% perdu déclarant", "% lost as declarer" },
    { "% perdu en défense", "% lost as defender" },
    { "% chance", "% chance" },
    { "score idéal", "ideal score" },
} };
// A team match ranks on the IMPs won.
inline constexpr Legende IMP { "IMP", "IMP" };
} // namespace LegendesClassement

namespace LegendesFeuilleDeRoute {
inline constexpr Legende Titre { "Feuille de route de la paire  ", "Score sheet for the pair  " };
inline constexpr std::array<Legende, 8> Colonnes { {
    { "Donne", "Deal" },
    { "Par", "Par" },
    { "Contrat", "Contract" },
    { "Score NS", "Score NS" },
    { "Score EO", "Score EW" },
    { "%", "%" },
    { "Equipes Adverses", "Opponents" },
    { "Moyenne", "Mean" },
} };
// A team match shows the IMPs of each deal and their total against the opponents.
inline constexpr Legende IMP { "IMP", "IMP" };
inline constexpr Legende Total { "Total", "Total" };
inline constexpr std::array<Legende, 11> ColonnesResume { {
    { "Enchères", "Auction" },
    { "Jeu déclarant", "Declarer play" },
    { "% concédé", "% granted" },
    { "Jeu défense", "Defender play" },
    { "% concédé", "% granted" },
    { "Entames", "Leading cards" },
    { "Opportunité", "Opportunity" },
    { "Chance", "Chance" },
    { "Déclarant", "Declarer" },
    { "Défenseur", "Defendeur" },
    { "Classement", "Ranking" },
} };
inline constexpr Legende Valeur { "Valeur", "Value" };
inline constexpr Legende Rang { "Rang", "Rank" };
} // namespace LegendesFeuilleDeRoute

namespace LegendesQualite {
inline constexpr std::array<Legende, 6> Titres { {
    { "Qualité des enchères", "Quality of bids" },
    { "Qualité du jeu du déclarant", "Quality of declarer play" },
    { "Qualité de la défense", "Quality of defender play" },
    { "Qualité des entames", "Quality of leading cards" },
    { "Opportunité", "Opportunity" },
    { "Chance", "Chance" },
} };
} // namespace LegendesQualite

} // namespace plio
