/*
 * Checks a deal's stored sheet figures against figures worked out again from its lines, and clears
 * those figures when the sheets stop being validated. Points are checked first, line by line. Then
 * a copy of the deal gets its match result or percentages worked out again and is compared with
 * the stored deal, and the first mismatch is reported.
 */
#include "pbn/ChiffresFeuilles.h"

#include "model/LectureNombres.h"
#include "model/Score.h"
#include "pbn/Validateurs.h"

#include <cmath>

namespace plio {

namespace {

// Stored percentages have two decimals; another program may have rounded where we truncate.
constexpr double EcartArrondi = 0.011;

bool MemePourcentage(std::string_view stocke, std::string_view calcule)
{
    const auto a = LitReel(stocke);
    const auto b = LitReel(calcule);
    // A text that does not read as a number counts as a mismatch; 52.35 against 52.34 differs by
    // 0.01 and passes.
    return a && b && std::abs(*a - *b) <= EcartArrondi;
}

bool LigneJouee(const ResultsSheet& f)
{
    // A line with no play, or with an invalid contract, declarer or result, has no points to
    // check.
    return !FeuilleSansJeu(f.Contrat, f.Declarant, f.Resultat, f.Entame) && ContratValide(f.Contrat)
        && DeclarantValide(f.Declarant) && ResultatValide(f.Contrat, f.Resultat);
}

int Lignes(const board& donne)
{
    // The count never goes past the vector's last entry, even when NombreFeuilles says more.
    return std::min(donne.NombreFeuilles, static_cast<int>(donne.Feuilles.size()) - 1);
}

} // namespace

std::optional<ChiffreFaux> PremierChiffreFaux(const board& donne, std::string_view typeCompetition)
{
    const int n = Lignes(donne);
    for (int i = 1; i <= n; ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        if (!LigneJouee(f)) continue;
        const ScoreEtCamp s = ScoreFeuille(f.Contrat, f.Declarant, f.Resultat, donne, "anglais");
        // The points go to the side ScoreFeuille names: camp 0 puts them in ScoreNS and expects 0
        // in ScoreEO, and any other camp the reverse.
        if (f.ScoreNS != (s.camp == 0 ? s.score : 0)) return ChiffreFaux { i, 6 };
        if (f.ScoreEO != (s.camp == 0 ? 0 : s.score)) return ChiffreFaux { i, 7 };
    }

    // The figures are worked out in a copy, so the stored figures of donne stay there for the
    // comparison.
    board calcule = donne;
    if (typeCompetition == "MPQ") {
        ResultatMatch(calcule);
        // A match has one IMP result for the whole deal, so a mismatch is reported against sheet
        // 1.
        if (calcule.ResultatIMP != donne.ResultatIMP) return ChiffreFaux { 1, 8 };
        return std::nullopt;
    }
    PourcentagesDesLignesNotees(calcule, n);
    for (int i = 1; i <= n; ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        const ResultsSheet& g = calcule.Feuilles[static_cast<std::size_t>(i)];
        if (f.Contrat == "A") continue;
        if (!MemePourcentage(f.PourcentNS, g.PourcentNS)) return ChiffreFaux { i, 8 };
        if (!MemePourcentage(f.PourcentEO, g.PourcentEO)) return ChiffreFaux { i, 9 };
    }
    return std::nullopt;
}

void DevalideFeuilles(board& donne, std::string_view typeCompetition)
{
    donne.FeuillesValides = false;
    const bool match = typeCompetition == "MPQ";
    // Every entry of Feuilles is cleared, not only the first NombreFeuilles; in a match, only
    // PourcentNS is emptied.
    if (match) donne.ResultatIMP = 0;
    for (std::size_t i = 1; i < donne.Feuilles.size(); ++i) {
        ResultsSheet& f = donne.Feuilles[i];
        if (match) {
            f.PourcentNS.clear();
        } else if (f.Contrat != "A") {
            f.PourcentNS.clear();
            f.PourcentEO.clear();
        }
    }
}

} // namespace plio
