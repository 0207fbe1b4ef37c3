// Suits and cards on a web page: the suit symbols, hearts and diamonds in red, and the rank
// letters of the interface language.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CartesEntame.h"

#include <string>
#include <string_view>

namespace plio {

// The symbol of suit 1..4 (clubs .. spades); strain 5 is the no-trump text of the language.
std::string SymboleStrain(int strain, std::string_view langue);

// The suit symbol then the rank letter: "♠R".
std::string CarteHtml(const Carte& carte, std::string_view langue);

// The rank letters of a hand's cards in one suit, highest first; a dash for a void.
std::string CartesDeLaCouleur(const board& donne, int siege, int couleur, std::string_view langue);

} // namespace plio
