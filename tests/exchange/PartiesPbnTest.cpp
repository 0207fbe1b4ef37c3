/*
 * Tests the PBN game reader and the table parser that works on its output. LitPartiesDuFichier
 * takes a file's lines and returns games in order. Each game holds its tags, named in capitals,
 * the line where it starts, and any section lines that follow a tag. LitTableau turns one table
 * tag's header and section lines into named columns and rows, and ChampsDeLigne splits a single
 * line into fields. The cases cover game boundaries, "#" and "?" values, comments inside sections,
 * and quoting.
 */
#include "exchange/PartiesPbn.h"
#include "exchange/TableauPbn.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// Collects a game's tag names in reading order, so a test can compare the whole sequence at once.
std::vector<std::string> Noms(const PartieLue& partie)
{
    std::vector<std::string> noms;
    for (const TagLu& tag : partie.tags)
        noms.push_back(tag.nom);
    return noms;
}

TEST(PartiesPbn, GamesEndAtAnEmptyLineOrAtATagComingAgain)
{
    const auto parties = LitPartiesDuFichier(
        { "% a comment line", "[Event \"Club\"]", "[Board \"1\"]", "[contract \"4S\"]", "",
            "[Board \"2\"]", "[Note \"1: a\"]", "[Note \"2: b\"]", "[Board \"3\"]" });
    ASSERT_EQ(parties.size(), 3u);
    EXPECT_EQ(Noms(parties[0]), (std::vector<std::string> { "EVENT", "BOARD", "CONTRACT" }));
    EXPECT_EQ(parties[0].ligne, 2);
    EXPECT_EQ(parties[0].Valeur("CONTRACT"), "4S");
    // Notes may come many times; a board coming again starts the next game.
    EXPECT_EQ(Noms(parties[1]), (std::vector<std::string> { "BOARD", "NOTE", "NOTE" }));
    EXPECT_EQ(parties[2].Valeur("BOARD"), "3");
    // The third game starts at its own Board tag, after the second game's two notes.
    EXPECT_EQ(parties[2].ligne, 9);
}

TEST(PartiesPbn, AHashTakesTheValueOfTheGameBeforeAndAQuestionMarkIsUnknown)
{
    const auto parties = LitPartiesDuFichier({ "[Event \"Mardi\"]", "[Site \"?\"]", "[Board \"1\"]",
        "", "[Event \"#\"]", "[Board \"2\"]" });
    ASSERT_EQ(parties.size(), 2u);
    // A "#" value is replaced by the same tag's value in the game before, here "Mardi".
    EXPECT_EQ(parties[1].Valeur("EVENT"), "Mardi");
    // Valeur gives an empty text for "?", while Tag keeps the raw "?". A caller can still tell an
    // unknown value from a tag that is absent, which gives nullptr.
    EXPECT_EQ(parties[0].Valeur("SITE"), "");
    ASSERT_NE(parties[0].Tag("SITE"), nullptr);
    EXPECT_EQ(parties[0].Tag("SITE")->valeur, "?");
    EXPECT_EQ(parties[0].Tag("DEAL"), nullptr);
}

TEST(PartiesPbn, SectionsKeepTheirLinesWithoutComments)
{
    const auto parties = LitPartiesDuFichier(
        { "[Board \"1\"]", "[ScoreTable \"PairId_NS\\2R;Names_NS\\20L\"] ; the table",
            "1 \"Ann ; Bo {x}\" ; end", "{ a comment", "over two lines } 2 \"Cy\"", "[Play \"W\"]",
            "SA S2 =1= S3 S4", "[Note \"1: fast\"]", "HK H2 H3 H4", "*" });
    ASSERT_EQ(parties.size(), 1u);
    const TagLu& table = *parties[0].Tag("SCORETABLE");
    // The tag value keeps its backslashes and its case; the text after ";" on the tag line is
    // dropped as a comment.
    EXPECT_EQ(table.valeur, "PairId_NS\\2R;Names_NS\\20L");
    // Section lines lose their ";" comments and the brace comment that spans two lines, but ";"
    // and braces inside a quoted text stay. What follows the closing brace becomes a line of its
    // own.
    EXPECT_EQ(table.section, (std::vector<std::string> { "1 \"Ann ; Bo {x}\"", "2 \"Cy\"" }));
    // Each kept line keeps its file line number: 3 for the first row, and 5 for the line where the
    // brace comment closes.
    EXPECT_EQ(table.lignesSection, (std::vector<int> { 3, 5 }));
    // A note in the middle of the play leaves the play going on.
    EXPECT_EQ(parties[0].Tag("PLAY")->section,
        (std::vector<std::string> { "SA S2 =1= S3 S4", "HK H2 H3 H4", "*" }));

    // Column names come out in upper case, without the part from the backslash on.
    const TableauPbn tableau = LitTableau(table);
    EXPECT_EQ(tableau.colonnes, (std::vector<std::string> { "PAIRID_NS", "NAMES_NS" }));
    EXPECT_EQ(tableau.Colonne("NAMES_NS"), 1);
    // A column that is not in the table gives -1.
    EXPECT_EQ(tableau.Colonne("PAIRID_EW"), -1);
    // A quoted field loses its quotes, and its ";" and braces stay as text.
    EXPECT_EQ(tableau.rangees[0], (std::vector<std::string> { "1", "Ann ; Bo {x}" }));
}

TEST(PartiesPbn, FieldsAreWordsOrQuotedTexts)
{
    EXPECT_EQ(ChampsDeLigne("3  1 6 \"Jo Li - Al Bo\" 2S \"140\" -  \"\" \"a \\\"b\\\" \\\\c\""),
        (std::vector<std::string> {
            "3", "1", "6", "Jo Li - Al Bo", "2S", "140", "-", "", "a \"b\" \\c" }));
    // Tabs count as blanks, and leading or trailing ones give no empty field.
    EXPECT_EQ(ChampsDeLigne("\t1\t2\t"), (std::vector<std::string> { "1", "2" }));
}

} // namespace
} // namespace plio
