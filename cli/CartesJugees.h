// The texts of a judged play shared by `judge` and `review`: cards as "QS", seats as letters,
// why a card was refused, and the judged cards in JSON.
#pragma once

#include "dealanalysis/Jeu.h"
#include "dealanalysis/JeuJuge.h"

#include <nlohmann/json.hpp>

#include <string>

// Seat letters by seat number (1 South .. 4 East).
inline constexpr char LettresSieges[] = "?SWNE";

// Rank then suit: "QS", "TC".
std::string TexteCarte(int couleur, int rang);

// "is a revoke", "is not in the hand to play"; in French with `francais`.
std::string NomRefus(plio::RefusCarte refus, bool francais = false);

// [{"seat":"W","card":"8C","tricks":11,"cost":0},...]
nlohmann::ordered_json CartesEnJson(const plio::JeuJuge& jeu);
