/*
 * Builds one pair's route sheet. FaitFeuilleDeRoute walks every results sheet of every deal and
 * keeps those where the pair sat North-South or East-West, turning each into a route line and a
 * par flag. GrilleDonnes then groups consecutive lines against the same opponent into runs, marks
 * each run's first line in DebutsDeGroupe, and writes the run's mean or IMP total on that line
 * only. GrilleResume builds the three-row summary from the pair's quality figures and its ranking
 * line. Lignes and DrapeauxPar keep an entry 0, so that line l is grid row l, and GrilleDonnes
 * must run only after Lignes is complete.
 */
#include "tournament/FeuilleDeRoute.h"

#include "model/LectureNombres.h"
#include "model/Notation.h"
#include "model/Score.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NomAffiche.h"

#include <cmath>

namespace plio {

std::string LibellePar(const board& donne)
{
    // The par is written only when the contract code lies in 1..35 and the side code in 1..6; any
    // other value gives an empty cell.
    if (donne.ContratPar < 1 || donne.ContratPar > 35 || donne.CampPar < 1 || donne.CampPar > 6)
        return {};
    return NomContratFrancais(donne.ContratPar) + TextePar(donne);
}

std::string TexteContrat(const ResultsSheet& feuille)
{
    // The contract goes through Aligne4, then comes " par ", the declarer, a space and the result;
    // " par " is written the same in both languages.
    return Aligne4(feuille.Contrat) + " par " + feuille.Declarant + " " + feuille.Resultat;
}

const char* ImageVulnerabilite(int codeVulnerabilite)
{
    // The tens digit is North-South and the units digit is East-West, and any nonzero digit counts
    // as vulnerable: 10 gives "V-NV.bmp" and 1 gives "NV-V.bmp".
    const bool nordSud = codeVulnerabilite / 10 != 0;
    const bool estOuest = codeVulnerabilite % 10 != 0;
    if (nordSud) return estOuest ? "V-V.bmp" : "V-NV.bmp";
    return estOuest ? "NV-V.bmp" : "NV-NV.bmp";
}

std::string EtiquetteFeuille(const Tpaires& paire, std::string_view langue)
{
    // Four spaces follow the pair number and two separate the players, as the sheet's title and
    // opponents column show them.
    return EtiquettePaire(paire, "    ", "  ", langue);
}

namespace {

// Compared by contract code rather than by text: the contract is written in the interface's
// letters, the par in French ones.
bool EstLeContratPar(const board& donne, const ResultsSheet& feuille, std::string_view langue)
{
    // The declarer must be a single letter that NumeroJoueur knows in the interface language. A
    // contract whose DoublementContrat is not 0 never counts as the par.
    if (feuille.Declarant.size() != 1 || NumeroJoueur(feuille.Declarant[0], langue) == 0)
        return false;
    return DoublementContrat(feuille.Contrat) == 0
        && CodeContrat(feuille.Contrat, langue) == donne.ContratPar;
}

// The IMPs a team won on a deal: table 1's North-South line wins ResultatIMP.
int IMPDeLEquipe(const board& donne, int numero)
{
    // at(1) throws when the deal has no table 1. If ResultatIMP is 5 and the team sat North-South
    // at table 1, it gets +5; otherwise it gets -5.
    return donne.Feuilles.at(1).PaireNS == numero ? donne.ResultatIMP : -donne.ResultatIMP;
}

// Every percentage of the summary in one format: two decimals after a comma, no padding zero.
std::string Pourcent(double x)
{
    // The zero is dropped only when it is followed by another digit rather than the comma: "05,20"
    // becomes "5,20" and "-05,20" becomes "-5,20", while "0,50" stays as it is.
    std::string texte = FormatPourcent(x);
    const std::size_t chiffre = texte.starts_with('-') ? 1 : 0;
    if (texte.size() > chiffre + 1 && texte[chiffre] == '0' && texte[chiffre + 1] != ',')
        texte.erase(chiffre, 1);
    return texte + " %";
}

std::string TexteRang(int rang, int nombrePaires)
{
    // Rank 3 out of 12 pairs reads "3 / 12".
    return std::to_string(rang) + " / " + std::to_string(nombrePaires);
}

Grille GrilleDonnes(
    const Competition& competition, FeuilleDeRoute& feuille, std::string_view langue)
{
    const bool match = EstMatchParEquipes(competition.Tournoi);
    using namespace LegendesFeuilleDeRoute;
    std::vector<std::string> entetes;
    for (const Legende& colonne : Colonnes)
        entetes.push_back(colonne.Texte(langue));
    // In a match, column 5 ("%") becomes the deal's IMPs and column 7 ("Moyenne") becomes the
    // run's total.
    if (match) {
        entetes[5] = IMP.Texte(langue);
        entetes[7] = Total.Texte(langue);
    }
    Grille grille { entetes };
    const std::vector<route>& lignes = feuille.Lignes;
    const std::size_t nombre = lignes.size() - 1;
    feuille.DebutsDeGroupe.assign(nombre + 1, false);
    // A run grows while the next line has the same opponent as the run's first line: opponents 4,
    // 4, 7 give runs [1,2] and [3].
    for (std::size_t debut = 1; debut <= nombre;) {
        std::size_t fin = debut;
        while (fin + 1 <= nombre && lignes[fin + 1].Adversaire == lignes[debut].Adversaire)
            ++fin;
        double somme = 0;
        for (std::size_t l = debut; l <= fin; ++l)
            // A team is on both tables of a deal: its IMPs count once.
            if (!match || l == debut || lignes[l].Donne != lignes[l - 1].Donne)
                somme += lignes[l].Pourcentage;
        feuille.DebutsDeGroupe[debut] = true;
        for (std::size_t l = debut; l <= fin; ++l) {
            const route& ligne = lignes[l];
            const int code = ligne.CodeVulnerabilite;
            // The first cell is the deal number, a space and the two vulnerability digits: deal 7
            // with code 10 gives "7 10".
            std::vector<std::string> rangee { std::to_string(ligne.Donne) + " "
                    + std::to_string(code / 10) + std::to_string(code % 10),
                ligne.LibellePar, ligne.TexteContrat, ligne.TexteScoreNS, ligne.TexteScoreEO };
            // In a match, only the first line of a deal shows its IMPs as a whole number; the
            // repeated line for the same deal gets an empty cell.
            if (!match)
                rangee.push_back(FormatPourcent(ligne.Pourcentage));
            else if (l == 1 || ligne.Donne != lignes[l - 1].Donne)
                rangee.push_back(std::to_string(static_cast<int>(ligne.Pourcentage)));
            else
                rangee.emplace_back();
            // Only a run's first line gets the opponents and the run's figure. For pairs this is
            // the mean, so 60 and 40 over two boards give 50; for a match it is the IMP sum cut to
            // an int. Every other line gets two empty cells, so all rows have eight cells.
            if (l == debut) {
                rangee.push_back(ligne.TexteAdversaire);
                rangee.push_back(match
                        ? std::to_string(static_cast<int>(somme))
                        : FormatPourcent(somme / static_cast<double>(fin - debut + 1)));
            } else {
                rangee.insert(rangee.end(), 2, std::string());
            }
            grille.push_back(std::move(rangee));
        }
        debut = fin + 1;
    }
    return grille;
}

Grille GrilleResume(
    const Ttournoi& tournoi, const Tclassemt* ligne, const Tqualite* q, std::string_view langue)
{
    const bool match = EstMatchParEquipes(tournoi);
    // Ranks are out of the pairs that are ranked: a team match of two tables fills two of its
    // four slots.
    int paires = 0;
    // The count runs over slots 1.. and counts only those whose Numero is nonzero.
    for (std::size_t p = 1; p < tournoi.Paires.size(); ++p)
        paires += tournoi.Paires[p].Numero != 0;
    using namespace LegendesFeuilleDeRoute;
    // Each of the three rows opens with its caption cell: an empty corner, then "Valeur", then
    // "Rang".
    Grille grille { { "" }, { Valeur.Texte(langue) }, { Rang.Texte(langue) } };
    for (const Legende& colonne : ColonnesResume)
        grille[0].push_back(colonne.Texte(langue));
    auto ajoute = [&](std::string valeur, std::string rang) {
        grille[1].push_back(std::move(valeur));
        grille[2].push_back(std::move(rang));
    };
    // Filling the value and the rank together keeps rows 1 and 2 the same length as the captions
    // row.
    auto sansValeur = [&] { ajoute(SansValeur, SansValeur); };
    // With no quality figures, or none played, the eight quality columns become placeholders.
    const bool joue = q && q->NbDonnes > 0;
    if (joue) {
        ajoute(std::to_string(q->TotalEncheres), TexteRang(q->RangEncheres, paires));
        ajoute(std::to_string(q->TotalJeuDeclarant), TexteRang(q->RangJeuDeclarant, paires));
        // A match has no percentages, so the conceded-percentage and chance columns hold
        // placeholders.
        if (match)
            sansValeur();
        else
            ajoute("- " + Pourcent(q->PerteDeclarant), TexteRang(q->RangPerteDeclarant, paires));
        ajoute(std::to_string(q->TotalJeuDefense), TexteRang(q->RangJeuDefense, paires));
        if (match)
            sansValeur();
        else
            ajoute("- " + Pourcent(q->PerteDefense), TexteRang(q->RangPerteDefense, paires));
        ajoute(std::to_string(q->TotalEntames), TexteRang(q->RangEntames, paires));
        // The value is BilanOpportunite, then the tricks gained and lost, each through Aligne2,
        // inside brackets.
        ajoute(std::to_string(BilanOpportunite(*q)) + " [" + Aligne2(q->PlisGagnes) + "-"
                + Aligne2(q->PlisPerdus) + "]",
            TexteRang(q->RangOpportunite, paires));
        if (match)
            sansValeur();
        else
            ajoute(Pourcent(q->Chance), TexteRang(q->RangChance, paires));
    } else {
        for (int colonne = 1; colonne <= 8; ++colonne)
            sansValeur();
    }
    // An empty optional gives placeholders in both rows.
    auto pourcent = [&](const std::optional<double>& valeur, int rang) {
        if (!valeur) return sansValeur();
        ajoute(Pourcent(*valeur), TexteRang(rang, paires));
    };
    // Columns 9..11 are declarer, defender and ranking. Without a ranking line all three are
    // placeholders. In a match only the third is filled, with the IMP total, and only when the
    // team played a deal.
    if (!ligne) {
        for (int colonne = 9; colonne <= 11; ++colonne)
            sansValeur();
    } else if (match) {
        sansValeur();
        sansValeur();
        if (ligne->NbDonnes == 0)
            sansValeur();
        else
            ajoute(std::to_string(ligne->TotalIMP), TexteRang(ligne->RangTotal, paires));
    } else {
        pourcent(ValeurDeclarant(*ligne), ligne->RangDeclarant);
        pourcent(ValeurDefense(*ligne), ligne->RangDefense);
        pourcent(ValeurTotale(*ligne, tournoi), ligne->RangTotal);
    }
    return grille;
}

} // namespace

FeuilleDeRoute FaitFeuilleDeRoute(const Competition& competition, int numeroPaire,
    const std::vector<Tclassemt>& classement, const std::vector<Tqualite>& qualites,
    std::string_view langue)
{
    const Ttournoi& tournoi = competition.Tournoi;
    const bool match = EstMatchParEquipes(tournoi);
    FeuilleDeRoute feuille;
    feuille.NumeroPaire = numeroPaire;
    // An index of 0 means the number names no slot: the pair's own label stays empty and no
    // quality figures are used.
    const int index = IndexDePaire(tournoi, numeroPaire);
    feuille.Lignes.emplace_back();
    if (index != 0)
        feuille.Lignes[0].TexteAdversaire
            = EtiquetteFeuille(tournoi.Paires[static_cast<std::size_t>(index)], langue);
    // A dummy flag at index 0 keeps DrapeauxPar aligned with Lignes.
    feuille.DrapeauxPar.push_back(0);

    for (int k = 1; k <= tournoi.NombreDonnes; ++k) {
        const board& donne = competition.Donnes[static_cast<std::size_t>(k)];
        // In a match the team can sit on two sheets of one deal, which gives two lines for that
        // deal.
        for (int r = 1; r <= donne.NombreFeuilles; ++r) {
            const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(r)];
            const bool ns = f.PaireNS == numeroPaire;
            if (!ns && f.PaireEO != numeroPaire) continue;
            route ligne;
            // North-South vulnerability is read from South and East-West vulnerability from West,
            // as tens and units: 10 means North-South only.
            ligne.CodeVulnerabilite = 10 * donne.Vulnerable[Sud] + donne.Vulnerable[Ouest];
            ligne.Donne = k;
            ligne.LibellePar = LibellePar(donne);
            ligne.TexteContrat = TexteContrat(f);
            ligne.TexteScoreNS = std::to_string(f.ScoreNS);
            ligne.TexteScoreEO = std::to_string(f.ScoreEO);
            // A percentage LitReel cannot read counts as 0.
            ligne.Pourcentage = match ? IMPDeLEquipe(donne, numeroPaire)
                                      : LitReel(ns ? f.PourcentNS : f.PourcentEO).value_or(0);
            ligne.Adversaire = ns ? f.PaireEO : f.PaireNS;
            const int adversaire = IndexDePaire(tournoi, ligne.Adversaire);
            if (adversaire != 0)
                ligne.TexteAdversaire = EtiquetteFeuille(
                    tournoi.Paires[static_cast<std::size_t>(adversaire)], langue);
            // Each line overwrites Camp, so the side of the last board played wins; if the pair
            // played no board, Camp stays empty.
            feuille.Camp = ns ? "NS" : "EO";
            feuille.Lignes.push_back(std::move(ligne));
            feuille.DrapeauxPar.push_back(EstLeContratPar(donne, f, langue) ? 1 : 0);
        }
    }
    // The title ends with the pair's own label from entry 0: for example, "Score sheet for the
    // pair  NS  12    …".
    feuille.Titre = LegendesFeuilleDeRoute::Titre.Texte(langue) + feuille.Camp + "  "
        + feuille.Lignes[0].TexteAdversaire;
    feuille.Donnes = GrilleDonnes(competition, feuille, langue);
    // Quality figures are indexed by the pair's slot, not by its number; an index outside qualites
    // gives no figures.
    const Tqualite* q = index != 0 && static_cast<std::size_t>(index) < qualites.size()
        ? &qualites[static_cast<std::size_t>(index)]
        : nullptr;
    feuille.Resume = GrilleResume(tournoi, LigneDePaire(classement, numeroPaire), q, langue);
    return feuille;
}

} // namespace plio
