/*
 * Writes the card-play sections of the site from the competition's review. A deal's page gets one
 * entry per reviewed game of that deal: a heading with the tables, contract, double-dummy start,
 * result and any claim, then the tricks in rows of four cards. A pair's page gets a grid of its
 * players' summaries. Both return an empty string when there is nothing to show, so callers can
 * concatenate them unconditionally.
 */
#include "publication/JeuHtml.h"

#include "model/Notation.h"
#include "publication/CartesHtml.h"
#include "publication/Html.h"
#include "publication/TableHtml.h"
#include "review/LegendesRevue.h"

namespace plio {

namespace {

using namespace LegendesRevue;

std::string Texte(const Legende& legende, const DonneesSite& site)
{
    return EchappeHtml(legende.Texte(site.langue));
}

std::string LettreSiege(int siege, const DonneesSite& site)
{
    // Only the first byte of the localised seat name is kept, so this assumes seat names that
    // begin with a one-byte character.
    return EchappeHtml(LegendesCommunes::NomsSieges[static_cast<std::size_t>(siege)]
                           .Texte(site.langue)
                           .substr(0, 1));
}

// "4♠X by South".
std::string ContratHtml(const PartieRevue& partie, const DonneesSite& site)
{
    const std::string& ecrit = partie.source.jeu.Contract;
    const int code = partie.jeu.CodeContrat;
    // Counts the trailing X or x marks of the written contract: for "4HXX", the last non-X is at
    // index 1, so 4 - 1 - 1 = 2 doubles.
    const std::size_t contres = ecrit.size() - ecrit.find_last_not_of("Xx") - 1;
    // The contract code packs level and strain as 5 × (level - 1) + strain: code 17 gives level 16
    // / 5 + 1 = 4 and strain 16 % 5 + 1 = 2.
    return std::to_string((code - 1) / 5 + 1) + SymboleStrain((code - 1) % 5 + 1, site.langue)
        + std::string(contres, 'X') + " " + Texte(Par, site) + " "
        + EchappeHtml(
            LegendesCommunes::NomsSieges[static_cast<std::size_t>(partie.Declarant())].Texte(
                site.langue));
}

// A card with its seat; one that cost its side tricks is marked with what it cost.
std::string CarteHtml(const CarteJugee& c, const DonneesSite& site)
{
    const std::string carte = LettreSiege(c.Carte.Siege, site) + " "
        + SymboleStrain(c.Carte.Couleur, site.langue)
        + EchappeHtml(LettreRang(c.Carte.Rang, site.langue));
    // A card that cost nothing gets a plain cell; any other card gets the couteuse class, a
    // tooltip and a superscript with the number of tricks lost.
    if (c.Cout == 0) return "<td>" + carte + "</td>";
    const std::string cout = "−" + std::to_string(c.Cout);
    // The plural caption is used from two tricks up.
    return "<td class=\"couteuse\" title=\"" + cout + " " + Texte(c.Cout > 1 ? Levees : Levee, site)
        + "\">" + carte + "<sup>" + cout + "</sup></td>";
}

std::string TablePlis(const PartieRevue& partie, const DonneesSite& site)
{
    const auto& cartes = partie.jugement.Cartes;
    std::string html = "<div class=\"defile\"><table class=\"plis\">\n<tbody>\n";
    // The judged cards come in play order, four per trick, so each row is one trick numbered debut
    // / 4 + 1; an unfinished last trick gives a shorter row.
    for (std::size_t debut = 0; debut < cartes.size(); debut += 4) {
        html += "<tr><th>" + std::to_string(debut / 4 + 1) + "</th>";
        for (std::size_t i = debut; i < debut + 4 && i < cartes.size(); ++i)
            html += CarteHtml(cartes[i], site);
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table></div>\n";
}

std::string PartieHtml(const PartieRevue& partie, const DonneesSite& site)
{
    std::string titre
        = std::to_string(partie.source.paireNS) + " – " + std::to_string(partie.source.paireEO);
    // A game that was not reviewed shows only its tables and the reason it was set aside, taken
    // from Ecarts by the ecart code.
    if (!partie.Revue())
        return "<p class=\"table-jeu\">" + titre + DeuxPoints(site.langue)
            + Texte(Ecarts[static_cast<std::size_t>(partie.ecart)], site) + "</p>\n";
    titre += " · " + ContratHtml(partie, site) + " · " + Texte(DoubleMort, site) + " "
        + std::to_string(partie.jugement.Depart) + " · " + Texte(Resultat, site) + " "
        + (partie.resultat ? std::to_string(*partie.resultat) : "–");
    if (partie.reclamation)
        titre += " · " + Texte(Reclamation, site) + " " + (*partie.reclamation > 0 ? "+" : "")
            + std::to_string(*partie.reclamation);
    return "<h3>" + titre + "</h3>\n" + TablePlis(partie, site);
}

} // namespace

std::string JeuDesTablesHtml(const DonneesSite& site, int indice)
{
    if (!site.revue) return {};
    std::string html;
    for (const PartieRevue& partie : site.revue->parties)
        if (partie.source.donne == indice) html += PartieHtml(partie, site);
    // When no game belongs to this deal, nothing is returned, not even the heading.
    if (html.empty()) return {};
    return "<section class=\"jeu\">\n<h2>" + Texte(JeuDeLaCarte, site) + "</h2>\n" + html
        + "</section>\n";
}

std::string BilanJeuHtml(const DonneesSite& site, int numero)
{
    // Only the players of pair `numero` are kept, in the order of bilansJeu.
    std::vector<BilanJoueur> joueurs;
    for (const BilanJoueur& b : site.bilansJeu)
        if (b.paire == numero) joueurs.push_back(b);
    if (joueurs.empty()) return {};
    const Grille grille = GrilleBilan(joueurs, site.langue);
    TableHtml table;
    table.cellules = &grille;
    table.classe = "bilan-jeu";
    table.colonneEntete = 0;
    return "<section class=\"jeu\">\n<h2>" + Texte(JeuDeLaCarte, site) + "</h2>\n"
        + EcritTable(table) + "</section>\n";
}

} // namespace plio
