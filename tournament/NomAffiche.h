// Display form of a stored player name ("F$" woman, "H$" man): a title, a space and the name,
// always 16 characters. A name without marker (teams, imported files) or empty has no title.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

std::string NomAffiche(std::string_view nomStocke, std::string_view langue);

// A stored name whole, with its title when it has one: "Mme Dupont", "Équipe Nord".
std::string NomEntier(std::string_view nomStocke, std::string_view langue);

// The name itself, without the marker of the names window.
std::string_view NomSansMarque(std::string_view nomStocke);

// The two players of a pair, each with its title and its whole name: what the display names may
// have cut.
std::string NomsComplets(const Tpaires& paire, std::string_view langue);

// Pair number, then the two players' display names, with the given separators.
std::string EtiquettePaire(const Tpaires& paire, std::string_view apresNumero,
    std::string_view entreJoueurs, std::string_view langue);

// Pair number, then the two players' whole names, where a grid has room for them.
std::string EtiquettePaireEntiere(const Tpaires& paire, std::string_view langue);

} // namespace plio
