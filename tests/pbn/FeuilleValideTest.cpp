/*
 * Tests ChampInvalide and FeuilleValide. ChampInvalide gives the number of a sheet's first invalid
 * field, or nothing when the sheet is valid. FeuilleValide must be true exactly when ChampInvalide
 * gives nothing. Each case starts from a fresh valid competition built by CompetitionDeTest,
 * changes a single sheet, and checks the field reported for it. A last test derives the file state
 * through EtatDeFichier(DrapeauxCompetition(c)), in which one bad deal is enough to lower the
 * state of the whole competition.
 */
#include "pbn/FeuilleValide.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

#include <functional>

namespace plio {
namespace {

// One table row: a label for failure messages, a change applied to sheet 1 of deal 1, and the
// field expected.
struct CasFeuille {
    const char* quoi;
    std::function<void(ResultsSheet&)> change;
    std::optional<int> champ; // first invalid field expected, nothing when valid
};

TEST(FeuilleValide, FirstInvalidFieldOfAPairsSheet)
{
    // For a pairs sheet the cases number the fields in this order: NS pair, EW pair, contract,
    // declarer, result, NS score, EW score, NS percentage, EW percentage, lead. Contracts are in
    // English notation, so "4P" fails at field 3. A percentage may use a comma or a point, but 101
    // is out of range.
    const CasFeuille cas[] = {
        { "valid", [](ResultsSheet&) {}, std::nullopt },
        { "pair 0", [](ResultsSheet& f) { f.PaireNS = 0; }, 1 },
        { "pair 1000", [](ResultsSheet& f) { f.PaireEO = 1000; }, 2 },
        { "French contract", [](ResultsSheet& f) { f.Contrat = "4P"; }, 3 },
        { "empty declarer", [](ResultsSheet& f) { f.Declarant = ""; }, 4 },
        { "result", [](ResultsSheet& f) { f.Resultat = "-14"; }, 5 },
        { "score", [](ResultsSheet& f) { f.ScoreNS = 7601; }, 6 },
        { "score EW", [](ResultsSheet& f) { f.ScoreEO = -7601; }, 7 },
        { "percentage text", [](ResultsSheet& f) { f.PourcentNS = "abc"; }, 8 },
        { "percentage 101", [](ResultsSheet& f) { f.PourcentEO = "101,00"; }, 9 },
        { "percentage with a point", [](ResultsSheet& f) { f.PourcentEO = "33.33"; },
            std::nullopt },
        { "lead", [](ResultsSheet& f) { f.Entame = "K"; }, 10 },
        { "passed out",
            [](ResultsSheet& f) {
                f.Contrat = "PA";
                f.Declarant = f.Resultat = f.Entame = "-";
                // The fixture's sheet 1 is 4S made by North, so it carries a nonzero NS score. A
                // passed-out line needs that score cleared, which the next case leaves undone to
                // get field 6.
                f.ScoreNS = 0;
            },
            std::nullopt },
        { "passed out with a score",
            [](ResultsSheet& f) {
                f.Contrat = "PA";
                f.Declarant = f.Resultat = f.Entame = "-";
            },
            6 },
        { "adjusted",
            [](ResultsSheet& f) {
                f.Contrat = "A";
                f.Declarant = f.Resultat = f.Entame = "-";
                f.ScoreNS = 0;
                f.PourcentNS = "60,00";
                // An adjusted line is valid only with percentages of its own, since no play gives
                // it points.
                f.PourcentEO = "40,00";
            },
            std::nullopt },
        { "adjusted without percentages",
            [](ResultsSheet& f) {
                f.Contrat = "A";
                f.Declarant = f.Resultat = f.Entame = "-";
                f.ScoreNS = 0;
                // Emptying the NS percentage of an adjusted line is reported at field 8.
                f.PourcentNS = "";
            },
            8 },
        { "passed out with a declarer",
            [](ResultsSheet& f) {
                f.Contrat = "PA";
                // A declarer on a passed-out line is charged to the contract, field 3, not to the
                // declarer field.
                f.Declarant = "N";
                f.Resultat = f.Entame = "-";
                f.ScoreNS = 0;
            },
            3 },
    };
    for (const auto& c : cas) {
        // A new two-table competition for each case, so no change carries over to the next case.
        Competition competition = test::CompetitionDeTest("TPP", 2, 1);
        c.change(competition.Donnes[1].Feuilles[1]);
        EXPECT_EQ(ChampInvalide(competition.Donnes[1], 1, "TPP"), c.champ) << c.quoi;
        // !c.champ is true when no invalid field is expected.
        EXPECT_EQ(FeuilleValide(competition.Donnes[1], 1, "TPP"), !c.champ) << c.quoi;
    }
}

TEST(FeuilleValide, PairNumbersMustDifferFromEarlierSheets)
{
    Competition c = test::CompetitionDeTest("TPP", 3, 1);
    board& d = c.Donnes[1];
    // Pair numbers are checked only against earlier sheets: sheet 1 stays valid while sheet 3,
    // which repeats its NS pair, is flagged.
    d.Feuilles[3].PaireNS = d.Feuilles[1].PaireNS;
    EXPECT_TRUE(FeuilleValide(d, 1, "TPP"));
    EXPECT_EQ(ChampInvalide(d, 3, "TPP"), 1);
    // The NS pair is put back to sheet 3's own number first, so that only the repeated EW pair is
    // reported.
    d.Feuilles[3].PaireNS = 3;
    d.Feuilles[3].PaireEO = d.Feuilles[2].PaireEO;
    EXPECT_EQ(ChampInvalide(d, 3, "TPP"), 2);
}

TEST(FeuilleValide, TeamMatchAsksForAnIntegerInPlaceOfThePercentages)
{
    Competition c = test::CompetitionDeTest("MPQ", 2, 1);
    ResultsSheet& f = c.Donnes[1].Feuilles[1];
    EXPECT_TRUE(FeuilleValide(c.Donnes[1], 1, "MPQ"));
    // In a match the eighth field holds a signed integer of IMPs, so "-12" passes.
    f.PourcentNS = "-12";
    EXPECT_TRUE(FeuilleValide(c.Donnes[1], 1, "MPQ"));
    f.PourcentNS = ""; // entered sheets: the match result lives in ResultatIMP
    EXPECT_TRUE(FeuilleValide(c.Donnes[1], 1, "MPQ"));
    // A percentage with a comma is no integer and fails at field 8.
    f.PourcentNS = "50,00";
    EXPECT_EQ(ChampInvalide(c.Donnes[1], 1, "MPQ"), 8);
    f.PourcentNS = "3";
    // With a valid integer in place, an empty lead is reported as field 9 in a match.
    f.Entame = "";
    EXPECT_EQ(ChampInvalide(c.Donnes[1], 1, "MPQ"), 9);
    // The same sheet judged as a pairs sheet lacks its percentages.
    f.Entame = "KH";
    // CompetitionDeTest fills only PourcentNS for a match, so as a pairs sheet the EW percentage
    // fails before the lead is reached.
    EXPECT_EQ(ChampInvalide(c.Donnes[1], 1, "TPP"), 9);
}

TEST(FeuilleValide, FileStateOfACompetition)
{
    Competition c = test::CompetitionDeTest("TPP", 2, 3);
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(c)), TEtatFichier::DonnesFeuilles);
    // One nonzero trick count per deal is enough to count that deal as analysed.
    for (int b = 1; b <= 3; ++b)
        c.Donnes[static_cast<std::size_t>(b)].Plis[1][5] = 9;
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(c)), TEtatFichier::DonnesFeuillesAnalysees);
    // Every deal counts, not only the last one.
    c.Donnes[1].Feuilles[2].Contrat = "";
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(c)), TEtatFichier::DonnesAnalysees);
    // Clearing the trick table of one deal removes the analysed mark for the whole competition.
    c.Donnes[2].Plis = {};
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(c)), TEtatFichier::Donnes);
    // Dropping one character from the deal line makes that deal incomplete, which outweighs every
    // other flag.
    c.Donnes[1].LigneDonne.pop_back();
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(c)), TEtatFichier::Incomplet);

    Competition sansFeuilles = test::CompetitionDeTest("TPP", 0, 2);
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(sansFeuilles)), TEtatFichier::Donnes);
    // A competition with no deals at all is incomplete.
    EXPECT_EQ(EtatDeFichier(DrapeauxCompetition(Competition {})), TEtatFichier::Incomplet);
}

} // namespace
} // namespace plio
