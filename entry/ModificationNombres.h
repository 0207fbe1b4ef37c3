// Changing a competition's numbers after its creation: the current board's number, the number of
// deals, of East-West pairs, and of tables playing the current board.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"

#include <string_view>

namespace plio {

// Asks the four numbers in turn, each proposing the current value, which a cancelled box gives
// back; only a different answer changes anything. A team match keeps its two tables (another
// answer: message 11 and the command ends there). Answers no competition can have (fewer than
// one deal or pair, a negative table count, more than the file can hold) are refused the same
// way. Nothing is written and no window refreshed: the current board number is taken up when
// the board is shown next.
void ModifieNombres(Competition& competition, Dialogues& dialogues, std::string_view langue);

// The deal list resized to n boards: boards past n dropped, each new board at its position with
// one empty line per table.
void DimensionneDonnes(Competition& competition, int n);

} // namespace plio
