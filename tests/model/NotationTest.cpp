/*
 * Checks the card notation helpers in both languages: rank letters, accepted card keys, suit and
 * seat numbers, contract codes and doubling, contract and par texts, and column padding. Some
 * helpers switch on the word french and others on anglais, so each is run over four language words
 * to show which word triggers its special case and that any other word falls to the default.
 * NomContratFrancais reads the global Langue, which its test sets and then puts back to french.
 */
#include "model/Notation.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// Some functions test for "french", others for "anglais": "" and any other word must show it.
const char* const Langues[] = { "french", "anglais", "", "deutsch" };

TEST(LettreRang, FrenchOnlyForFrench)
{
    for (const char* langue : Langues) {
        // Rank 0 is the two and 12 the ace; only french swaps in X V D R where English has T J Q
        // K.
        const std::string attendu
            = std::string_view(langue) == "french" ? "23456789XVDRA" : "23456789TJQKA";
        std::string lettres;
        for (int rang = 0; rang <= 12; ++rang)
            lettres += LettreRang(rang, langue);
        EXPECT_EQ(lettres, attendu) << langue;
        // ValeurRang reads a letter of either alphabet, so each letter maps back to its rank in
        // every language.
        for (int rang = 0; rang <= 12; ++rang)
            EXPECT_EQ(ValeurRang(lettres[rang]), rang) << langue << rang;
    }
    // Ranks outside 0..12 give an empty string.
    EXPECT_EQ(LettreRang(13, "french"), "");
    EXPECT_EQ(LettreRang(-1, "anglais"), "");
}

TEST(ToucheCarteValide, HonoursOfTheLanguageInEitherCase)
{
    // Space, the digits 2 to 9 and the ace are accepted in every language, letters in either case.
    const std::string_view communes = " 23456789Aa";
    const std::string_view francaises = "RrDdVvXx";
    const std::string_view anglaises = "KkQqJjTt";
    for (const char* langue : Langues) {
        const bool francais = std::string_view(langue) == "french";
        for (char c : communes)
            EXPECT_TRUE(ToucheCarteValide(c, langue)) << langue << c;
        for (char c : francaises)
            EXPECT_EQ(ToucheCarteValide(c, langue), francais) << langue << c;
        for (char c : anglaises)
            EXPECT_EQ(ToucheCarteValide(c, langue), !francais) << langue << c;
        // The digits 0 and 1, punctuation, a tab and letters in neither alphabet are refused.
        for (char c : std::string_view("01.-Bb\t"))
            EXPECT_FALSE(ToucheCarteValide(c, langue)) << langue << c;
    }
}

TEST(NumeroCouleurEtJoueur, EnglishOnlyForAnglais)
{
    struct Cas {
        char lettre;
        int francais, anglais;
    };
    // Suits numbered 1 to 4 are T K C P in French and C D H S in English; a letter of the other
    // language or an unknown one gives 0, so C is 3 in French but 1 in English.
    const Cas couleurs[] = { { 'T', 1, 0 }, { 'K', 2, 0 }, { 'C', 3, 1 }, { 'P', 4, 0 },
        { 'D', 0, 2 }, { 'H', 0, 3 }, { 'S', 0, 4 }, { ' ', 0, 0 }, { 'N', 0, 0 } };
    // Seats are 1 South, 2 West, 3 North, 4 East; W counts only in English, O only in French, and
    // lower case is refused.
    const Cas joueurs[] = { { 'S', 1, 1 }, { 'O', 2, 0 }, { 'W', 0, 2 }, { 'N', 3, 3 },
        { 'E', 4, 4 }, { 'X', 0, 0 }, { ' ', 0, 0 }, { 's', 0, 0 } };
    for (const char* langue : Langues) {
        // Only anglais switches to English here, so the empty word and deutsch follow French.
        const bool anglais = std::string_view(langue) == "anglais";
        for (const Cas& c : couleurs)
            EXPECT_EQ(NumeroCouleur(c.lettre, langue), anglais ? c.anglais : c.francais)
                << langue << c.lettre;
        for (const Cas& c : joueurs)
            EXPECT_EQ(NumeroJoueur(c.lettre, langue), anglais ? c.anglais : c.francais)
                << langue << c.lettre;
    }
}

TEST(CodeContrat, LevelAndStrainOfTheFirstTwoCharacters)
{
    struct Cas {
        const char* texte;
        int francais, anglais;
    };
    // The code is 5 times the level minus 1, plus the strain read from the second character, with
    // strains 1..5 running from clubs to no trump. In French, S stands for no trump, so 3SA is
    // 10+5=15 there but 10+4=14 in English, where S means spades. An unknown strain adds 0, so 4K
    // in English gives 15; an empty text gives 0.
    const Cas cas[] = {
        { "3NT", 10, 15 },
        { "3SA", 15, 14 },
        { "7P", 34, 30 },
        { "1C", 3, 1 },
        { "7NTXX", 30, 35 },
        { "7SAXX", 35, 34 },
        { "1T", 1, 0 },
        { "4K", 17, 15 },
        { "4H", 15, 18 },
        { "2D", 5, 7 },
        { "9S", 5, 4 }, // a level that is no digit 1..7 counts as 1
        { "0P", 4, 0 },
        { "4Z", 15, 15 },
        { "4", 15, 15 },
        { "", 0, 0 },
        { "PA", 0, 0 },
    };
    for (const char* langue : Langues) {
        const bool anglais = std::string_view(langue) == "anglais";
        for (const Cas& c : cas)
            EXPECT_EQ(CodeContrat(c.texte, langue), anglais ? c.anglais : c.francais)
                << langue << " " << c.texte;
    }
}

