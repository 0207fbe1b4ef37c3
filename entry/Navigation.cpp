/*
 * Computes where board navigation lands and the texts the entry windows show for the current
 * board. DonneApres and DonneChoisie give a position, RendCourante makes it current, and
 * LegendeDonne and CadreCompetition read the current position back from the tournament. Positions
 * run from 1, and slot 0 of the deal list is unused.
 */
#include "entry/Navigation.h"

#include "model/Legendes.h"

#include <algorithm>

namespace plio {

namespace {

constexpr Legende TitreChoix { "Choix d'une donne", "Choice of a deal" };
constexpr Legende InviteChoix { "Entrez un numéro", "Enter a number" };
constexpr Legende DebutLegende { "Donne n° ", "Deal n° " };

// The row labels follow the order of the values CadreCompetition builds; both lists hold ten
// entries and must stay aligned.
constexpr Legende Cadre[]
    = { LegendesCompetition::Type, { "Nom de la compétition", "Name of the event" },
          LegendesCompetition::Lieu, LegendesCompetition::Date, LegendesCompetition::NombreDeDonnes,
          { "Nombre de paires EO", "Number of EW pairs" }, LegendesCommunes::DonneCourante,
          { "Rang de la donne", "Rank of the deal" }, LegendesCommunes::Donneur,
          { "Vunérabilité", "Vulnerability" } };

std::string NomDonneur(std::string_view lettre, std::string_view langue)
{
    // A board without a dealer shows an empty value instead of reading a seat.
    if (lettre.empty()) return {};
    const auto siege = static_cast<std::size_t>(SiegeDeLettre(lettre[0]));
    return LegendesCommunes::NomsSieges[siege].Texte(langue);
}

std::string NomVulnerabilite(std::string_view mot, std::string_view langue)
{
    if (mot.empty()) return {};
    const auto drapeaux = DrapeauxVulnerabilite(mot);
    // The North and East flags give a code from 0 to 3: North alone gives 1, East alone 2, and
    // both 3.
    const auto code = static_cast<std::size_t>(drapeaux[Nord] + 2 * drapeaux[Est]);
    return LegendesCompetition::Vulnerabilites[code].Texte(langue);
}

} // namespace

std::optional<int> DonneApres(CommandeNavigation commande, int courante, int nombreDonnes)
{
    switch (commande) {
    case CommandeNavigation::Premiere:
        // First always answers 1, even from board 1.
        return 1;
    case CommandeNavigation::Precedente:
        if (courante <= 1) return std::nullopt;
        return courante - 1;
    case CommandeNavigation::Suivante:
        return std::min(courante + 1, nombreDonnes);
    case CommandeNavigation::Derniere:
        if (courante == nombreDonnes) return std::nullopt;
        return nombreDonnes;
    }
    // This line is reached only by a value outside the four commands.
    return std::nullopt;
}

int DonneChoisie(Dialogues& dialogues, int courante, int nombreDonnes, std::string_view langue)
{
    // The upper bound is at least 1, so the box keeps a valid range even with no deals.
    const int n = dialogues
                      .SaisieEntier(TitreChoix.Texte(langue), InviteChoix.Texte(langue), courante,
                          1, std::max(nombreDonnes, 1))
                      .value_or(courante);
    // The answer is clamped again because a cancelled box gives back courante, which may lie
    // outside the range.
    return std::clamp(n, 1, std::max(nombreDonnes, 1));
}

void RendCourante(Competition& competition, int indice)
{
    // There is no bounds check here, so indice must name an existing board.
    competition.Tournoi.DonneCourante = indice;
    competition.Tournoi.EtuiCourant
        = competition.Donnes[static_cast<std::size_t>(indice)].NumeroEtui;
}

std::string LegendeDonne(const Competition& competition, std::string_view langue)
{
    const Ttournoi& t = competition.Tournoi;
    const board& donne = competition.Donnes[static_cast<std::size_t>(t.DonneCourante)];
    // The position here comes from the board's own Indice, whereas the panel uses DonneCourante.
    return DebutLegende.Texte(langue) + std::to_string(donne.NumeroEtui) + " [ "
        + std::to_string(donne.Indice) + " / " + std::to_string(t.NombreDonnes) + " ]";
}

std::array<std::pair<std::string, std::string>, 10> CadreCompetition(
    const Competition& competition, std::string_view langue)
{
    const Ttournoi& t = competition.Tournoi;
    const board& donne = competition.Donnes[static_cast<std::size_t>(t.DonneCourante)];
    // In French the panel shows the kind's code itself.
    const std::string type = langue == "french" ? t.TypeCompetition
        : t.TypeCompetition == "TPP" ? LegendesCompetition::TournoiParPaires.Texte(langue)
                                     : LegendesCompetition::MatchParQuatre.Texte(langue);
    const std::string valeurs[] = { type, t.NomCompetition, t.Lieu, t.DateCompetition,
        std::to_string(t.NombreDonnes), std::to_string(t.NombreTables),
        std::to_string(donne.NumeroEtui),
        " [ " + std::to_string(t.DonneCourante) + " / " + std::to_string(t.NombreDonnes) + " ]",
        NomDonneur(donne.Donneur, langue), NomVulnerabilite(donne.Vulnerabilite, langue) };
    std::array<std::pair<std::string, std::string>, 10> lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        lignes[i] = { Cadre[i].Texte(langue), " " + valeurs[i] };
    return lignes;
}

} // namespace plio
