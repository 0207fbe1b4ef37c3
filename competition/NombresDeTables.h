// The creating sequence's first step: how many tables play each deal.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"

#include <string_view>

namespace plio {

// Asks the number of tables of board 1 (proposing NombreTables; a cancelled box keeps the
// proposal), then whether every other board has as many; otherwise asks it board by board.
// Each answer becomes the board's NombreFeuilles (a negative answer counts as 0), and a board
// given more tables than its sheet list holds gets the missing empty lines.
void DemandeNombresDeTables(
    Competition& competition, Dialogues& dialogues, std::string_view langue);

} // namespace plio
