/*
 * Turns a Grille into the HTML of a table. Row 0 becomes a thead of column headers and the other
 * rows the tbody, with one column optionally written as row headers. Contenu builds each cell from
 * the caller's callbacks, then wraps it in an abbreviation and a link as asked. Attribut and
 * ClasseColonne add an attribute only when there is a value.
 */
#include "publication/TableHtml.h"

#include "publication/Html.h"

namespace plio {

namespace {

std::string Attribut(const char* nom, const std::string& valeur)
{
    // An empty value gives no attribute at all; ("class", "total") gives ` class="total"`.
    if (valeur.empty()) return {};
    return std::string(" ") + nom + "=\"" + EchappeHtml(valeur) + "\"";
}

std::string ClasseColonne(const TableHtml& table, std::size_t colonne)
{
    // Columns past the end of classesColonnes get no class, so { "", "", "total" } classes only
    // column 2.
    return colonne < table.classesColonnes.size() ? table.classesColonnes[colonne] : "";
}

std::string Contenu(const TableHtml& table, std::size_t r, std::size_t c)
{
    // HTML from the callback is used as it is; only the fallback cell text is escaped here.
    std::string html = table.contenu ? table.contenu(r, c) : "";
    if (html.empty()) html = EchappeHtml((*table.cellules)[r][c]);
    // Only caption cells with a meaning are wrapped, so the meaning shows as the caption's title.
    if (r == 0 && c < table.sensColonnes.size() && !table.sensColonnes[c].empty())
        html = "<abbr" + Attribut("title", table.sensColonnes[c]) + ">" + html + "</abbr>";
    const std::string adresse = table.lien ? table.lien(r, c) : "";
    // An empty cell is never linked, so no link is left with nothing to click.
    if (!adresse.empty() && !html.empty())
        html = "<a" + Attribut("href", adresse) + ">" + html + "</a>";
    return html;
}

} // namespace

std::string EcritTable(const TableHtml& table)
{
    // cellules must be set. Rows may differ in length, since each row is walked by its own size.
    const Grille& grille = *table.cellules;
    std::string html = "<div class=\"defile\">\n<table" + Attribut("class", table.classe) + ">\n";
    if (!table.legende.empty()) html += "<caption>" + EchappeHtml(table.legende) + "</caption>\n";
    if (!grille.empty()) {
        html += "<thead>\n<tr>";
        for (std::size_t c = 0; c < grille[0].size(); ++c)
            html += "<th scope=\"col\"" + Attribut("class", ClasseColonne(table, c)) + ">"
                + Contenu(table, 0, c) + "</th>";
        html += "</tr>\n</thead>\n";
    }
    html += "<tbody>\n";
    for (std::size_t r = 1; r < grille.size(); ++r) {
        html += "<tr" + Attribut("class", table.classeRangee ? table.classeRangee(r) : "") + ">";
        for (std::size_t c = 0; c < grille[r].size(); ++c) {
            // With the default -1 no column matches, so every data cell is a td.
            const bool entete = static_cast<int>(c) == table.colonneEntete;
            const char* balise = entete ? "th" : "td";
            html += std::string("<") + balise + (entete ? " scope=\"row\"" : "")
                + Attribut("class", ClasseColonne(table, c)) + ">" + Contenu(table, r, c) + "</"
                + balise + ">";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</div>\n";
}

} // namespace plio
