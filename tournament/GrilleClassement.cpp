/*
 * Turns the ranking lines into display rows. Each line from index 1 whose pair number names a slot
 * becomes a row, numbered by its position among the lines kept, so the grid follows the current
 * order of lignes. PairesDuClassement skips the same lines, so its entries line up with the grid's
 * rows. A pairs tournament takes its quality figures from qualites at the pair's slot index.
 */
#include "tournament/GrilleClassement.h"

#include "model/Score.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NomAffiche.h"

namespace plio {

namespace {

std::string TextePourcent(const std::optional<double>& valeur)
{
    // A missing figure shows as SansValeur.
    return valeur ? FormatPourcent(*valeur) : SansValeur;
}

std::vector<std::string> Entetes(bool match, std::string_view langue)
{
    using namespace LegendesClassement;
    std::vector<std::string> entetes;
    for (const Legende& colonne : Colonnes)
        entetes.push_back(colonne.Texte(langue));
    // A match keeps the rank and pair captions and replaces the seven percentage columns with one
    // IMP column.
    if (match) entetes = { entetes[0], entetes[1], IMP.Texte(langue) };
    return entetes;
}

// An unused slot is no pair.
bool EstClassee(const Ttournoi& tournoi, const Tclassemt& ligne)
{
    return IndexDePaire(tournoi, ligne.NumeroPaire) != 0;
}

} // namespace

std::optional<double> ScoreIdeal(const Tclassemt& ligne, const Tqualite& qualite)
{
    if (ligne.NbDonnes == 0 || qualite.NbDonnes == 0) return std::nullopt;
    // A total of 52, 3 lost as declarer, 2 lost in defence and 4 of chance give 52 + 3 + 2 - 4 =
    // 53.
    return ligne.MoyenneTotale + qualite.PerteDeclarant + qualite.PerteDefense - qualite.Chance;
}

std::vector<int> PairesDuClassement(const Ttournoi& tournoi, const std::vector<Tclassemt>& lignes)
{
    std::vector<int> paires { 0 };
    for (std::size_t i = 1; i < lignes.size(); ++i)
        if (EstClassee(tournoi, lignes[i])) paires.push_back(lignes[i].NumeroPaire);
    return paires;
}

Grille GrilleClassement(const Ttournoi& tournoi, const std::vector<Tclassemt>& lignes,
    const std::vector<Tqualite>& qualites, std::string_view langue)
{
    const bool match = EstMatchParEquipes(tournoi);
    Grille grille { Entetes(match, langue) };
    // Only kept rows advance position, so a skipped slot leaves no gap in the ranks.
    int position = 0;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        const Tclassemt& ligne = lignes[i];
        if (!EstClassee(tournoi, ligne)) continue;
        const int p = IndexDePaire(tournoi, ligne.NumeroPaire);
        std::vector<std::string> rangee { std::to_string(++position),
            EtiquettePaire(tournoi.Paires[static_cast<std::size_t>(p)], "  ", "  ", langue) };
        if (match) {
            rangee.push_back(ligne.NbDonnes == 0 ? SansValeur : std::to_string(ligne.TotalIMP));
        } else {
            // at() throws when qualites has no entry at the pair's slot index.
            const Tqualite& q = qualites.at(static_cast<std::size_t>(p));
            rangee.push_back(TextePourcent(ValeurTotale(ligne, tournoi)));
            rangee.push_back(TextePourcent(ValeurDeclarant(ligne)));
            rangee.push_back(TextePourcent(ValeurDefense(ligne)));
            rangee.push_back(TextePourcent(ValeurSiJouee(q, q.PerteDeclarant)));
            rangee.push_back(TextePourcent(ValeurSiJouee(q, q.PerteDefense)));
            rangee.push_back(TextePourcent(ValeurSiJouee(q, q.Chance)));
            rangee.push_back(TextePourcent(ScoreIdeal(ligne, q)));
        }
        grille.push_back(std::move(rangee));
    }
    return grille;
}

} // namespace plio