TEST(DoublementContrat, FromTheEndOfTheText)
{
    // Counts X only at the end: 4XS gives 0, while X alone gives 1.
    const std::pair<const char*, int> cas[] = { { "4S", 0 }, { "4SX", 1 }, { "4SXX", 2 },
        { "3NTX", 1 }, { "3SAXX", 2 }, { "", 0 }, { "X", 1 }, { "PA", 0 }, { "4XS", 0 } };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(DoublementContrat(texte), attendu) << texte;
}

TEST(NomContratFrancais, ThreeCharactersWhateverTheLanguage)
{
    // Codes 1..35 give the level and then the French strain, right-aligned in three characters; 0
    // and 36 give an empty text.
    const std::pair<int, const char*> cas[]
        = { { 1, " 1T" }, { 2, " 1K" }, { 3, " 1C" }, { 4, " 1P" }, { 5, "1SA" }, { 6, " 2T" },
              { 19, " 4P" }, { 34, " 7P" }, { 35, "7SA" }, { 0, "" }, { 36, "" } };
    for (const char* langue : Langues) {
        // NomContratFrancais takes no language argument and reads the global Langue; it is set to
        // each word to show that the output never changes.
        Langue = langue;
        for (const auto& [code, attendu] : cas)
            EXPECT_EQ(NomContratFrancais(code), attendu) << code;
    }
    // Restores the global for the tests that follow in the same process.
    Langue = "french";
}

TEST(TexteContratPar, SeatAndStrainInFiveCharacters)
{
    struct Cas {
        int siege, strain;
        const char *francais, *anglais;
    };
    // Strain 0 shows like strain 5, no trump, and strains 1 to 4 run from clubs to spades, each
    // padded to two characters after the seat letter.
    const Cas cas[]
        = { { 2, 5, " O SA", " W NT" }, { 2, 0, " O SA", " W NT" }, { 1, 1, " S T ", " S C " },
              { 3, 2, " N K ", " N D " }, { 4, 3, " E C ", " E H " }, { 1, 4, " S P ", " S S " } };
    for (const char* langue : Langues) {
        const bool francais = std::string_view(langue) == "french";
        for (const Cas& c : cas)
            EXPECT_EQ(TexteContratPar(c.siege, c.strain, langue), francais ? c.francais : c.anglais)
                << langue << " " << c.siege << " " << c.strain;
    }
    // Seat 0 or strain 6 gives an empty text.
    EXPECT_EQ(TexteContratPar(0, 1, "french"), "");
    EXPECT_EQ(TexteContratPar(1, 6, "anglais"), "");
}

TEST(TextePar, SideAndDoubleDummyOutcome)
{
    struct Cas {
        int camp, contrat, siegeDesPlis, strain, plis;
        const char* attendu;
    };
    // CampPar 1..4 names one seat, 5 names North-South reading South's tricks, and 6 names
    // East-West reading West's. The tricks in Plis are compared with the level plus 6: code 21 is
    // 5 clubs and needs 11, so 9 tricks give -2; code 10 is 2NT and needs 8, so 9 give +1.
    const Cas cas[] = {
        { 1, 19, Sud, 4, 10, " par  S  =" }, // 4 spades by South, made
        { 2, 21, Ouest, 1, 9, " par  O -2" }, // 5 clubs by West, two down
        { 3, 15, Nord, 5, 9, " par  N  =" },
        { 4, 33, Est, 3, 12, " par  E -1" },
        { 5, 15, Sud, 5, 9, " par NS  =" }, // North-South: South's tricks
        { 6, 26, Ouest, 1, 6, " par EO -6" }, // East-West: West's tricks
        { 1, 10, Sud, 5, 9, " par  S +1" }, // made with a trick to spare: not shown as down
        { 0, 19, Sud, 4, 10, "" }, // not analysed
        { 21, 19, Sud, 4, 10, "" }, // both sides on one contract
        { 1, 0, Sud, 4, 10, "" },
        { 1, 36, Sud, 4, 10, "" },
    };
    for (const Cas& c : cas) {
        board donne;
        donne.CampPar = c.camp;
        donne.ContratPar = c.contrat;
        // Only the declaring seat's tricks in the contract's strain are set; the rest of the board
        // stays default-constructed.
        donne.Plis[c.siegeDesPlis][c.strain] = static_cast<std::uint8_t>(c.plis);
        EXPECT_EQ(TextePar(donne), c.attendu) << c.camp << " " << c.contrat;
    }
}

TEST(Aligne, PaddedColumns)
{
    // Aligne2 pads on the left to two characters and Aligne4 to four; longer values are kept
    // whole.
    const std::pair<int, const char*> nombres[]
        = { { 7, " 7" }, { 12, "12" }, { 9, " 9" }, { 10, "10" }, { 0, " 0" }, { 100, "100" } };
    for (const auto& [n, attendu] : nombres)
        EXPECT_EQ(Aligne2(n), attendu) << n;
    const std::pair<const char*, const char*> textes[] = { { "ab", "  ab" }, { "abc", " abc" },
        { "abcd", "abcd" }, { "", "    " }, { "abcde", "abcde" } };
    for (const auto& [texte, attendu] : textes)
        EXPECT_EQ(Aligne4(texte), attendu) << texte;
}

} // namespace
} // namespace plio
