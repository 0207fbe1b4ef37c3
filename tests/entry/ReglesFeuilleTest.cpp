// The cell rules of the result sheet, in both languages.
#include "entry/ReglesFeuille.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(ReglesFeuille, Contracts)
{
    // Each text carries its verdict in French and in English: levels run only 1 to 7, doubling
    // stops at XX, "A" and "PA" pass in both languages, and an empty text or a bare level fails.
    const struct {
        const char* texte;
        bool francais, anglais;
    } cas[] = { { "4S", true, true }, { "3NT", false, true }, { "3NTX", false, true },
        { "6CXX", true, true }, { "4P", true, false }, { "3SA", true, true },
        { "3SAX", true, true }, { "6TXX", true, false }, { "4D", false, true },
        { "8S", false, false }, { "4E", false, false }, { "4SY", false, false },
        { "4SXXXX", false, false }, { "A", true, true }, { "PA", true, true }, { "", false, false },
        { "4", false, false }, { "4SAY", false, false } };
    for (const auto& c : cas) {
        EXPECT_EQ(RegleContrat(c.texte, "french"), c.francais) << c.texte;
        EXPECT_EQ(RegleContrat(c.texte, "anglais"), c.anglais) << c.texte;
    }
}

TEST(ReglesFeuille, TheWholeSheetTestReadsTheInterfaceNamesInTheFileNotation)
{
    // The language picks the notation: "3SAX" and "4P" pass in French, while "4P" fails in
    // English.
    EXPECT_TRUE(ContratValideDansLaLangue("3SAX", "french"));
    EXPECT_TRUE(ContratValideDansLaLangue("4P", "french"));
    EXPECT_TRUE(ContratValideDansLaLangue("3NTX", "anglais"));
    EXPECT_TRUE(ContratValideDansLaLangue("PA", "anglais"));
    EXPECT_FALSE(ContratValideDansLaLangue("4P", "anglais"));
    EXPECT_FALSE(ContratValideDansLaLangue("8T", "french"));
}

TEST(ReglesFeuille, DeclarersAndResults)
{
    // "O" is a declarer only in French and "W" in English; a passed-out "PA" takes anything, while
    // an adjusted "A" takes nothing.
    EXPECT_TRUE(RegleDeclarant("O", "4P", "french"));
    EXPECT_FALSE(RegleDeclarant("O", "4S", "anglais"));
    EXPECT_TRUE(RegleDeclarant("W", "4S", "anglais"));
    EXPECT_TRUE(RegleDeclarant("xyz", "PA", "anglais"));
    EXPECT_FALSE(RegleDeclarant("-", "A", "anglais")); // an adjusted score has no exemption

    // A sign with a number, a bare number read as overtricks, or "=" is accepted; the tricks never
    // pass 13 and a contract goes down at most its level plus 6 (1NT -7, 4S -10, 7NT -13), so 4S
    // allows +3 and 1NT allows "6".
    const struct {
        const char* resultat;
        const char* contrat;
        bool accepte;
    } cas[] = { { "=", "4S", true }, { "+3", "4S", true }, { "3", "4S", true },
        { "-10", "4S", true }, { "+4", "4S", false }, { "-11", "4S", false }, { "+", "4S", false },
        { "6", "1NT", true }, { "7", "1NT", false }, { "-7", "1NT", true }, { "-8", "1NT", false },
        { "0", "7NT", true }, { "+1", "7NT", false }, { "-13", "7NT", true }, { "", "4S", false },
        { "=1", "4S", false }, { "+10", "1C", false }, { "anything", "PA", true } };
    for (const auto& c : cas)
        EXPECT_EQ(RegleResultat(c.resultat, c.contrat), c.accepte)
            << c.contrat << " " << c.resultat;
}

TEST(ReglesFeuille, LeadsAreRefusedWhenAnotherSeatThanTheLeaderHoldsTheCard)
{
    board donne;
    donne.LigneDonne = test::LigneDonneDeTest(3);
    ASSERT_TRUE(LitDonne(donne));
    // South declares: West leads.
    int detenteur = 0;
    for (int siege = 1; siege <= 4; ++siege)
        if (donne.Cartes[siege][4][12]) detenteur = siege;
    EXPECT_EQ(RegleEntame("AS", "4H", "S", donne, "anglais"), detenteur == Ouest);
    EXPECT_EQ(RegleEntame("AP", "4C", "S", donne, "french"), detenteur == Ouest);
    // The declarer is the one whose left-hand opponent, the leader, holds the ace: South holds it
    // when East declares, West when South declares, and so on.
    const char* declarantPourQueLeDetenteurEntame = detenteur == Sud ? "E"
        : detenteur == Ouest                                         ? "S"
        : detenteur == Nord                                          ? "W"
                                                                     : "N";
    EXPECT_TRUE(RegleEntame("AS", "4H", declarantPourQueLeDetenteurEntame, donne, "anglais"));

    const board mainsVides;
    // A board with no cards makes any well-formed lead pass, so only the form counts: rank then
    // suit, "T" is not a French rank while "X" is.
    EXPECT_TRUE(RegleEntame("AS", "4H", "S", mainsVides, "anglais")); // nobody holds it yet
    EXPECT_FALSE(RegleEntame("SA", "4H", "S", mainsVides, "anglais"));
    EXPECT_FALSE(RegleEntame("TS", "4H", "S", mainsVides, "french"));
    EXPECT_TRUE(RegleEntame("XP", "4H", "S", mainsVides, "french"));
    // With no declarer only the form is checked, and "A" fails because it has no suit.
    EXPECT_TRUE(RegleEntame("AS", "4H", "", donne, "anglais")); // no declarer: form only
    EXPECT_FALSE(RegleEntame("A", "4H", "", donne, "anglais"));
    // A passed-out line takes an empty lead.
    EXPECT_TRUE(RegleEntame("", "PA", "", donne, "anglais"));
}

TEST(ReglesFeuille, PairNumbersAreOneToNineHundredNinetyNineAndNotAboveOnTheSameSide)
{
    board donne;
    donne.Feuilles.resize(4);
    donne.Feuilles[1].PaireNS = 5;
    donne.Feuilles[1].PaireEO = 7;
    EXPECT_EQ(RegleNumeroPaire("5", donne, 3, true), VerdictNumero::DejaUtilise);
    EXPECT_EQ(RegleNumeroPaire("5", donne, 3, false), VerdictNumero::Accepte);
    EXPECT_EQ(RegleNumeroPaire("5", donne, 1, true), VerdictNumero::Accepte);
    EXPECT_EQ(RegleNumeroPaire("999", donne, 2, true), VerdictNumero::Accepte);
    // Numbers run from 1 to 999, and text that is not a number is refused.
    for (const char* refuse : { "0", "1000", "-3", "x", "" })
        EXPECT_EQ(RegleNumeroPaire(refuse, donne, 2, true), VerdictNumero::Refuse) << refuse;
}

} // namespace
} // namespace plio
