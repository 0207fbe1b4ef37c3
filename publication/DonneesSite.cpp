/*
 * Gathers the figures every page of a published site reads, computed once: the quality of play,
 * the ranking in display order and, when a review is given, each player's card-play summary. It
 * also lists which pairs get a page.
 */
#include "publication/DonneesSite.h"

namespace plio {

DonneesSite PrepareDonneesSite(
    const Competition& competition, std::string_view langue, const RevueSession* revue)
{
    DonneesSite site { competition, std::string(langue), {}, FaitQualiteDuJeu(competition, langue),
        revue, {} };
    // The summaries are only built from a review; without one, bilansJeu stays empty and the pair
    // pages show no card-play section.
    if (revue) site.bilansJeu = BilanParJoueur(*revue);
    FaitClassement(competition, site.classement);
    // The ranking is filled first, then sorted, so site.classement is already in display order for
    // every page.
    TrieClassement(site.classement, competition.Tournoi);
    return site;
}

std::vector<int> PairesPubliees(const Ttournoi& tournoi)
{
    std::vector<int> numeros;
    // Slot 0 of Paires is never read, and slots with number 0 are skipped, so the result keeps
    // Paires order without gaps.
    for (std::size_t p = 1; p < tournoi.Paires.size(); ++p)
        if (tournoi.Paires[p].Numero != 0) numeros.push_back(tournoi.Paires[p].Numero);
    return numeros;
}

} // namespace plio
