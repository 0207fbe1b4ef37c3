// Moving among the deals of a competition by their index 1..nombre: a move past either end
// stays where it is, a deal asked by number is brought back within the deals.
#pragma once

namespace plio {

enum class Deplacement { Premiere, Precedente, Suivante, Derniere };

// The deal shown after the move; 0 when there is no deal.
int DonneApres(Deplacement deplacement, int courante, int nombre);

// The deal shown for a number typed by the user: 1 for 0 or less, the last one above it.
int DonneDemandee(int numero, int nombre);

} // namespace plio
