/*
 * Builds the file names of the deal and pair pages from their index or number.
 */
#include "publication/NomsFichiers.h"

namespace plio {

std::string FichierDonne(int indice)
{
    return "donne-" + std::to_string(indice) + ".html";
}

std::string FichierPaire(int numero)
{
    return "paire-" + std::to_string(numero) + ".html";
}

} // namespace plio
