/*
 * Builds a pair's page from its route sheet: a table of its deals with links to them and to its
 * opponents, a transposed summary, and the pair's card-play summary. The route sheet is built once
 * per page from the site's ranking and quality figures and shared by the callbacks, which read its
 * Lignes, DrapeauxPar and DebutsDeGroupe by the same row index as the grid.
 */
#include "publication/PagePaire.h"

#include "publication/Html.h"
#include "publication/JeuHtml.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "publication/Page.h"
#include "publication/TableHtml.h"
#include "tournament/Classement.h"
#include "tournament/FeuilleDeRoute.h"

namespace plio {

namespace {

// The window draws the vulnerability code as a picture beside the deal: "V-NV" for North-South
// vulnerable, East-West not.
std::string Vulnerabilite(int code, std::string_view langue)
{
    auto cote = [&](bool vulnerable) {
        const Legende& texte = vulnerable ? LegendesSite::Vulnerable : LegendesSite::NonVulnerable;
        return std::string("<span class=\"") + (vulnerable ? "v" : "nv") + "\">"
            + EchappeHtml(texte.Texte(langue)) + "</span>";
    };
    // The tens digit gives North-South and the units digit East-West: 10 gives V-NV, 1 gives NV-V,
    // 11 gives V-V and 0 gives NV-NV.
    return "<span class=\"vul\">" + cote(code / 10 != 0) + "-" + cote(code % 10 != 0) + "</span>";
}

std::string TableDonnes(const DonneesSite& site, const FeuilleDeRoute& feuille)
{
    const Ttournoi& tournoi = site.competition.Tournoi;
    TableHtml table;
    table.cellules = &feuille.Donnes;
    table.classe = "route";
    table.colonneEntete = 0;
    table.classesColonnes = { "", "par", "contrat", "", "", "", "nom" };
    // The first cell of each data row is replaced by the deal's number, linked to its page,
    // followed by its vulnerability; every other cell keeps the grid's text.
    table.contenu = [&](std::size_t r, std::size_t c) -> std::string {
        if (r == 0 || c != 0) return {};
        const route& ligne = feuille.Lignes[r];
        return "<a href=\"" + FichierDonne(ligne.Donne) + "\">" + std::to_string(ligne.Donne)
            + "</a> " + Vulnerabilite(ligne.CodeVulnerabilite, site.langue);
    };
    // Column 6 holds the opponent; it links to the opponent's page only if that number has a slot
    // in the tournament.
    table.lien = [&](std::size_t r, std::size_t c) -> std::string {
        if (r == 0 || c != 6) return {};
        const int adversaire = feuille.Lignes[r].Adversaire;
        return IndexDePaire(tournoi, adversaire) != 0 ? FichierPaire(adversaire) : "";
    };
    table.classeRangee = [&](std::size_t r) {
        // A par-contract row that starts a group gets both classes, "contrat-par groupe".
        std::string classe = feuille.DrapeauxPar[r] == 1 ? "contrat-par" : "";
        if (feuille.DebutsDeGroupe[r]) classe += classe.empty() ? "groupe" : " groupe";
        return classe;
    };
    return EcritTable(table);
}

// The summary's figures one per row, so that it reads down a phone's screen.
Grille Transposee(const Grille& grille)
{
    // Rows of different lengths are allowed: each output row is sized to the number of input rows,
    // and cells that were missing stay default-constructed. A 2 × 3 grid becomes three rows of
    // two.
    Grille transposee;
    for (std::size_t r = 0; r < grille.size(); ++r)
        for (std::size_t c = 0; c < grille[r].size(); ++c) {
            if (transposee.size() <= c) transposee.resize(c + 1);
            transposee[c].resize(grille.size());
            transposee[c][r] = grille[r][c];
        }
    return transposee;
}

std::string TableResume(const FeuilleDeRoute& feuille)
{
    const Grille resume = Transposee(feuille.Resume);
    TableHtml table;
    table.cellules = &resume;
    table.classe = "resume";
    table.colonneEntete = 0;
    return EcritTable(table);
}

} // namespace

std::string PagePaire(const DonneesSite& site, int numero)
{
    const FeuilleDeRoute feuille
        = FaitFeuilleDeRoute(site.competition, numero, site.classement, site.qualites, site.langue);
    const std::string corps = "<h1>" + EchappeHtml(feuille.Titre) + "</h1>\n"
        + TableDonnes(site, feuille) + TableResume(feuille) + BilanJeuHtml(site, numero);
    return PageHtml(site, feuille.Titre, LiensGeneraux(site.langue), corps);
}

} // namespace plio
