/*
 * Checks the text-encoding helpers on escaped byte strings, comparing results byte for byte. The
 * helpers are a UTF-8 validity check, a Windows-1252 to UTF-8 conversion, a repair of text
 * converted twice, and a trim of a multi-byte character cut at either end. The last test also runs
 * each trimmed result through the validity check, so trimming must always leave valid UTF-8.
 */
#include "pbn/Encodage.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(Encodage, Utf8Validity)
{
    EXPECT_TRUE(Utf8Valide("Jos\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_TRUE(Utf8Valide(""));
    EXPECT_FALSE(Utf8Valide("Jos\xE9")); // Latin-1 é
    EXPECT_FALSE(Utf8Valide("\xC3")); // cut sequence
    EXPECT_FALSE(Utf8Valide("\xC0\xAF")); // overlong
    EXPECT_FALSE(Utf8Valide("\xED\xA0\x80")); // surrogate
}

TEST(Encodage, Windows1252ToUtf8)
{
    EXPECT_EQ(Windows1252VersUtf8("Jos\xE9 M\xFCller"), "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(Windows1252VersUtf8("\x80 \x9C \x92"), "\xE2\x82\xAC \xC5\x93 \xE2\x80\x99");
    // A byte with no character of its own in Windows-1252 still comes out as a two-byte sequence,
    // not dropped.
    EXPECT_EQ(Windows1252VersUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(Windows1252VersUtf8("plain"), "plain");
}

TEST(Encodage, TextEncodedTwiceComesBack)
{
    // "José" and "Œuvre’s" written as UTF-8, read as Windows-1252, written as UTF-8 again.
    EXPECT_EQ(RepareDoubleEncodage("Jos\xC3\x83\xC2\xA9"), "Jos\xC3\xA9");
    // The doubled input is made by the converter itself, so the repair must undo exactly one extra
    // Windows1252VersUtf8 pass.
    EXPECT_EQ(RepareDoubleEncodage(Windows1252VersUtf8("\xC5\x92uvre\xE2\x80\x99s")),
        "\xC5\x92uvre\xE2\x80\x99s");
    // Real text stays as it is.
    for (const char* texte : { "Jos\xC3\xA9", "plain",
             "\xE2\x82\xAC"
             "10",
             "Fran\xC3\xA7ois" })
        EXPECT_EQ(RepareDoubleEncodage(texte), texte);
}

TEST(Encodage, ACharacterCutAtEitherEndIsLeftOut)
{
    // Each pair is an input and its expected result. A leading continuation byte, or an unfinished
    // sequence at the end, is dropped; complete sequences of two to four bytes stay. Literals such
    // as "\x82\xAC" "10" are split so the hex escape cannot swallow the digits.
    const std::pair<std::string, std::string> cas[] = {
        { "Caf\xC3\xA9", "Caf\xC3\xA9" },
        { "Caf\xC3", "Caf" },
        { "\xA9 bar", " bar" },
        { "\x82\xAC"
          "10",
            "10" },
        { "\xE2\x82", "" },
        { "\xE2\x82\xAC", "\xE2\x82\xAC" },
        { "a\xF0\x9F\x82", "a" },
        { "a\xF0\x9F\x82\xA1", "a\xF0\x9F\x82\xA1" },
        { "", "" },
        { "plain", "plain" },
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(SansCaractereCoupe(texte), attendu) << texte;
        // The empty string produced when the whole input is one cut sequence must also count as
        // valid.
        EXPECT_TRUE(Utf8Valide(SansCaractereCoupe(texte))) << texte;
    }
}

} // namespace
} // namespace plio
