// A competition whose deals are dealt by the program rather than typed in.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"
#include "pbn/ResultatFichier.h"

#include <random>
#include <string_view>

namespace plio {

// Deals board k at random: its number is k, its dealer and vulnerability those of number k,
// its deal line starts with the dealer's hand.
void GenereDonneAleatoire(board& donne, int k, std::mt19937& generateur);

// Deals every board from one seed (the same seed gives the same boards on every platform),
// names a nameless competition after its kind, writes the file and reads it back so that every
// board holds its cards as a board read from a file does. A failed write is shown (message 28)
// and the boards stay dealt in memory only.
ResultatFichier GenereDonnes(
    Competition& competition, unsigned graine, Dialogues& dialogues, std::string_view langue);

} // namespace plio
