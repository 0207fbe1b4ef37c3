// What the program tells the user about another program's results, in French and English.
#pragma once

#include "model/Legendes.h"

namespace plio {

// A session scored in IMPs across the field (or Butler) is ranked by matchpoints here.
inline constexpr Legende TexteClasseAuxPoints {
    "Ce fichier a été marqué en IMP par le programme qui l'a écrit : il est classé ici aux points "
    "de match (pourcentages).",
    "This file was scored in IMPs by the program that wrote it: it is ranked here by matchpoints "
    "(percentages)."
};

} // namespace plio
