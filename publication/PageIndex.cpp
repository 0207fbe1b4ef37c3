/*
 * Builds the site's first page: a list of facts about the competition, the ranking table whose
 * names link to pair pages, and a grid of links to every deal. The ranking relies on
 * site.classement already being sorted, so that the rows of the grid line up with the pair numbers
 * returned by PairesDuClassement.
 */
#include "publication/PageIndex.h"

#include "model/Legendes.h"
#include "publication/Html.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "publication/Page.h"
#include "publication/TableHtml.h"
#include "tournament/GrilleClassement.h"
#include "tournament/LegendesTournoi.h"

namespace plio {

namespace {

// One label and value pair of the facts list; both texts are escaped.
std::string Fait(const Legende& libelle, const std::string& valeur, std::string_view langue)
{
    return "<div><dt>" + EchappeHtml(libelle.Texte(langue)) + "</dt><dd>" + EchappeHtml(valeur)
        + "</dd></div>\n";
}

std::string Faits(const Ttournoi& tournoi, std::string_view langue)
{
    using namespace LegendesCompetition;
    // The type fact is always shown; place and date are shown only when they are filled in.
    const Legende& type = EstMatchParEquipes(tournoi) ? MatchParQuatre : TournoiParPaires;
    std::string html = "<dl class=\"faits\">\n" + Fait(Type, type.Texte(langue), langue);
    if (!tournoi.Lieu.empty()) html += Fait(Lieu, tournoi.Lieu, langue);
    if (!tournoi.DateCompetition.empty()) html += Fait(Date, tournoi.DateCompetition, langue);
    html += Fait(NombreDeDonnes, std::to_string(tournoi.NombreDonnes), langue);
    html += Fait(LegendesCommunes::NombreDeTables, std::to_string(tournoi.NombreTables), langue);
    return html + "</dl>\n";
}

std::string Classement(const DonneesSite& site)
{
    const Ttournoi& tournoi = site.competition.Tournoi;
    const Grille grille = GrilleClassement(tournoi, site.classement, site.qualites, site.langue);
    // This vector is read by grid row in the link callback below, so its index 0 corresponds to
    // the header row.
    const std::vector<int> paires = PairesDuClassement(tournoi, site.classement);
    TableHtml table;
    table.cellules = &grille;
    table.classe = "classement";
    // Column 1, the name column, is written as the row's header cell and is the column that links
    // to the pair page.
    table.colonneEntete = 1;
    table.classesColonnes = { "", "nom", "total" };
    table.lien = [&](std::size_t r, std::size_t c) -> std::string {
        return r > 0 && c == 1 ? FichierPaire(paires[r]) : "";
    };
    return "<section>\n<h2>" + EchappeHtml(LegendesClassement::Titre.Texte(site.langue)) + "</h2>\n"
        + EcritTable(table) + "</section>\n";
}

std::string ListeDesDonnes(const Competition& competition, std::string_view langue)
{
    std::string html = "<section>\n<h2>" + EchappeHtml(LegendesSite::Donnes.Texte(langue))
        + "</h2>\n<ul class=\"donnes\">\n";
    // Each deal's file is named by its index in the competition, but the link shows the board's
    // own number: index 1 may be board 13.
    for (int k = 1; k <= competition.Tournoi.NombreDonnes; ++k)
        html += "<li><a href=\"" + FichierDonne(k) + "\">"
            + std::to_string(competition.Donnes.at(static_cast<std::size_t>(k)).NumeroEtui)
            + "</a></li>\n";
    return html + "</ul>\n</section>\n";
}

} // namespace

std::string PageIndex(const DonneesSite& site)
{
    const Ttournoi& tournoi = site.competition.Tournoi;
    const std::string corps = "<h1>" + EchappeHtml(tournoi.NomCompetition) + "</h1>\n"
        + Faits(tournoi, site.langue) + Classement(site)
        + ListeDesDonnes(site.competition, site.langue);
    return PageHtml(
        site, LegendesClassement::Titre.Texte(site.langue), LiensGeneraux(site.langue), corps);
}

} // namespace plio
