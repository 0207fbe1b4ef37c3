/*
 * Builds the quality-of-play page. Each grid from GrillesQualite becomes a titled section.
 * TableQualite sets up a TableHtml over the grid and hands it to EcritTable. PageQualite puts the
 * sections in one container under the page heading and passes the body to PageHtml with the
 * general links.
 */
#include "publication/PageQualite.h"

#include "publication/Html.h"
#include "publication/NomsFichiers.h"
#include "publication/Page.h"
#include "publication/TableHtml.h"
#include "tournament/GrillesQualite.h"
#include "tournament/LegendesTournoi.h"

namespace plio {

namespace {

// Columns: pair number, rank, total, then deal 1 in column 3 onwards.
constexpr std::size_t PremiereDonne = 3;

std::string TableQualite(const GrilleQualite& grille)
{
    TableHtml table;
    table.cellules = &grille.Cellules;
    table.classe = "qualite";
    table.colonneEntete = 0;
    table.classesColonnes = { "", "", "total" };
    // Only the deal columns of the caption row and the first column of data rows link. c -
    // PremiereDonne + 1 turns column 3 into deal 1 and column 4 into deal 2.
    table.lien = [&](std::size_t r, std::size_t c) -> std::string {
        if (r == 0 && c >= PremiereDonne)
            return FichierDonne(static_cast<int>(c - PremiereDonne + 1));
        // Row r indexes PaireDeRangee directly, so that vector must have an entry for every data
        // row of the grid.
        if (r > 0 && c == 0) return FichierPaire(grille.PaireDeRangee[r]);
        return {};
    };
    // A pair's second row (percentage conceded) has no rank of its own.
    table.classeRangee = [&](std::size_t r) {
        // The size check keeps a row of a single cell from reading a rank column it does not have.
        return grille.Cellules[r].size() > 1 && grille.Cellules[r][1].empty() ? "suite" : "";
    };
    return "<section>\n<h2>" + EchappeHtml(grille.Titre) + "</h2>\n" + EcritTable(table)
        + "</section>\n";
}

} // namespace

std::string PageQualite(const DonneesSite& site)
{
    const std::string titre = LegendesAnalyseTournoi::QualiteDuJeu.Texte(site.langue);
    std::string corps = "<h1>" + EchappeHtml(titre) + "</h1>\n<div class=\"grilles-qualite\">\n";
    for (const GrilleQualite& grille :
        GrillesQualite(site.competition.Tournoi, site.qualites, site.langue))
        corps += TableQualite(grille);
    corps += "</div>\n";
    return PageHtml(site, titre, LiensGeneraux(site.langue), corps);
}

} // namespace plio
