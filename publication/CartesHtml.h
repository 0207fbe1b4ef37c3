// Suits and cards on a web page: the suit symbols, hearts and diamonds in red, and the rank
// letters of the interface language.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CartesEntame.h"

#include <string>
#include <string_view>
#include <vector>

namespace plio {

// The symbol of suit 1..4 (clubs .. spades); strain 5 is the no-trump text of the language.
std::string SymboleStrain(int strain, std::string_view langue);

// Cards as a hand record writes them: each suit's symbol once, then its rank letters, "♠RX4 ♥A".
// The cards come grouped by suit.
std::string CartesHtml(const std::vector<Carte>& cartes, std::string_view langue);

// The rank letters of a hand's cards in one suit, highest first; a dash for a void.
std::string CartesDeLaCouleur(const board& donne, int siege, int couleur, std::string_view langue);

} // namespace plio
