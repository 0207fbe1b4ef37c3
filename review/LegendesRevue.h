// Texts of a session review shared by the command line and the published site: the players'
// summary captions and why a game is left out.
#pragma once

#include "model/Legendes.h"
#include "review/BilanJoueurs.h"
#include "tournament/Grille.h"

#include <array>
#include <string>
#include <string_view>

namespace plio::LegendesRevue {

inline constexpr std::array<Legende, 12> ColonnesBilan { {
    { "Joueur", "Player" },
    { "Paire", "Pair" },
    { "Donnes", "Boards" },
    { "Déclarant", "Declared" },
    { "Perdues", "Lost" },
    { "Par déclarée", "Per declared" },
    { "Défense", "Defended" },
    { "Perdues", "Lost" },
    { "Entames", "Leads" },
    { "Perdues", "Lost" },
    { "Réclamations", "Claims" },
    { "Par donne", "Per board" },
} };

// Why a game is left out, by Ecart (none for Aucun).
inline constexpr std::array<Legende, 6> Ecarts { {
    { "", "" },
    { "pas de relevé du jeu", "no play record" },
    { "donne passée", "passed out" },
    { "aucun contrat à juger", "no contract to judge" },
    { "jeu irrégulier", "illegal play" },
    { "résultat impossible après les cartes jouées", "result impossible after the cards played" },
} };

inline constexpr Legende JeuDeLaCarte { "Jeu de la carte", "Card play" };
inline constexpr Legende DoubleMort { "double mort", "double dummy" };
inline constexpr Legende Resultat { "résultat", "result" };
inline constexpr Legende Par { "par", "by" };
inline constexpr Legende Reclamation { "réclamation", "claim" };
inline constexpr Legende Levee { "levée", "trick" };
inline constexpr Legende Levees { "levées", "tricks" };

// ": ", with the space French puts before the colon.
std::string DeuxPoints(std::string_view langue);

// The summary's grid: the captions, then a row per player in the order given.
Grille GrilleBilan(const std::vector<BilanJoueur>& bilans, const std::string& langue);

} // namespace plio::LegendesRevue
