/*
 * Writes the competition into the file its header names, Tournoi.NomFichier, through
 * EcritFichierPBN.
 */
#include "competition/Enregistrement.h"

#include "pbn/EcritureDialecte.h"

namespace plio {

ResultatFichier EnregistreCompetition(
    Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    return EcritFichierPBN(competition, competition.Tournoi.NomFichier, dialogues, langue);
}

} // namespace plio
