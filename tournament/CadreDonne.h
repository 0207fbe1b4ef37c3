// The texts of the tournament analysis window around the deal shown: its frame (board number
// and position, dealer, tables) and the par label.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

// " Donne n°17 [ 1 / 8 ]": the board number, then the deal's index among the competition's.
std::string NumeroCadreDonne(const Competition& competition, int indice, std::string_view langue);

// " Donneur   Nord"; the dealer's name is left out when the letter is none of N, E, S, W/O.
std::string DonneurCadreDonne(const board& donne, std::string_view langue);

// "8 tables   "
std::string TablesCadreDonne(const board& donne, std::string_view langue);

// "4P par NS  " ("4S by SN  " in English): the par contract and who declares it. When both
// sides end on the same contract, East-West then North-South ("1SA par EO/NS  "). Empty for a
// deal without a par.
std::string TexteParDonne(const board& donne, std::string_view langue);

} // namespace plio
