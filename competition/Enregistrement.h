// Saving the competition in memory into its own file.
#pragma once

#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"
#include "pbn/ResultatFichier.h"

#include <string_view>

namespace plio {

// Writes the competition into Tournoi.NomFichier and sets its file state; a failure shows
// message 28 and leaves the previous file whole (see EcritFichierPBN).
ResultatFichier EnregistreCompetition(
    Competition& competition, Dialogues& dialogues, std::string_view langue);

} // namespace plio
