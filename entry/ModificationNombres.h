// Changing a competition's numbers after its creation: the current board's number, the number of
// deals, of East-West pairs, and of tables playing the current board.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"

#include <string_view>

namespace plio {

// Asks the four numbers in turn, each proposing the current value, which a cancelled box gives
// back; only a different answer changes anything. A team match keeps its two tables (another
// answer: message 11 and the command ends there). The boxes take only what a competition can
// hold (1..PlusDeDonnes deals, 1..PlusDeTables pairs, 0..PlusDeTables tables). Removing boards that
// hold a deal or results is asked first (how many, how many with results); No leaves the
// competition as it was before the first question. Boards whose lines are cut are no longer
// validated. Nothing is written and no window refreshed: the current board number is taken up when
// the board is shown next.
void ModifieNombres(Competition& competition, Dialogues& dialogues, std::string_view langue);

// The first of those questions alone, the current board's number (asked when the board caption
// of an entry window is clicked): the answer becomes the board's number and the current board
// number. True when it changed.
bool ModifieNumeroEtui(Competition& competition, Dialogues& dialogues, std::string_view langue);

// The deal list resized to n boards: boards past n dropped, each new board at its position with
// one empty line per table.
void DimensionneDonnes(Competition& competition, int n);

} // namespace plio
