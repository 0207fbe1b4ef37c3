/*
 * Brings a deal index into 1..nombre, or 0 when there are no deals. DonneApres sends every move
 * through DonneDemandee, so Suivante from deal 8 of 8 stays at 8.
 */
#include "tournament/NavigationDonnes.h"

#include <algorithm>

namespace plio {

int DonneDemandee(int numero, int nombre)
{
    if (nombre < 1) return 0;
    return std::clamp(numero, 1, nombre);
}

int DonneApres(Deplacement deplacement, int courante, int nombre)
{
    switch (deplacement) {
    case Deplacement::Premiere:
        return DonneDemandee(1, nombre);
    case Deplacement::Precedente:
        return DonneDemandee(courante - 1, nombre);
    case Deplacement::Suivante:
        return DonneDemandee(courante + 1, nombre);
    case Deplacement::Derniere:
        return DonneDemandee(nombre, nombre);
    }
    return DonneDemandee(courante, nombre);
}

} // namespace plio
