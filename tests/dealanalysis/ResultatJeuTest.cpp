// The texts of a contract in play and its result lines.
#include "dealanalysis/ResultatJeu.h"
#include "model/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(ResultatJeu, TheResultLinesOfMadeAndDefeatedContracts)
{
    // Each case gives the tricks made, the contract code, the declarer, the play vulnerability
    // word, the language, and three lines: tricks against the contract, the score undoubled, and
    // the score doubled.
    const struct {
        int plis, code, declarant;
        const char* vulnerabilite;
        const char* langue;
        std::vector<std::string> lignes;
    } cas[] = {
        { 11, 19, Nord, "Personne", "french",
            { "11 Levées réalisées 1 de mieux", "450 points pour Nord-Sud NV",
                "690 points pour Nord-Sud NV Contrés" } },
        { 10, 19, Sud, "NS", "french",
            { "10 Levées réalisées  Juste fait", "620 points pour Nord-Sud V",
                "790 points pour Nord-Sud V Contrés" } },
        { 7, 15, Est, "Tous", "french",
            { "7 Levées réalisées 2 de chute", "200 points pour Nord-Sud (E-O V)",
                "500 points pour Nord-Sud (E-O V Contrés)" } },
        { 1, 35, Ouest, "NS", "french",
            { "1 Levée réalisée 12 de chute", "600 points pour Nord-Sud (E-O NV)",
                "3200 points pour Nord-Sud (E-O NV Contrés)" } },
        { 8, 10, Sud, "EO", "anglais",
            { "8 Tricks made  Just made", "120 points for North-South NV",
                "490 points for North-South NV Doubled" } },
        { 6, 13, Nord, "Tous", "anglais",
            { "6 Tricks made 3 down", "300 points for East-West (N-S V)",
                "800 points for East-West (N-S V Doubled)" } },
    };
    // For example, 3NT (15) by East with 7 tricks is 2 down, vulnerable: 200 to North-South, or
    // 500 doubled (200 + 300); the defeated side's vulnerability goes in parentheses.
    for (const auto& c : cas)
        EXPECT_EQ(AfficheResultat(c.plis, c.code, c.declarant, c.vulnerabilite, c.langue), c.lignes)
            << c.plis << " tricks, contract " << c.code;
}

TEST(ResultatJeu, TheVulnerabilityOfPlayFromTheDealsWord)
{
    const struct {
        const char* mot;
        const char* jeu;
    } cas[] = { { "None", "Personne" }, { "No", "Personne" }, { "Love", "Personne" },
        { " - ", "Personne" }, { "-", "Personne" }, { "Tous", "Tous" }, { "All", "Tous" },
        { "Both", "Tous" }, { "Bo", "Tous" }, { "NS", "NS" }, { "EO", "EO" }, { "EW", "EO" },
        { "??", "Personne" } };
    // The deal's word becomes one of four play words, "EW" becomes "EO", and any word not
    // recognised gives "Personne".
    for (const auto& c : cas)
        EXPECT_EQ(VulnerabiliteJeu(c.mot), c.jeu) << c.mot;
    // The declarer counts as vulnerable under "Tous" or under its own side's word.
    EXPECT_TRUE(DeclarantVulnerable("Tous", Est));
    EXPECT_TRUE(DeclarantVulnerable("NS", Sud));
    EXPECT_FALSE(DeclarantVulnerable("NS", Ouest));
    EXPECT_TRUE(DeclarantVulnerable("EO", Ouest));
    EXPECT_FALSE(DeclarantVulnerable("Personne", Nord));
}

TEST(ResultatJeu, ValidationAndForecastTexts)
{
    // Code 19 = 5 × 3 + 4 is four spades; the suit letters follow the language.
    EXPECT_EQ(TexteContratValide(19, Sud, "french"), "Contrat validé : 4P par Sud");
    EXPECT_EQ(TexteContratValide(15, Ouest, "french"), "Contrat validé : 3SA par Ouest");
    EXPECT_EQ(TexteContratValide(15, Ouest, "anglais"), "Contract validated : 3NT by West");
    EXPECT_EQ(TexteContratValide(2, Est, "anglais"), "Contract validated : 1K by East");
    EXPECT_EQ(TexteLevees(Sud, 10, "french"), "Nord-Sud feront 10 levées");
    EXPECT_EQ(TexteLevees(Est, 1, "french"), "Est-Ouest feront 1 levée");
    // The side of the seat is named, and in English zero takes the singular "trick".
    EXPECT_EQ(TexteLevees(Ouest, 0, "anglais"), "East-West will make 0 trick");
    EXPECT_EQ(TexteLevees(Nord, 2, "anglais"), "North-South will make 2 tricks");
}

} // namespace
} // namespace plio
