// Captions of the tournament analysis, ranking, route sheet and quality windows.
#pragma once

#include "model/Legendes.h"

#include <array>

namespace plio {

namespace LegendesAnalyseTournoi {
inline constexpr Legende Titre { "Analyse du tournoi", "Tournament analysis" };
// The deal frame.
inline constexpr Legende DonneNumero { " Donne n°", " Deal n°" };
inline constexpr Legende Donneur { " Donneur   ", " Dealer   " };
inline constexpr Legende Tables { " tables   ", " tables   " };
inline constexpr Legende Donne { "Donne ", "Deal " };
// By seat: 1 South, 2 West, 3 North, 4 East.
inline constexpr std::array<Legende, 5> Sieges { {
    { "", "" },
    { "Sud", "South" },
    { "Ouest", "West" },
    { "Nord", "North" },
    { "Est", "East" },
} };
inline constexpr Legende Par { " Par : ", " Par : " };
inline constexpr Legende ParCamp { " par ", " by " };
// By par side code: the four seats, then North-South and East-West.
inline constexpr std::array<Legende, 7> Camps { {
    { "", "" },
    { "S", "S" },
    { "O", "W" },
    { "N", "N" },
    { "E", "E" },
    { "NS", "SN" },
    { "EO", "WE" },
} };
// The results grid: the last two columns only in a pairs tournament.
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
// The report buttons, and the titles of their windows and pages.
inline constexpr Legende FeuilleDeRoute { "Feuille de route", "Score sheet" };
inline constexpr Legende QualiteDuJeu { "Qualité du jeu", "Quality of the play" };
inline constexpr Legende BulleLevees {
    "Levées réalisables par chacun des joueurs dans toutes les couleurs",
    "Tricks each player can make as declarer in every strain"
};
inline constexpr Legende BullePar { "Meilleur contrat pour chaque joueur et Par de la donne",
    "Best contract for each player and par of the deal" };
inline constexpr Legende TitreEntames { "Entames correctes", "Correct leading cards" };
// By player on lead, each against the declarer on its right.
inline constexpr std::array<Legende, 5> LignesEntames { {
    { "", "" },
    { "Sud contre Est", "South against East" },
    { "Ouest contre Sud", "West against South" },
    { "Nord contre Ouest", "North against West" },
    { "Est contre Nord", "East against North" },
} };
} // namespace LegendesAnalyseTournoi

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
