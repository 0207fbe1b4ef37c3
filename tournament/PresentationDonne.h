// What the tournament analysis window shows of one deal besides its hands: the deal frame, the
// tricks table and the par.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

struct CadreDonne {
    std::string Donne; // " Donne n°12 [ 3 / 24 ]": board number, then index among the deals
    std::string Donneur; // " Donneur   Nord"
    std::string Tables; // "4 tables   "
    std::string Indice; // "Donne 3"
    std::string DonneurCourt; // "Donneur N", the seat letter of the language
};

// The deal of index `indice` (1..NombreDonnes).
CadreDonne FaitCadreDonne(const Competition& competition, int indice, std::string_view langue);

// The tricks of a declarer (1 South .. 4 East) in a strain (1 clubs .. 5 no trump), as the
// tricks table writes them.
std::string TextePlis(const board& donne, int declarant, int strain);

// "4P par NS  ": the par contract in the language's letters and its declaring side; a contract
// both sides would declare names both, East-West first ("1SA par EO/NS  "). Empty for a deal
// without a par.
std::string TexteParDonne(const board& donne, std::string_view langue);

// " Par : " and the par text: the window's par label.
std::string LibelleParDonne(const board& donne, std::string_view langue);

} // namespace plio
