// Display forms of a stored player name ("F$" woman, "H$" man): a title, a space and the whole
// name. A name without marker (teams, imported files) or empty has no title.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

// A stored name whole, with its title when it has one: "Mme Dupont", "Équipe Nord".
std::string NomEntier(std::string_view nomStocke, std::string_view langue);

// The name itself, without the marker of the names window.
std::string_view NomSansMarque(std::string_view nomStocke);

// The two players of a pair, each with its title and its whole name: the hint of a grid cell that a
// narrow window may cut.
std::string NomsComplets(const Tpaires& paire, std::string_view langue);

// Pair number, then the two players' whole names with the given separators (an empty name is
// left out with its separator).
std::string EtiquettePaire(const Tpaires& paire, std::string_view apresNumero,
    std::string_view entreJoueurs, std::string_view langue);

} // namespace plio
