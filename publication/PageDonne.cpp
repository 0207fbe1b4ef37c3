/*
 * Builds the page of one deal. It combines the diagram, the double-dummy tricks and par, the
 * leads, a results table whose pair columns link to pair pages, and the tables' card play.
 * Navigation adds previous and next links around the general ones. Deals are addressed by their
 * index from 1 to NombreDonnes in competition.Donnes.
 */
#include "publication/PageDonne.h"

#include "model/Blancs.h"
#include "publication/AnalyseDonneHtml.h"
#include "publication/DiagrammeDonne.h"
#include "publication/Html.h"
#include "publication/JeuHtml.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "publication/Page.h"
#include "publication/TableHtml.h"
#include "tournament/Classement.h"
#include "tournament/PresentationDonne.h"
#include "tournament/ResultatsDonne.h"

namespace plio {

namespace {

std::string Resultats(const DonneesSite& site, int indice)
{
    const Competition& competition = site.competition;
    // The .at() call throws if indice is outside Donnes.
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    const ResultatsDonne resultats = FaitResultatsDonne(competition, indice, site.langue);
    TableHtml table;
    table.cellules = &resultats.Cellules;
    table.classe = "resultats";
    table.colonneEntete = 0;
    table.classesColonnes = { "nom", "nom" };
    for (const Legende& sens : LegendesSite::SensColonnesResultats)
        table.sensColonnes.push_back(sens.Texte(site.langue));
    // Only the two pair columns of data rows get links, and only when the deal's results sheets
    // are valid. Row r of the grid is read as results sheet r, and a pair without a slot in the
    // tournament gets no link.
    table.lien = [&](std::size_t r, std::size_t c) -> std::string {
        if (r == 0 || c > 1 || !donne.FeuillesValides) return {};
        const ResultsSheet& f = donne.Feuilles.at(r);
        const int numero = c == 0 ? f.PaireNS : f.PaireEO;
        return IndexDePaire(competition.Tournoi, numero) != 0 ? FichierPaire(numero) : "";
    };
    std::string html = "<section class=\"tables\">\n<h2>"
        + EchappeHtml(LegendesSite::Resultats.Texte(site.langue)) + "</h2>\n" + EcritTable(table);
    // For scoring with IMPs, a second one-column table is added below the results: the header row
    // holds the caption and the second row holds the value.
    if (resultats.AvecIMP) {
        const Grille imp { { resultats.EnteteIMP }, { resultats.ValeurIMP } };
        TableHtml tableIMP;
        tableIMP.cellules = &imp;
        tableIMP.classe = "imp";
        html += EcritTable(tableIMP);
    }
    return html + "</section>\n";
}

} // namespace

std::string PageDonne(const DonneesSite& site, int indice)
{
    const Competition& competition = site.competition;
    // The window's frame text for the deal, trimmed of surrounding blanks, serves as both the
    // heading and the page title.
    const std::string titre
        = std::string(SansBlancsAutour(FaitCadreDonne(competition, indice, site.langue).Donne));
    std::vector<LienPage> liens = LiensGeneraux(site.langue);
    // On deal 1 of 24, only the next link is added; on deal 24, only the previous one. The rel
    // values let browsers follow the sequence.
    if (indice > 1)
        liens.push_back({ FichierDonne(indice - 1),
            "← " + LegendesSite::DonnePrecedente.Texte(site.langue), "prev" });
    if (indice < competition.Tournoi.NombreDonnes)
        liens.push_back({ FichierDonne(indice + 1),
            LegendesSite::DonneSuivante.Texte(site.langue) + " →", "next" });
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    // The diagram and the tricks-and-par block share the planche container, so they sit side by
    // side.
    const std::string corps = "<article class=\"page-donne\">\n<h1>" + EchappeHtml(titre)
        + "</h1>\n<div class=\"planche\">\n" + DiagrammeDonne(competition, indice, site.langue)
        + LeveesEtParHtml(donne, site.langue) + "</div>\n" + EntamesHtml(donne, site.langue)
        + Resultats(site, indice) + JeuDesTablesHtml(site, indice) + "</article>\n";
    return PageHtml(site, titre, liens, corps);
}

} // namespace plio
