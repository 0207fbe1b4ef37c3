/*
 * Resets the header, keeps only the unused deal entry 0, and clears the file flags.
 */
#include "competition/Reinitialisation.h"

namespace plio {

void ReinitialiseCompetition(Competition& competition)
{
    ReinitialiseTournoi(competition.Tournoi);
    competition.Donnes.assign(1, board {});
    competition.EtatFichier = TEtatFichier::Aucun;
    competition.FichierCharge = false;
}

} // namespace plio
