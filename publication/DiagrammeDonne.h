// The four hands of a deal in compass layout, North at the top, with the deal's frame (dealer,
// vulnerability, tables) in the top corner and the board number on the table between them.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

std::string DiagrammeDonne(const Competition& competition, int indice, std::string_view langue);

// The vulnerability word of the deal in the language: nobody, NS, EW or both.
std::string TexteVulnerabilite(const board& donne, std::string_view langue);

} // namespace plio
