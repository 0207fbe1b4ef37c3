// Texts of the competition put into pages, and window grids written as HTML tables.
#include "publication/Html.h"
#include "publication/CartesHtml.h"
#include "publication/TableHtml.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

bool Contient(const std::string& texte, const std::string& morceau)
{
    return texte.find(morceau) != std::string::npos;
}

// The five markup characters &, <, >, " and ' become references. An existing reference is escaped
// again, and other characters pass unchanged.
TEST(EchappeHtml, MarkupCharactersBecomeReferences)
{
    const std::pair<std::string, std::string> cas[] = {
        { "", "" },
        { "Dupont & Fils", "Dupont &amp; Fils" },
        { "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;" },
        { R"(Club "A" l'été)", "Club &quot;A&quot; l&#39;été" },
        { "&amp;", "&amp;amp;" },
        { "Hélène Lefèvre – 12/03/2026", "Hélène Lefèvre – 12/03/2026" },
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(EchappeHtml(texte), attendu) << texte;
}

// Grid row 0 becomes the thead. colonneEntete = 1 turns column 1 of the body into row headers, and
// classesColonnes adds the class to that column in the head and the body alike. A non-empty
// sensColonnes entry wraps the header text in an abbr with an escaped title. The link text and
// cell text are escaped.
TEST(TableHtml, CaptionsRowHeadersLinksAndEscapedCells)
{
    const Grille grille { { "N°", "Nom", "%" }, { "1", "A<B", "50" }, { "2", "", "7" } };
    TableHtml table;
    table.cellules = &grille;
    table.legende = "Classement & co";
    table.classe = "essai";
    table.colonneEntete = 1;
    table.classesColonnes = { "", "nom" };
    table.sensColonnes = { "", "", "Pourcentage \"moyen\"" };
    // A link is given only for body rows in column 1; the value is escaped into the href.
    table.lien = [](std::size_t r, std::size_t c) -> std::string {
        return r > 0 && c == 1 ? "paire-" + std::to_string(r) + ".html?a&b" : "";
    };
    // Only row 2 gets a class; an empty string adds no class attribute.
    table.classeRangee = [](std::size_t r) { return r == 2 ? "deuxieme" : ""; };
    const std::string html = EcritTable(table);
    EXPECT_TRUE(html.starts_with("<div class=\"defile\">\n<table class=\"essai\">"));
    EXPECT_TRUE(Contient(html, "<caption>Classement &amp; co</caption>"));
    EXPECT_TRUE(Contient(html,
        "<thead>\n<tr><th scope=\"col\">N°</th><th scope=\"col\" class=\"nom\">Nom</th>"
        "<th scope=\"col\"><abbr title=\"Pourcentage &quot;moyen&quot;\">%</abbr></th></tr>"));
    EXPECT_TRUE(Contient(html,
        "<tr><td>1</td><th scope=\"row\" class=\"nom\">"
        "<a href=\"paire-1.html?a&amp;b\">A&lt;B</a></th><td>50</td></tr>"));
    // An empty cell links nowhere.
    EXPECT_TRUE(Contient(
        html, "<tr class=\"deuxieme\"><td>2</td><th scope=\"row\" class=\"nom\"></th><td>7</td>"));
    EXPECT_TRUE(html.ends_with("</tbody>\n</table>\n</div>\n"));
}

TEST(TableHtml, ContentReplacesTheTextOfChosenCells)
{
    const Grille grille { { "Donne" }, { "1 10" } };
    TableHtml table;
    table.cellules = &grille;
    // Non-empty content is written as raw markup in place of the cell's text; the header row,
    // given none, keeps its text.
    table.contenu
        = [](std::size_t r, std::size_t) -> std::string { return r == 1 ? "<b>1</b>" : ""; };
    const std::string html = EcritTable(table);
    EXPECT_TRUE(Contient(html, "<th scope=\"col\">Donne</th>"));
    EXPECT_TRUE(Contient(html, "<td><b>1</b></td>"));
}

TEST(CartesHtml, SuitSymbolsOnceThenRankLettersOfTheLanguage)
{
    // Each Carte is a suit then a rank: 4 is spades, 3 is hearts, 1 is clubs, and 12, 11, 8 and 0
    // are A, K, T and 2. The suit symbol comes once before its run of cards, the runs are
    // separated by spaces, and the rank letters follow the language, so K and T become R and X in
    // French.
    const std::vector<Carte> cartes { { 4, 11 }, { 4, 8 }, { 3, 12 }, { 1, 0 } };
    EXPECT_EQ(CartesHtml(cartes, "french"),
        "<span class=\"pique\">♠</span>RX <span class=\"coeur\">♥</span>A "
        "<span class=\"trefle\">♣</span>2");
    EXPECT_EQ(CartesHtml(cartes, "anglais"),
        "<span class=\"pique\">♠</span>KT <span class=\"coeur\">♥</span>A "
        "<span class=\"trefle\">♣</span>2");
    EXPECT_EQ(CartesHtml({}, "french"), "");
    EXPECT_EQ(SymboleStrain(2, "french"), "<span class=\"carreau\">♦</span>");
    EXPECT_EQ(SymboleStrain(5, "french"), "SA");
    EXPECT_EQ(SymboleStrain(5, "anglais"), "NT");
}

TEST(CartesHtml, AHandsSuitHighestFirstAndAVoid)
{
    board donne;
    donne.LigneDonne
        = R"([Deal "N:AKQJ2.K32.A32.32 543.AQJ.QJ54.AKQ T9876.54.K76.J54 .T9876.T98.T9876"])";
    // LitDonne must parse the Deal line into the board before the cards of a suit can be listed,
    // highest first.
    ASSERT_TRUE(LitDonne(donne));
    EXPECT_EQ(CartesDeLaCouleur(donne, Nord, 4, "french"), "ARDV2");
    EXPECT_EQ(CartesDeLaCouleur(donne, Nord, 4, "anglais"), "AKQJ2");
    EXPECT_EQ(CartesDeLaCouleur(donne, Sud, 3, "anglais"), "54");
    // West's hand starts with a dot and so has no spades; a void is shown as a dash.
    EXPECT_EQ(CartesDeLaCouleur(donne, Ouest, 4, "french"), "—");
}

} // namespace
} // namespace plio
