/*
 * Copies the deals of a source competition onto a new one. Every check runs before any board is
 * changed, so a refusal leaves the competition untouched.
 */
#include "entry/DonnesReprises.h"

namespace plio {

std::optional<ReprisRefusee> ReprendDonnes(Competition& competition, const Competition& source)
{
    const int n = competition.Tournoi.NombreDonnes;
    // Besides the count being large enough, board n must exist in the source list, whose slot 0
    // holds no deal.
    if (source.Tournoi.NombreDonnes < n || static_cast<int>(source.Donnes.size()) <= n)
        return ReprisRefusee { RefusReprise::TropPeuDeDonnes };
    for (int k = 1; k <= n; ++k)
        if (!source.Donnes[static_cast<std::size_t>(k)].DonneValide)
            return ReprisRefusee { RefusReprise::DonneIncomplete, k };
    for (int k = 1; k <= n; ++k) {
        const board& d = source.Donnes[static_cast<std::size_t>(k)];
        board& b = competition.Donnes[static_cast<std::size_t>(k)];
        b.NumeroEtui = d.NumeroEtui;
        b.Donneur = d.Donneur;
        b.Vulnerabilite = d.Vulnerabilite;
        b.Vulnerable = d.Vulnerable;
        b.LigneDonne = d.LigneDonne;
        b.Cartes = d.Cartes;
        b.Couleurs = d.Couleurs;
        b.DonneValide = true;
    }
    return std::nullopt;
}

} // namespace plio
