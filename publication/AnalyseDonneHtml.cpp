/*
 * Builds the HTML of a deal's double-dummy analysis from fields already held by the board. The
 * tricks table reads Plis and MeilleurContrat for each seat and adds the best contract, and the
 * par paragraph wraps LibelleParDonne. The leads table asks CartesEntameCorrectes for each player
 * on lead and each strain. Plain text goes through EchappeHtml, while suit symbols and card lists
 * arrive already as markup from CartesHtml. Each table is wrapped in a "defile" div.
 */
#include "publication/AnalyseDonneHtml.h"

#include "model/Legendes.h"
#include "model/Textes.h"
#include "publication/CartesHtml.h"
#include "publication/Html.h"
#include "publication/LegendesSite.h"
#include "tournament/CartesEntame.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/PresentationDonne.h"

namespace plio {

namespace {

std::string NomSiege(int siege, std::string_view langue)
{
    // The seat number indexes NomsSieges directly.
    return EchappeHtml(LegendesCommunes::NomsSieges[static_cast<std::size_t>(siege)].Texte(langue));
}

std::string EntetesStrains(std::string_view langue)
{
    std::string html;
    // The strain headers run from 1 to 5, clubs to no-trump, the same order as the cells of each
    // row.
    for (int strain = 1; strain <= 5; ++strain)
        html += "<th scope=\"col\">" + SymboleStrain(strain, langue) + "</th>";
    return html;
}

// Rows are the declarers South, West, North, East, as in the window.
std::string TableLevees(const board& donne, std::string_view langue)
{
    std::string html = "<div class=\"defile\">\n<table class=\"levees\">\n<caption>"
        + EchappeHtml(LegendesAnalyseTournoi::BulleLevees.Texte(langue))
        + "</caption>\n<thead>\n<tr><td></td>" + EntetesStrains(langue) + "<th scope=\"col\">"
        + EchappeHtml(LegendesSite::MeilleurContrat.Texte(langue))
        + "</th></tr>\n</thead>\n<tbody>\n";
    for (int siege = 1; siege <= 4; ++siege) {
        const auto s = static_cast<std::size_t>(siege);
        html += "<tr><th scope=\"row\">" + NomSiege(siege, langue) + "</th>";
        for (std::size_t strain = 1; strain <= 5; ++strain)
            html += "<td>" + std::to_string(donne.Plis[s][strain]) + "</td>";
        const int meilleur = donne.MeilleurContrat[s];
        // Only values from 1 to 35 name a contract in the list; any other value, such as 0, leaves
        // the cell empty.
        html += "<td class=\"contrat\">"
            + (meilleur >= 1 && meilleur <= 35
                    ? EchappeHtml(NomsContrats(0, langue)[static_cast<std::size_t>(meilleur)])
                    : "")
            + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n</div>\n";
}

std::string Par(const board& donne, std::string_view langue)
{
    // The par explanation goes in the title attribute, so it is escaped inside the quotes.
    return "<p class=\"par\" title=\"" + EchappeHtml(LegendesAnalyseTournoi::BullePar.Texte(langue))
        + "\">" + EchappeHtml(LibelleParDonne(donne, langue)) + "</p>\n";
}

std::string TableEntames(const board& donne, std::string_view langue)
{
    std::string html = "<div class=\"defile\">\n<table class=\"entames\">\n<caption>"
        + EchappeHtml(LegendesAnalyseTournoi::TitreEntames.Texte(langue))
        + "</caption>\n<thead>\n<tr><td></td>" + EntetesStrains(langue)
        + "</tr>\n</thead>\n<tbody>\n";
    for (int entameur = 1; entameur <= 4; ++entameur) {
        html += "<tr><th scope=\"row\">"
            + EchappeHtml(
                LegendesAnalyseTournoi::LignesEntames[static_cast<std::size_t>(entameur)].Texte(
                    langue))
            + "</th>";
        for (int strain = 1; strain <= 5; ++strain) {
            // CartesHtml's output is not escaped again: it already escapes the rank letters and
            // emits span markup.
            html += "<td>" + CartesHtml(CartesEntameCorrectes(donne, entameur, strain), langue)
                + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</div>\n";
}

} // namespace

std::string LeveesEtParHtml(const board& donne, std::string_view langue)
{
    // The tricks table and the par share one "analyse" div; the leads table is returned alone by
    // EntamesHtml.
    return "<div class=\"analyse\">\n" + TableLevees(donne, langue) + Par(donne, langue)
        + "</div>\n";
}

std::string EntamesHtml(const board& donne, std::string_view langue)
{
    return TableEntames(donne, langue);
}

} // namespace plio
