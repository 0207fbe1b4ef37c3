/*
 * Turns a clicked box's tag into its row and column, then into what that click shows on one deal.
 * BoiteDeTag checks the tag before FaitEntames uses it to fetch the correct lead cards.
 */
#include "tournament/BoitesEntame.h"

namespace plio {

std::optional<BoiteEntame> BoiteDeTag(int tag)
{
    if (tag < 0 || tag % 1000 != 0) return std::nullopt;
    // Tag 23000 gives row 2 and column 3. A tag such as 23500 is refused above, since it is not a
    // multiple of 1000.
    const BoiteEntame boite { tag / 10000, (tag / 1000) % 10 };
    if (boite.Entameur < 1 || boite.Entameur > 4 || boite.Strain < 1 || boite.Strain > 5)
        return std::nullopt;
    return boite;
}

int DeclarantContre(int entameur)
{
    if (entameur < 1 || entameur > 4) return 0;
    return Precedent[static_cast<std::size_t>(entameur)];
}

std::optional<EntamesMontrees> FaitEntames(const Competition& competition, int indice, int tag)
{
    if (!competition.FichierCharge) return std::nullopt;
    if (indice < 1 || indice >= static_cast<int>(competition.Donnes.size())) return std::nullopt;
    const board& donne = competition.Donnes[static_cast<std::size_t>(indice)];
    if (!donne.DonneValide) return std::nullopt;
    const auto boite = BoiteDeTag(tag);
    if (!boite) return std::nullopt;
    return EntamesMontrees { *boite, CartesEntameCorrectes(donne, boite->Entameur, boite->Strain) };
}

} // namespace plio
