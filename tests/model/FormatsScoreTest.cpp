/*
 * Pins the text forms of scores: percentages truncated to two decimals with a decimal comma, whole
 * percentages typed by a director, the file form of one-digit percentages, rounding back to a
 * whole percent, and one-decimal gaps and losses. Each case table maps an input to the exact
 * string expected, and the input is streamed into the failure message to name the failing case.
 */
#include "model/Score.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// Truncation, not rounding: 7.125 gives 07,12 and 99.999 gives 99,99. Values below 10 get a
// leading zero, except 0 itself, which gives 0,00. The doubles for 0.29, 0.57, 4.35 and 1.15 lie
// just below their decimal value, yet the expected text keeps the decimal digits.
TEST(FormatPourcent, TruncatedTwoDecimals)
{
    const std::pair<double, const char*> cas[] = {
        { 0, "0,00" },
        { 100, "100,00" },
        { 56.25, "56,25" },
        { 5.5, "05,50" },
        { 7.125, "07,12" },
        { 0.5, "00,50" },
        { 0.05, "00,05" },
        { 0.29, "00,29" },
        { 0.57, "00,57" },
        { 200.0 / 3, "66,66" },
        { 100.0 / 3, "33,33" },
        { 99.999, "99,99" },
        { 10, "10,00" },
        { 4.35, "04,35" },
        { 1.15, "01,15" },
    };
    for (const auto& [x, attendu] : cas)
        EXPECT_EQ(FormatPourcent(x), attendu) << x;
}

// A fraction is shown as its percentage: 1/7 is 14.2857, shown as 14,28.
TEST(FormatFraction, TruncatedPercentOfAFraction)
{
    const std::pair<double, const char*> cas[] = {
        { 0, "0,00" },
        { 1, "100,00" },
        { 1.0 / 3, "33,33" },
        { 2.0 / 3, "66,66" },
        { 2.5 / 3, "83,33" },
        { 0.5 / 3, "16,66" },
        { 0.5, "50,00" },
        { 0.0029, "00,29" },
        { 0.07125, "07,12" },
        { 0.5625, "56,25" },
        { 1.0 / 7, "14,28" },
        { 6.0 / 7, "85,71" },
        { 0.58, "58,00" },
    };
    for (const auto& [f, attendu] : cas)
        EXPECT_EQ(FormatFraction(f), attendu) << f;
}

// Typed whole numbers are clamped to 0..100, and text that is not a number gives 00,00; 1 to 9 get
// a leading space instead of a zero, while 0 gives 00,00.
TEST(FormatPourcentEntier, TypedWholePercentages)
{
    const std::pair<const char*, const char*> cas[] = {
        { "100", "100,00" },
        { "99", "99,00" },
        { "10", "10,00" },
        { "9", " 9,00" },
        { "1", " 1,00" },
        { "0", "00,00" },
        { "-5", "00,00" },
        { "150", "100,00" },
        { "abc", "00,00" },
        { "", "00,00" },
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(FormatPourcentEntier(texte), attendu) << texte;
}

// A single leading space or underscore before a digit becomes 0; any other text passes through, as
// the cases with a blank alone or _x show.
TEST(PourcentDuFichier, OneDigitPercentagesGetALeadingZero)
{
    const std::pair<const char*, const char*> cas[] = {
        { " 5,00", "05,00" },
        { "_5,00", "05,00" },
        { " 9,00", "09,00" },
        { "05,00", "05,00" },
        { "0,00", "0,00" },
        { "00,00", "00,00" },
        { "100,00", "100,00" },
        { "56,25", "56,25" },
        { "", "" },
        { " ", " " },
        { "_x", "_x" },
        { "-5", "-5" },
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(PourcentDuFichier(texte), attendu) << texte;
    // Whatever the director typed, the file form reads as the same number.
    for (int n = 0; n <= 100; ++n) {
        const std::string fichier = PourcentDuFichier(FormatPourcentEntier(std::to_string(n)));
        // A blank or underscore left in the file form would break the round trip.
        EXPECT_EQ(fichier.find_first_of(" _"), std::string::npos) << n;
        EXPECT_EQ(ArrondiPourcent(fichier), std::to_string(n));
    }
}

// Exact halves go to the even neighbour: 50,50 gives 50 and 51,50 gives 52. Values above 100,50,
// negatives, and texts that are not a plain decimal with one separator give 0; a point also works
// as the separator, 12.6 giving 13.
TEST(ArrondiPourcent, NearestWholePercentHalvesToEven)
{
    const std::pair<const char*, const char*> cas[] = {
        { "100,00", "100" },
        { "100", "100" },
        { "0,00", "0" },
        { "0", "0" },
        { "33,33", "33" },
        { "66,66", "67" },
        { "50,50", "50" },
        { "51,50", "52" },
        { "0,50", "0" },
        { " 7,00", "7" },
        { "99,50", "100" },
        { "100,50", "100" },
        { "100,51", "0" },
        { "-3,00", "0" },
        { "abc", "0" },
        { "", "0" },
        { "12.6", "13" },
        { "1e3", "0" },
        { "inf", "0" },
        { "5,5,5", "0" },
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(ArrondiPourcent(texte), attendu) << texte;
}

// Mode 1 gives one truncated decimal and a percent sign, and a tiny negative such as -0.04 prints
// as 0,0% with no sign; mode 2 truncates toward zero to a whole number, -3.9 giving -3.
TEST(FormatEcart, OneDecimalPercentOrWholeNumber)
{
    const std::pair<double, const char*> premier[] = {
        { 56.78, "56,7%" },
        { 0.3, "0,3%" },
        { 0, "0,0%" },
        { -0.3, "-0,3%" },
        { -5.6, "-5,6%" },
        { -12.34, "-12,3%" },
        { 100, "100,0%" },
        { 0.7, "0,7%" },
        { 1.1, "1,1%" },
        { -0.04, "0,0%" },
    };
    for (const auto& [x, attendu] : premier)
        EXPECT_EQ(FormatEcart(1, x), attendu) << x;
    EXPECT_EQ(FormatEcart(2, 56.78), "56");
    EXPECT_EQ(FormatEcart(2, -3.9), "-3");
}

// A loss carries a minus sign, even 0.05 giving -0,0%, while exactly 0 or a negative value gives
// 0,0%; from 10 up, mode 1 drops the decimal, 12.7 giving -12%, and mode 2 adds the minus even for
// 0.
TEST(FormatPerte, NegativeWithDecimalComma)
{
    const std::pair<double, const char*> premier[] = {
        { 0, "0,0%" },
        { 0.35, "-0,3%" },
        { 0.05, "-0,0%" },
        { 1, "-1,0%" },
        { 2.35, "-2,3%" },
        { 9.99, "-9,9%" },
        { 10, "-10%" },
        { 12.7, "-12%" },
        { 0.7, "-0,7%" },
        { -0.0001, "0,0%" },
    };
    for (const auto& [x, attendu] : premier)
        EXPECT_EQ(FormatPerte(1, x), attendu) << x;
    EXPECT_EQ(FormatPerte(2, 12.7), "-12");
    EXPECT_EQ(FormatPerte(2, 0), "-0");
}

} // namespace
} // namespace plio
