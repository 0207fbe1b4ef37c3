/*
 * Table-driven tests of the scoresheet field validators: contract, declarer, lead, result against
 * the contract, integer text within bounds, and the dash-only lines of passed-out or adjusted
 * boards. Each case pairs an input with the answer expected.
 */
#include "pbn/Validateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plio {
namespace {

using Cas = std::vector<std::pair<std::string, bool>>;

TEST(Validateurs, ContratValideAcceptsTheFileNamesOnly)
{
    // Accepted contracts have a level of 1 to 7, then C, D, H, S or NT in uppercase, then optional
    // X or XX. French forms such as 4P or 3SA are refused, as are pass codes, a trailing space and
    // lowercase.
    const Cas cas { { "1C", true }, { "1NT", true }, { "7NT", true }, { "4SX", true },
        { "3NTXX", true }, { "6CXX", true }, { "8C", false }, { "0S", false }, { "4", false },
        { "4N", false }, { "4SXXX", false }, { "4P", false }, { "3SA", false }, { "PA", false },
        { "A", false }, { "", false }, { "4S ", false }, { "4s", false } };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(ContratValide(texte), attendu) << texte;
}

TEST(Validateurs, DeclarantEntame)
{
    // Any single seat letter is accepted, with O alongside W; two letters or a dash are refused.
    for (const auto& [texte, attendu] : Cas { { "S", true }, { "O", true }, { "W", true },
             { "N", true }, { "E", true }, { "", false }, { "NS", false }, { "-", false } })
        EXPECT_EQ(DeclarantValide(texte), attendu) << texte;
    // A lead is exactly two characters, a rank then a suit letter; one or three characters, or AX,
    // are refused.
    for (const auto& [texte, attendu] : Cas { { "KH", true }, { "XP", true }, { "2T", true },
             { "AD", true }, { "AS", true }, { "AC", true }, { "AK", true }, { "AX", false },
             { "A", false }, { "AHS", false }, { "-", false }, { "", false } })
        EXPECT_EQ(EntameValide(texte), attendu) << texte;
}

TEST(Validateurs, ResultatValideIsWhatTheContractAllows)
{
    struct Cas {
        const char* contrat;
        const char* resultat;
        bool valide;
    };
    // Taking the tricks bid as the level plus 6, 4S bids 10 tricks. It allows up to +3, since 10 +
    // 3 = 13, and up to -10. A bare number counts as overtricks. 1NT allows 6 overtricks and 7
    // down, and 6CX allows only +1. Signs cannot be doubled, numbers cannot have leading zeros,
    // and text must not have spaces around it or follow "=".
    const Cas cas[] = {
        { "4S", "=", true },
        { "4S", "+3", true },
        { "4S", "3", true },
        { "4S", "0", true },
        { "4S", "-10", true },
        { "4S", "+4", false },
        { "4S", "4", false },
        { "4S", "-11", false },
        { "4H", "=5", false },
        { "4H", "==", false },
        { "4H", "= ", false },
        { "4S", "+", false },
        { "4S", "-", false },
        { "4S", "", false },
        { "4S", "+-3", false },
        { "4S", " 3", false },
        { "4S", "x", false },
        { "4S", "+003", false },
        { "1NT", "6", true },
        { "1NT", "7", false },
        { "1NT", "-7", true },
        { "1NT", "-8", false },
        { "7NTXX", "-13", true },
        { "7NT", "+1", false },
        { "6CX", "+1", true },
        { "6CX", "+2", false },
        { "3NT", "+5", false },
        // A contract that gives no level allows what any level could.
        { "", "-6", true },
        { "", "-7", false },
        { "PA", "+7", true },
    };
    for (const auto& [contrat, resultat, valide] : cas)
        EXPECT_EQ(ResultatValide(contrat, resultat), valide) << contrat << " " << resultat;
}

// Both bounds are excluded, spaces around the number are allowed but not inside it, and a value
// too large for an integer is refused.
TEST(Validateurs, EntreBornesIsStrictAndWholeText)
{
    EXPECT_TRUE(EntreBornes("1", 0, 1000));
    EXPECT_TRUE(EntreBornes("999", 0, 1000));
    EXPECT_FALSE(EntreBornes("0", 0, 1000));
    EXPECT_FALSE(EntreBornes("1000", 0, 1000));
    EXPECT_TRUE(EntreBornes("-7600", -7601, 7601));
    EXPECT_FALSE(EntreBornes("7601", -7601, 7601));
    EXPECT_FALSE(EntreBornes("12a", 0, 1000));
    EXPECT_TRUE(EntreBornes(" 12 ", 0, 1000));
    EXPECT_FALSE(EntreBornes("1 2", 0, 1000));
    EXPECT_FALSE(EntreBornes("99999999999999999999999", 0, 1000));
}

// Only a contract of PA or A with every other field a dash counts as a line without play.
TEST(Validateurs, PassedOutAndAdjustedLinesHaveOnlyDashes)
{
    EXPECT_TRUE(FeuilleSansJeu("PA", "-", "-", "-"));
    EXPECT_TRUE(FeuilleSansJeu("A", "-", "-", "-"));
    EXPECT_FALSE(FeuilleSansJeu("PA", "N", "-", "-"));
    EXPECT_FALSE(FeuilleSansJeu("A", "-", "=", "-"));
    EXPECT_FALSE(FeuilleSansJeu("4S", "-", "-", "-"));
}

} // namespace
} // namespace plio
