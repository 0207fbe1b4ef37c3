/*
 * Gives a board's dealer and vulnerability by table lookup: board 1 has dealer N and vulnerability
 * None, and the cycle repeats every 16 boards.
 */
#include "model/CycleDonnes.h"

#include <cstdlib>

namespace plio {

std::string DonneurDeLaDonne(int numero)
{
    static constexpr const char* Donneurs[] = { "W", "N", "E", "S" };
    return Donneurs[std::abs(numero) % 4];
}

std::string VulnerabiliteDeLaDonne(int numero)
{
    static constexpr const char* Cycle[] = { "EW", "None", "NS", "EW", "Both", "NS", "EW", "Both",
        "None", "EW", "Both", "None", "NS", "Both", "None", "NS" };
    // Board 0 behaves like board 16: EW.
    return Cycle[std::abs(numero) % 16];
}

} // namespace plio
