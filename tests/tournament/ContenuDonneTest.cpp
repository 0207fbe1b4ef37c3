// The tournament analysis window's content of one deal: its frame, par label and results grid.
#include "CompetitionEssai.h"
#include "Fixtures.h"
#include "tournament/PresentationDonne.h"
#include "tournament/ResultatsDonne.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

using test::AjouteLigne;

// Each case gives the par contract code, the par side code and the French and English texts; in
// these cases 19 with side 5 reads 4P par NS, and a two-digit side code such as 65 names both
// sides, tens digit first.
TEST(TexteParDonne, BySideInBothLanguages)
{
    struct Cas {
        int contrat;
        int camp;
        const char* francais;
        const char* anglais;
    };
    const Cas cas[] = {
        { 19, 5, "4P par NS  ", "4S by SN  " },
        { 15, 2, "3SA par O  ", "3NT by W  " },
        { 1, 3, "1T par N  ", "1C by N  " },
        { 32, 6, "7K par EO  ", "7D by WE  " },
        { 12, 4, "3K par E  ", "3D by E  " },
        { 23, 1, "5C par S  ", "5H by S  " },
        // Both sides end on the same contract: East-West's side, then North-South's.
        { 5, 65, "1SA par EO/NS  ", "1NT by WE/SN  " },
        { 5, 23, "1SA par O/N  ", "1NT by W/N  " },
        // No par: a deal never analysed, or codes out of range.
        { 0, 0, "", "" },
        { 36, 5, "", "" },
        { 19, 7, "", "" },
        { 19, 70, "", "" },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.contrat) + " " + std::to_string(c.camp));
        board b;
        b.ContratPar = c.contrat;
        b.CampPar = c.camp;
        EXPECT_EQ(TexteParDonne(b, "french"), c.francais);
        // English writes the sides as SN and WE and the strains as C, D, H and S.
        EXPECT_EQ(TexteParDonne(b, "anglais"), c.anglais);
    }
}

// Percentages are shown rounded to a whole number: 56,25 gives 56, 43,75 gives 44 and 56,75 gives
// 57.
TEST(FaitResultatsDonne, PairsTournamentRowsWithWholePercentages)
{
    Competition c = test::Tournoi(2, 1);
    AjouteLigne(c, 1, { 1, 3, "4P", "N", "=", "RC", 420, 0, "56,25", "43,75" });
    AjouteLigne(c, 1, { 2, 4, "3SAX", "O", "-2", "AT", 500, 0, "56,75", "43,25" });
    // The grid is a header row then one row per sheet, ten columns wide in a pairs tournament.
    const Grille g = FaitResultatsDonne(c, 1, "french").Cellules;
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0],
        (std::vector<std::string> {
            "NS", "EO", "Co", "De", "Re", "En", "Pts-NS", "Pts-EO", "%", "%" }));
    // Each pair cell holds the number, two spaces and both whole titled names.
    EXPECT_EQ(g[1],
        (std::vector<std::string> { "1  Mr Nord1  Mme Sud1", "3  Mr Nord3  Mme Sud3", "4P", "N",
            "=", "RC", "420", "0", "56", "44" }));
    EXPECT_EQ(g[2][2], "3SAX");
    EXPECT_EQ(std::vector<std::string>(g[2].begin() + 6, g[2].end()),
        (std::vector<std::string> { "500", "0", "57", "43" }));
    const Grille anglais = FaitResultatsDonne(c, 1, "anglais").Cellules;
    // The language changes the East-West and lead headers only.
    EXPECT_EQ(anglais[0],
        (std::vector<std::string> {
            "NS", "EW", "Co", "De", "Re", "Lc", "Pts-NS", "Pts-EW", "%", "%" }));
    EXPECT_EQ(anglais[1][0], "1  Mr Nord1  Mrs Sud1"); // whole names: the grid has room
}

TEST(FaitResultatsDonne, SheetsNotValidGiveEmptyRows)
{
    Competition c = test::Tournoi(2, 1);
    AjouteLigne(c, 1, { 1, 3, "4P", "N", "=", "RC", 420, 0, "50,00", "50,00" });
    AjouteLigne(c, 1, { 2, 4, "4P", "N", "=", "RC", 420, 0, "50,00", "50,00" });
    c.Donnes[1].FeuillesValides = false;
    const Grille g = FaitResultatsDonne(c, 1, "french").Cellules;
    ASSERT_EQ(g.size(), 3u);
    // The row count still follows the sheets, but every cell is empty when the deal's sheets are
    // marked not valid.
    for (std::size_t r = 1; r < g.size(); ++r)
        EXPECT_EQ(g[r], std::vector<std::string>(10));
}

TEST(FaitResultatsDonne, TeamMatchShowsScoresAndTheDealsIMPs)
{
    Competition c = test::Tournoi(2, 1, "MPQ");
    c.Donnes[1].NumeroEtui = 9;
    AjouteLigne(c, 1, { 1, 2, "4S", "E", "-1", "JC", 100, 0, "12", "" });
    AjouteLigne(c, 1, { 2, 1, "4S", "E", "=", "JC", 0, 620, "12", "" });
    c.Donnes[1].ResultatIMP = 12;
    const Grille g = FaitResultatsDonne(c, 1, "anglais").Cellules;
    ASSERT_EQ(g.size(), 3u);
    // A team match drops the two percentage columns and gives the deal's IMPs beside the grid
    // instead.
    EXPECT_EQ(g[0],
        (std::vector<std::string> { "NS", "EW", "Co", "De", "Re", "Lc", "Pts-NS", "Pts-EW" }));
    EXPECT_EQ(std::vector<std::string>(g[2].begin() + 2, g[2].end()),
        (std::vector<std::string> { "4S", "E", "=", "JC", "0", "620" }));
    const ResultatsDonne francais = FaitResultatsDonne(c, 1, "french");
    EXPECT_TRUE(francais.AvecIMP);
    // The header uses the board's NumeroEtui, 9, not the deal index 1.
    EXPECT_EQ(francais.EnteteIMP, "IMP n°9");
    EXPECT_EQ(francais.ValeurIMP, "12");
}

TEST(FaitResultatsDonne, EveryTableOfTheTestCompetition)
{
    const Competition c = test::CompetitionEssai();
    for (int k = 1; k <= c.Tournoi.NombreDonnes; ++k) {
        const Grille g = FaitResultatsDonne(c, k, "french").Cellules;
        // A header plus eight sheets for each deal of the test competition.
        ASSERT_EQ(g.size(), 9u);
        for (std::size_t r = 1; r < g.size(); ++r) {
            const ResultsSheet& f = c.Donnes[static_cast<std::size_t>(k)].Feuilles[r];
            // Grid row r shows sheet r of the deal, and each pair cell begins with the pair number
            // and a space.
            EXPECT_EQ(g[r][0].substr(0, g[r][0].find(' ')), std::to_string(f.PaireNS));
            EXPECT_EQ(g[r][1].substr(0, g[r][1].find(' ')), std::to_string(f.PaireEO));
            EXPECT_EQ(g[r][2], f.Contrat);
            EXPECT_EQ(g[r][6], std::to_string(f.ScoreNS));
        }
    }
    // Board 11, table 6: the adjusted line (60 % / 40 %).
    const Grille g = FaitResultatsDonne(c, 11, "french").Cellules;
    EXPECT_EQ(std::vector<std::string>(g[6].begin() + 8, g[6].end()),
        (std::vector<std::string> { "60", "40" }));
}

} // namespace
} // namespace plio
