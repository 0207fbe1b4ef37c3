/*
 * Builds the grid of one deal's results: a caption row, then one row per sheet with both pairs,
 * the contract details and the scores, plus the two percentages outside a team match. The grid and
 * its colours are sized before the validity check, so a deal without valid sheets still shows its
 * captions and blank rows. A team match with exactly two sheets also carries one IMP value, shown
 * beside the grid.
 */
#include "tournament/ResultatsDonne.h"

#include "model/Score.h"
#include "tournament/Classement.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NomAffiche.h"

#include <algorithm>

namespace plio {

namespace {

// The pairs tournament's percentages are the last two columns.
constexpr std::size_t ColonnesMatch = 8;

std::string EtiquetteResultat(const Ttournoi& tournoi, int numero, std::string_view langue)
{
    const int index = IndexDePaire(tournoi, numero);
    // A number that matches no pair in the tournament is shown bare.
    if (index == 0) return std::to_string(numero);
    return EtiquettePaire(tournoi.Paires[static_cast<std::size_t>(index)], "  ", "  ", langue);
}

} // namespace

ResultatsDonne FaitResultatsDonne(
    const Competition& competition, int indice, std::string_view langue)
{
    const Ttournoi& tournoi = competition.Tournoi;
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    const bool match = EstMatchParEquipes(tournoi);
    const std::size_t colonnes
        = match ? ColonnesMatch : LegendesAnalyseTournoi::ColonnesResultats.size();
    // A negative count is treated as zero, which leaves only the caption row.
    const int feuilles = std::max(donne.NombreFeuilles, 0);

    ResultatsDonne resultats;
    std::vector<std::string> entetes;
    for (std::size_t c = 0; c < colonnes; ++c)
        entetes.push_back(LegendesAnalyseTournoi::ColonnesResultats[c].Texte(langue));
    resultats.Cellules.assign(
        static_cast<std::size_t>(feuilles) + 1, std::vector<std::string>(colonnes));
    resultats.Cellules[0] = std::move(entetes);
    resultats.Couleurs.assign(static_cast<std::size_t>(feuilles) + 1, Couleurs::Blanc);
    resultats.Couleurs[0] = Couleurs::VertMonnaie;
    resultats.AvecIMP = match && feuilles == 2;
    if (resultats.AvecIMP)
        resultats.EnteteIMP
            = LegendesAnalyseTournoi::IMP.Texte(langue) + std::to_string(donne.NumeroEtui);

    if (!donne.FeuillesValides || !competition.FichierCharge) return resultats;
    resultats.Couleurs = CouleursRangees(donne);
    // The loop is bounded by both the count and the stored sheets, so rows past the stored sheets
    // stay blank.
    for (int l = 1; l <= feuilles && l < static_cast<int>(donne.Feuilles.size()); ++l) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(l)];
        std::vector<std::string>& rangee = resultats.Cellules[static_cast<std::size_t>(l)];
        rangee[0] = EtiquetteResultat(tournoi, f.PaireNS, langue);
        rangee[1] = EtiquetteResultat(tournoi, f.PaireEO, langue);
        rangee[2] = f.Contrat;
        rangee[3] = f.Declarant;
        rangee[4] = f.Resultat;
        rangee[5] = f.Entame;
        rangee[6] = std::to_string(f.ScoreNS);
        rangee[7] = std::to_string(f.ScoreEO);
        if (match) {
            // Each sheet overwrites this value, so the one kept is the NS percentage field of the
            // last sheet read.
            if (resultats.AvecIMP) resultats.ValeurIMP = f.PourcentNS;
            // continue skips columns 8 and 9, which the eight-column team rows do not have.
            continue;
        }
        rangee[8] = ArrondiPourcent(f.PourcentNS);
        rangee[9] = ArrondiPourcent(f.PourcentEO);
    }
    return resultats;
}

} // namespace plio
