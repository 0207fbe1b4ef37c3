// Moving among the boards while a competition is entered, and what every entry window shows of
// the board it moved to.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plio {

enum class CommandeNavigation { Premiere, Precedente, Suivante, Derniere };

// The board (by position) to show after a command; nothing when the command changes and shows
// nothing ("previous" on the first board, "last" on the last). "Next" on the last board shows it
// again.
std::optional<int> DonneApres(CommandeNavigation commande, int courante, int nombreDonnes);

// The go-to box: proposes the current position, reads the answer as a position, kept within
// 1..nombreDonnes; a cancelled box gives back the proposal.
int DonneChoisie(Dialogues& dialogues, int courante, int nombreDonnes, std::string_view langue);

// The board at that position becomes the current one, its number the current board number (0:
// entry refuses input until it has one).
void RendCourante(Competition& competition, int indice);

// "Donne n° 12 [ 3 / 24 ]": the board legend of the sheet and current-deal windows.
std::string LegendeDonne(const Competition& competition, std::string_view langue);

// The facts panel of the deal window: ten rows of a label and its value.
std::array<std::pair<std::string, std::string>, 10> CadreCompetition(
    const Competition& competition, std::string_view langue);

} // namespace plio
