#include "tournament/ResultatsDonne.h"

#include "model/Score.h"
#include "tournament/Classement.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NomAffiche.h"

namespace plio {

namespace {

std::string Paire(const Ttournoi& tournoi, int numero, std::string_view langue)
{
    const int index = IndexDePaire(tournoi, numero);
    if (index == 0) return std::to_string(numero);
    return EtiquettePaire(tournoi.Paires[static_cast<std::size_t>(index)], "  ", " ", langue);
}

} // namespace

Grille GrilleResultats(const Competition& competition, int indice, std::string_view langue)
{
    const Ttournoi& tournoi = competition.Tournoi;
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    // The scores are what a team match compares: they are shown, and the percentages, which a
    // team match does not have, are not.
    const bool match = EstMatchParEquipes(tournoi);
    const std::size_t colonnes = match ? 8 : 10;
    Grille grille(1);
    for (std::size_t c = 0; c < colonnes; ++c)
        grille[0].push_back(LegendesAnalyseTournoi::ColonnesResultats[c].Texte(langue));
    for (int l = 1; l <= donne.NombreFeuilles; ++l) {
        if (!donne.FeuillesValides) {
            grille.emplace_back(colonnes);
            continue;
        }
        const ResultsSheet& f = donne.Feuilles.at(static_cast<std::size_t>(l));
        std::vector<std::string> rangee { Paire(tournoi, f.PaireNS, langue),
            Paire(tournoi, f.PaireEO, langue), f.Contrat, f.Declarant, f.Resultat, f.Entame,
            std::to_string(f.ScoreNS), std::to_string(f.ScoreEO) };
        if (!match) {
            rangee.push_back(ArrondiPourcent(f.PourcentNS));
            rangee.push_back(ArrondiPourcent(f.PourcentEO));
        }
        grille.push_back(std::move(rangee));
    }
    return grille;
}

std::string EnteteIMP(const board& donne, std::string_view langue)
{
    return LegendesAnalyseTournoi::IMP.Texte(langue) + std::to_string(donne.NumeroEtui);
}

std::string TexteIMP(const board& donne)
{
    return std::to_string(donne.ResultatIMP);
}

} // namespace plio
