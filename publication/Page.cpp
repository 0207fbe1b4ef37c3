/*
 * Writes the frame shared by every page: HTML head, competition banner, navigation links, the
 * caller's content and the foot. Plain texts from the competition are escaped here; the content is
 * inserted as HTML. LiensGeneraux gives the links every page starts with, and pages may append
 * their own before calling PageHtml.
 */
#include "publication/Page.h"

#include "publication/Html.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "tournament/LegendesTournoi.h"

namespace plio {

std::string_view CodeLangue(std::string_view langue)
{
    // Any language other than "french" gets "en".
    return langue == "french" ? "fr" : "en";
}

std::vector<LienPage> LiensGeneraux(std::string_view langue)
{
    // The third field is left empty so these links carry no rel attribute.
    return { { FichierIndex, LegendesClassement::Titre.Texte(langue), "" },
        { FichierQualite, LegendesAnalyseTournoi::QualiteDuJeu.Texte(langue), "" } };
}

std::string PageHtml(const DonneesSite& site, std::string_view titre,
    const std::vector<LienPage>& liens, std::string_view corps)
{
    const Ttournoi& tournoi = site.competition.Tournoi;
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(CodeLangue(site.langue))
        + "\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<meta name=\"generator\" content=\"Plioscope\">\n<title>"
        + EchappeHtml(titre) + " – " + EchappeHtml(tournoi.NomCompetition)
        + "</title>\n<link rel=\"stylesheet\" href=\"" + FichierStyle + "\">\n</head>\n<body>\n";
    html += "<header class=\"site\">\n<p class=\"competition\"><a href=\""
        + std::string(FichierIndex) + "\">" + EchappeHtml(tournoi.NomCompetition) + "</a></p>\n";
    // The separator is only added when both place and date are present; when both are empty, the
    // line is left out altogether.
    std::string lieuDate = tournoi.Lieu;
    if (!lieuDate.empty() && !tournoi.DateCompetition.empty()) lieuDate += " · ";
    lieuDate += tournoi.DateCompetition;
    if (!lieuDate.empty()) html += "<p class=\"lieu\">" + EchappeHtml(lieuDate) + "</p>\n";
    html += "</header>\n<nav class=\"liens\">\n";
    for (const LienPage& lien : liens) {
        html += "<a href=\"" + EchappeHtml(lien.adresse) + "\"";
        if (!lien.relation.empty()) html += " rel=\"" + lien.relation + "\"";
        html += ">" + EchappeHtml(lien.texte) + "</a>\n";
    }
    html += "</nav>\n<main>\n";
    // The content is already HTML and is inserted without escaping; the caller is responsible for
    // escaping its texts.
    html += corps;
    html += "</main>\n<footer>" + EchappeHtml(LegendesSite::PubliePar.Texte(site.langue))
        + "</footer>\n</body>\n</html>\n";
    return html;
}

} // namespace plio
