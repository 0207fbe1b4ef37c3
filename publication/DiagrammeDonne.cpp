/*
 * Builds the HTML diagram of one deal. A frame holds the dealer, vulnerability and tables text
 * taken from FaitCadreDonne, followed by the four hands and a centre square showing the board
 * number. The hand classes, the centre classes and the vulnerability text are all derived through
 * EstVulnerable, so they agree.
 */
#include "publication/DiagrammeDonne.h"

#include "model/Legendes.h"
#include "publication/CartesHtml.h"
#include "publication/Html.h"
#include "publication/LegendesSite.h"
#include "tournament/PresentationDonne.h"

namespace plio {

namespace {

constexpr const char* ClassesSieges[] = { "", "sud", "ouest", "nord", "est" };

bool EstVulnerable(const board& donne, int siege)
{
    // Vulnerable holds the side's flag at South for North-South and at West for East-West.
    return donne.Vulnerable[static_cast<std::size_t>(siege % 2 == 1 ? Sud : Ouest)] != 0;
}

bool EstDonneur(const board& donne, int siege)
{
    // A dealer that is not a single letter makes no seat the dealer.
    return donne.Donneur.size() == 1 && SiegeDeLettre(donne.Donneur[0]) == siege;
}

std::string Main(const board& donne, int siege, std::string_view langue)
{
    // The class names are indexed by seat number, with entry 0 unused.
    std::string classe = std::string("main ") + ClassesSieges[siege];
    if (EstVulnerable(donne, siege)) classe += " vulnerable";
    std::string html = "<section class=\"" + classe + "\">\n<h2>"
        + EchappeHtml(LegendesCommunes::NomsSieges[static_cast<std::size_t>(siege)].Texte(langue));
    if (EstDonneur(donne, siege))
        html += " <span class=\"donneur\">" + EchappeHtml(LegendesCommunes::Donneur.Texte(langue))
            + "</span>";
    html += "</h2>\n<ul>\n";
    // Suits run from 4 down to 1, spades first.
    for (int couleur = 4; couleur >= 1; --couleur)
        html += "<li>" + SymboleStrain(couleur, langue) + " <span class=\"rangs\">"
            + CartesDeLaCouleur(donne, siege, couleur, langue) + "</span></li>\n";
    return html + "</ul>\n</section>\n";
}

std::string Tapis(const board& donne)
{
    std::string classe = "tapis";
    // North and East stand for their whole sides.
    if (EstVulnerable(donne, Nord)) classe += " ns-vulnerables";
    if (EstVulnerable(donne, Est)) classe += " eo-vulnerables";
    return "<div class=\"" + classe + "\" aria-hidden=\"true\">" + std::to_string(donne.NumeroEtui)
        + "</div>\n";
}

} // namespace

std::string TexteVulnerabilite(const board& donne, std::string_view langue)
{
    // The code is 0 for none, 1 for North-South, 2 for East-West and 3 for both. For example, only
    // East-West vulnerable gives Vulnerabilites[2].
    const int code = (EstVulnerable(donne, Nord) ? 1 : 0) + (EstVulnerable(donne, Est) ? 2 : 0);
    return LegendesCompetition::Vulnerabilites[static_cast<std::size_t>(code)].Texte(langue);
}

std::string DiagrammeDonne(const Competition& competition, int indice, std::string_view langue)
{
    // at() throws on an index outside Donnes.
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    const CadreDonne cadre = FaitCadreDonne(competition, indice, langue);
    std::string html = "<div class=\"diagramme\">\n<div class=\"cadre\">\n";
    html += "<p>" + EchappeHtml(cadre.Donneur) + "</p>\n";
    html += "<p>" + EchappeHtml(LegendesSite::Vulnerabilite.Texte(langue)) + " "
        + EchappeHtml(TexteVulnerabilite(donne, langue)) + "</p>\n";
    html += "<p>" + EchappeHtml(cadre.Tables) + "</p>\n</div>\n";
    // The hands are written in the order North, West, East, South, followed by the centre square.
    for (int siege : { Nord, Ouest, Est, Sud })
        html += Main(donne, siege, langue);
    html += Tapis(donne);
    return html + "</div>\n";
}

} // namespace plio
