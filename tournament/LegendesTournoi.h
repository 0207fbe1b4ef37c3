// Captions of the tournament analysis, ranking, route sheet and quality windows.
#pragma once

#include "model/Legendes.h"

#include <array>

namespace plio {

namespace LegendesAnalyseTournoi {
// Each Legende holds the French text first and the English one second.
inline constexpr Legende Titre { "Analyse du tournoi", "Tournament analysis" };
// The deal frame.
inline constexpr Legende DonneNumero { " Donne n°", " Deal n°" };
// The padding spaces are part of the captions and are the same in both languages.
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
// In the Camps table below, the sides at entries 5 and 6 read "NS" and "EO" in French but "SN" and
// "WE" in English.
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
// The caption is the same in both languages.
inline constexpr Legende IMP { "IMP n°", "IMP n°" };
// The report buttons, and the titles of their windows and pages.
inline constexpr Legende FeuilleDeRoute { "Feuille de route", "Score sheet" };
inline constexpr Legende QualiteDuJeu { "Qualité du jeu", "Quality of the play" };
// The Bulle texts are hints; the French and English versions of this one are not word-for-word
// translations.
inline constexpr Legende BulleLevees {
    "Levées réalisables par chacun des joueurs dans toutes les couleurs",
    "Tricks each player can make as declarer in every strain"
};
inline constexpr Legende BullePar { "Meilleur contrat pour chaque joueur et Par de la donne",
    "Best contract for each player and par of the deal" };
// LignesEntames below is indexed by seat code 1..4, in the same order as Sieges.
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
// The nine columns follow the cells GrilleClassement pushes in a pairs tournament: rank, pair,
// then seven percentages in this order. A match keeps only entries 0 and 1 and adds IMP.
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
// The title ends with two spaces. FaitFeuilleDeRoute appends the side, two more spaces and the
// pair's label: "Score sheet for the pair  NS  12    …".
inline constexpr Legende Titre { "Feuille de route de la paire  ", "Score sheet for the pair  " };
// These are eight columns, one per cell of a GrilleDonnes row; in a match, index 5 becomes IMP and
// index 7 becomes Total.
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
// Total stands in for "Moyenne" at index 7 in a match.
inline constexpr Legende Total { "Total", "Total" };
// The summary's row 0 starts with an empty corner cell, so the grid has twelve columns: the first
// eight come from the quality figures, the last three from the ranking line.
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
// Valeur and Rang are the leading cells of the summary's rows 1 and 2.
inline constexpr Legende Valeur { "Valeur", "Value" };
inline constexpr Legende Rang { "Rang", "Rank" };
// What each column of the two tables holds, as the hints of their headers say it.
inline constexpr std::array<Legende, 8> BullesColonnes { {
    { "La donne et sa vulnérabilité", "The deal and its vulnerability" },
    { "Le contrat par, le camp qui le joue et son résultat à cartes ouvertes",
        "The par contract, the side playing it and its double-dummy result" },
    { "Le contrat joué, le déclarant et le résultat ; * : c'est le contrat par",
        "The contract played, the declarer and the result; *: it is the par contract" },
    { "Les points marqués par Nord-Sud", "The points scored by North-South" },
    { "Les points marqués par Est-Ouest", "The points scored by East-West" },
    { "Le pourcentage de la paire sur la donne (les IMP en match)",
        "The pair's percentage on the deal (the IMPs in a match)" },
    { "Les adversaires de la série de donnes", "The opponents of the run of deals" },
    { "La moyenne de la paire sur la série contre ces adversaires",
        "The pair's mean over the run against these opponents" },
} };
// There is one hint per ColonnesResume entry, in the same order.
inline constexpr std::array<Legende, 11> BullesColonnesResume { {
    { "Donnes mal enchéries (0 : aucune)", "Deals badly bid (0: none)" },
    { "Levées perdues en déclarant par rapport au double mort",
        "Tricks lost as declarer against double dummy" },
    { "Pourcentage perdu en moyenne par ces levées", "Percentage lost on average by these tricks" },
    { "Levées données en défense par rapport au double mort",
        "Tricks given in defence against double dummy" },
    { "Pourcentage perdu en moyenne par ces levées", "Percentage lost on average by these tricks" },
    { "Entames qui ne sont pas une entame correcte", "Opening leads that are not a correct lead" },
    { "Bilan : levées offertes par les adversaires et prises, moins les levées perdues ; entre "
      "crochets, gagnées-perdues",
        "Balance: tricks the opponents gave and the pair took, less tricks lost; in brackets, "
        "gained-lost" },
    { "Pourcentage au-dessus de 50 sur les donnes normales (contrat juste fait et juste "
      "réalisable)",
        "Percentage above 50 on normal deals (contract made exactly and exactly makeable)" },
    { "Pourcentage moyen quand la paire déclare", "Mean percentage when the pair declares" },
    { "Pourcentage moyen quand la paire défend", "Mean percentage when the pair defends" },
    { "Pourcentage moyen sur toutes les donnes", "Mean percentage over every deal" },
} };
// Explication covers the board grid and ExplicationResume covers the summary.
inline constexpr Legende Explication { "* : contrat par joué.  % : pourcentage de la paire.  "
                                       "Moyenne : sur la série contre les mêmes adversaires.",
    "*: par contract played.  %: the pair's percentage.  Mean: over the run against the same "
    "opponents." };
inline constexpr Legende ExplicationResume {
    "Valeur : total sur le tournoi (pourcentages : moyennes).  Rang : place parmi les paires.  "
    "Opportunité : bilan [levées gagnées-levées perdues].",
    "Value: total over the tournament (percentages: means).  Rank: place among the pairs.  "
    "Opportunity: balance [tricks gained-tricks lost]."
};
} // namespace LegendesFeuilleDeRoute

namespace LegendesQualite {
// Titres and Explications below share the same six-entry order: bidding, declarer, defence, leads,
// opportunity, chance.
inline constexpr std::array<Legende, 6> Titres { {
    { "Qualité des enchères", "Quality of bids" },
    { "Qualité du jeu du déclarant", "Quality of declarer play" },
    { "Qualité de la défense", "Quality of defender play" },
    { "Qualité des entames", "Quality of leading cards" },
    { "Opportunité", "Opportunity" },
    { "Chance", "Chance" },
} };
// One line under each grid saying what its figures are.
inline constexpr std::array<Legende, 6> Explications { {
    { "Par donne : 0 contrat bien choisi, -1 contrat au-dessus du par ou moins bon qu'un autre.",
        "Per deal: 0 contract well chosen, -1 above par or worse than another." },
    { "Par donne : levées perdues en déclarant (1re ligne), pourcentage concédé (2e ligne).",
        "Per deal: tricks lost as declarer (1st row), percentage conceded (2nd row)." },
    { "Par donne : levées données en défense (1re ligne), pourcentage concédé (2e ligne).",
        "Per deal: tricks given in defence (1st row), percentage conceded (2nd row)." },
    { "Par donne : 0 entame correcte, -1 entame qui ne l'est pas.",
        "Per deal: 0 correct lead, -1 a lead that is not." },
    { "Par donne : levées offertes prises (+) ou perdues (-). T : bilan [gagnées-perdues].",
        "Per deal: tricks offered and taken (+) or lost (-). T: balance [gained-lost]." },
    { "Par donne : pourcentage au-dessus de 50 sur les donnes normales. T : moyenne.",
        "Per deal: percentage above 50 on normal deals. T: mean." },
} };
// The hints of the headers: the pair, its rank, its total, a deal.
inline constexpr Legende BulleNumero { "Numéro de la paire", "The pair's number" };
// BulleNumero, BulleRang and BulleTotal are the hints for the "N°", "R " and "T " header cells.
inline constexpr Legende BulleRang { "Rang de la paire dans ce tableau", "The pair's rank here" };
inline constexpr Legende BulleTotal { "Total de la paire sur le tournoi (moyenne pour un "
                                      "pourcentage)",
    "The pair's total over the tournament (mean for a percentage)" };
// "Donne " and "Deal " end with a space, unlike the other header hints.
inline constexpr Legende BulleDonne { "Donne ", "Deal " };
} // namespace LegendesQualite

} // namespace plio
