/*
 * Tests the readers of single result values: contracts, declarers, tricks, leads, scores, adjusted
 * marks, sit-outs and pair names. Most tests run a table of inputs through one function. Each
 * assertion carries the input text, so a failure names its case.
 */
#include "exchange/ValeursResultats.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(ValeursResultats, Contracts)
{
    using G = ContratLu::Genre;
    // Each case gives the text read, the kind expected, and the normalized contract, which is
    // empty when nothing was played.
    const struct {
        const char* texte;
        G genre;
        const char* contrat;
    } cas[] = { { "4S", G::Joue, "4S" }, { "3N", G::Joue, "3NT" }, { "3nt", G::Joue, "3NT" },
        { "2Cx", G::Joue, "2CX" }, { "6HXX", G::Joue, "6HXX" }, { "1NX", G::Joue, "1NTX" },
        { " 7 NT ", G::Joue, "7NT" }, { "Pass", G::Passe, "" }, { "AP", G::Passe, "" },
        { "P", G::Passe, "" }, { "-", G::Aucun, "" }, { "", G::Aucun, "" },
        { "8S", G::Illisible, "" }, { "4Q", G::Illisible, "" }, { "4SXXX", G::Illisible, "" },
        { "NT", G::Illisible, "" } };
    for (const auto& c : cas) {
        // "N" becomes "NT", lower case and inner blanks are accepted, and doubles are kept as X or
        // XX. A level above 7, an unknown strain, three X, or a missing level is Illisible.
        const ContratLu lu = LitContrat(c.texte);
        EXPECT_EQ(lu.genre, c.genre) << c.texte;
        EXPECT_EQ(lu.texte, c.contrat) << c.texte;
    }
}

TEST(ValeursResultats, DeclarersResultsAndLeads)
{
    // LitDeclarant returns one upper-case seat and drops a leading "^", so "^w" gives "W". Both
    // "-" and a two-seat text give empty.
    EXPECT_EQ(LitDeclarant("N"), "N");
    EXPECT_EQ(LitDeclarant("^w"), "W");
    EXPECT_EQ(LitDeclarant("-"), "");
    EXPECT_EQ(LitDeclarant("NS"), "");

    // Tricks, or a result relative to a four-level contract.
    const struct {
        const char* texte;
        std::optional<int> plis;
    } resultats[] = { { "10", 10 }, { "0", 0 }, { "13", 13 }, { "=", 10 }, { "+2", 12 },
        { "-3", 7 }, { "+4", std::nullopt }, { "14", std::nullopt }, { "-", std::nullopt },
        { "x", std::nullopt }, { "", std::nullopt } };
    // Against a four-level contract, "=" is 6+4 = 10 tricks, "+2" is 12 and "-3" is 7. "+4" would
    // be 14, and "14" is above 13, so both are refused.
    for (const auto& r : resultats)
        EXPECT_EQ(LitPlis(r.texte, 4), r.plis) << r.texte;
    // TexteResultat works the other way: 0 tricks on a seven-level contract is 13 down (6+7).
    EXPECT_EQ(TexteResultat(10, 4), "=");
    EXPECT_EQ(TexteResultat(12, 4), "+2");
    EXPECT_EQ(TexteResultat(0, 7), "-13");

    // LitEntame gives the rank then the suit, from either input order and in any case, with "10"
    // or "X" written T. A suit alone or "-" gives empty.
    for (const auto& [texte, entame] : { std::pair { "SQ", "QS" }, { "C10", "TC" }, { "h2", "2H" },
             { "QS", "QS" }, { "DK", "KD" }, { "-", "" }, { "S", "" }, { "XS", "TS" } })
        EXPECT_EQ(LitEntame(texte), entame) << texte;
}

TEST(ValeursResultats, ScoresMarksAndSitOuts)
{
    // LitScore trims blanks and reads a signed integer; "-" and a mark such as "A+" are no score.
    EXPECT_EQ(LitScore("140"), 140);
    EXPECT_EQ(LitScore(" -50 "), -50);
    EXPECT_EQ(LitScore("-"), std::nullopt);
    EXPECT_EQ(LitScore("A+"), std::nullopt);

    // A+ is 60, A and A= are 50, A- is 40, and AVG can be spelled out in any case. A percent can
    // come with or without "%" and a leading A. A plain score, "-", more than 100 % or "Bye" gives
    // nothing.
    const struct {
        const char* texte;
        std::optional<double> pourcent;
    } marques[] = { { "A+", 60 }, { "A=", 50 }, { "A", 50 }, { "A-", 40 }, { "AVG+", 60 },
        { "avg-", 40 }, { "55%", 55 }, { "A57.5", 57.5 }, { "A45%", 45 }, { "140", std::nullopt },
        { "-", std::nullopt }, { "120%", std::nullopt }, { "Bye", std::nullopt } };
    for (const auto& m : marques)
        EXPECT_EQ(PourcentageAjuste(m.texte), m.pourcent) << m.texte;

    // "Bye" and "sit-out" mark an absent pair, "-" does not.
    EXPECT_TRUE(EstAbsence("Bye"));
    EXPECT_TRUE(EstAbsence("sit-out"));
    EXPECT_FALSE(EstAbsence("-"));
}

TEST(ValeursResultats, PairNamesAreSplitAtTheirSeparator)
{
    // Names split at " - ", " & ", " / " or " and ". A hyphen inside a name, as in Jean-Paul or
    // Para-2, does not split, and a single name leaves joueur2 empty after trimming.
    const struct {
        const char* texte;
        const char* premier;
        const char* second;
    } cas[] = { { "Anne Marie Durand - Luc Roux", "Anne Marie Durand", "Luc Roux" },
        { "Jean-Paul Roux & Eve Noir", "Jean-Paul Roux", "Eve Noir" }, { "Ann / Bo", "Ann", "Bo" },
        { "Smith and Jones", "Smith", "Jones" }, { "  Para-2 ", "Para-2", "" } };
    for (const auto& c : cas) {
        const NomsDePaire noms = SepareNoms(c.texte);
        EXPECT_EQ(noms.joueur1, c.premier) << c.texte;
        EXPECT_EQ(noms.joueur2, c.second) << c.texte;
    }
}

} // namespace
} // namespace plio
