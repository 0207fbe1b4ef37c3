// Edge cases of the solver's entry point, on small hand-made positions.
#include "solver/PlisSurs.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

#include <map>

namespace plio {
namespace {

constexpr std::uint8_t SansAtout = 0;
constexpr std::uint8_t Pique = 4;

using Mains = std::array<std::array<std::uint16_t, 5>, 5>;

// Hands from four "spades.hearts.diamonds.clubs" texts, South West North East.
Mains FaitMains(const char* sud, const char* ouest, const char* nord, const char* est)
{
    Mains m {};
    const char* textes[5] = { nullptr, sud, ouest, nord, est };
    for (int h = 1; h <= 4; ++h) {
        int couleur = 4;
        for (const char* c = textes[h]; *c; ++c) {
            if (*c == '.')
                --couleur;
            else
                m[h][couleur] |= MasqueRang[ValeurRang(*c)];
        }
    }
    return m;
}

ParametresSolveur Bloc(
    const Mains& mains, std::uint8_t atout, std::uint8_t entameur, TfutursPlis& r)
{
    ParametresSolveur p;
    p.Mains = mains;
    p.Atout = atout;
    p.Entameur = entameur;
    p.Resultat = &r;
    return p;
}

std::map<std::pair<int, int>, int> Valeurs(const TfutursPlis& r)
{
    std::map<std::pair<int, int>, int> v;
    for (int i = 1; i <= r.Nombre; ++i)
        v[{ r.Couleur[i], r.Rang[i] }] = r.Score[i];
    return v;
}

TEST(Solveur, InconsistentHandsGiveMinusOneWithoutSearch)
{
    Mains m
        = FaitMains("AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.", "...AKQJT9876543");
    m[Nord][1] |= MasqueRang[0]; // North 14 cards, East 12 once the club two moves
    TfutursPlis r;
    SolveurDoubleMort solveur;
    for (int mode = 1; mode <= 2; ++mode) {
        ParametresSolveur p = Bloc(m, SansAtout, Sud, r);
        p.Mode = mode;
        solveur.ResoutPosition(p);
        EXPECT_EQ(r.Score[1], -1);
    }
    EXPECT_EQ(solveur.NombreNoeuds(), 0u);
}

TEST(Solveur, LastTrickAnswersWithoutSearch)
{
    // West ruffs South's heart lead with the only trump but the last one.
    const Mains m = FaitMains(".A..", "...2", ".K..", "2...");
    TfutursPlis r;
    SolveurDoubleMort solveur;
    for (auto [atout, attendu] : { std::pair { SansAtout, 1 }, std::pair { Pique, 0 } }) {
        ParametresSolveur p = Bloc(m, atout, Sud, r);
        p.Mode = 2;
        solveur.ResoutPosition(p);
        EXPECT_EQ(r.Nombre, 1);
        EXPECT_EQ(r.Score[1], attendu) << int(atout);
        EXPECT_EQ(r.Couleur[1], 3);
        EXPECT_EQ(r.Rang[1], 12);
    }
    EXPECT_EQ(solveur.NombreNoeuds(), 0u);
}

TEST(Solveur, LastTrickOverruffByPartnerWins)
{
    // South leads a heart; West ruffs low, North over-ruffs, East follows.
    const Mains m = FaitMains(".A...", "2....", "3....", ".K...");
    TfutursPlis r;
    SolveurDoubleMort solveur;
    ParametresSolveur p = Bloc(m, Pique, Sud, r);
    solveur.ResoutPosition(p);
    EXPECT_EQ(r.Score[1], 1);
}

TEST(Solveur, TopTrumpsSplitBetweenPartnersMakeTwoTricksOnlyWhenOneHandHasAnotherTrump)
{
    // West leads a trump. North's ace and South's king are both singletons: they fall together.
    // With a third trump beside the ace, North plays it under South's king.
    struct Cas {
        const char* Sud;
        const char* Ouest;
        const char* Nord;
        const char* Est;
        int Plis;
        int PlisNordSud;
    };
    for (const Cas& c : { Cas { "K...3", "2.2..", "A...2", "...AK", 2, 1 },
             Cas { "K...43", "2.32..", "A3...2", "...AKQ", 3, 2 } }) {
        const Mains m = FaitMains(c.Sud, c.Ouest, c.Nord, c.Est);
        TfutursPlis r;
        SolveurDoubleMort solveur;
        solveur.ResoutPosition(Bloc(m, Pique, Ouest, r));
        EXPECT_EQ(c.Plis - r.Score[1], c.PlisNordSud) << c.Nord;
    }
}

TEST(Solveur, DefendersSureOfALateTrickStopTheSearchForEveryTrick)
{
    // South on lead, three cards each: North-South cannot take all three, and the sure-trick
    // count of the defence tells so before any card is played.
    struct Cas {
        const char* Nom;
        const char* Sud;
        const char* Ouest;
        const char* Nord;
        const char* Est;
        std::uint8_t Atout;
        int Couleur; // the suit whose ranks tell
        int Rang; // the lowest rank that tells
    };
    for (const Cas& c : { // Without trumps, West's ace beats whatever South leads.
             Cas { "every lead beaten", ".32.2.", ".A.A.2", "AKQ...", "..43.3", SansAtout, 3, 12 },
             // West's king and queen of trumps against the ace: one of them wins a trick.
             Cas { "KQ against the ace", "A.A.2.", "KQ...4", "..AK.2", "...AK3", Pique, 4, 10 },
             // East's king of trumps sits over North's ace, with a low trump beside it.
             Cas { "Kx behind the ace", "Q.Q..A", "..AK.K", "A.AK..", "K3..2.", Pique, 4, 11 },
             // East's queen of trumps sits over North's ace and king, with two low ones.
             Cas { "Qxx behind AK", "J.K..A", "..AKQ.", "AK.A..", "Q32...", Pique, 4, 10 } }) {
        const Mains m = FaitMains(c.Sud, c.Ouest, c.Nord, c.Est);
        TfutursPlis r;
        const ParametresSolveur p = Bloc(m, c.Atout, Sud, r);
        PositionSolveur position;
        ASSERT_TRUE(position.Prepare(p)) << c.Nom;
        bool resultat = true;
        RangsPertinents rangs { 13, 13, 13, 13, 13 };
        ASSERT_TRUE(CoupureDebutPli(position, { 1, Sud, 0, 3 }, resultat, rangs)) << c.Nom;
        EXPECT_FALSE(resultat) << c.Nom;
        EXPECT_EQ(rangs[c.Couleur], c.Rang) << c.Nom;
        SolveurDoubleMort solveur;
        EXPECT_EQ(solveur.AtteintCible(p, 3), false) << c.Nom;
    }
}

TEST(Solveur, TopSequenceOfTheLeaderHasOneValue)
{
    // South holds AKQJ of spades over every other spade: the four are equal, each the best.
    const Mains m = FaitMains("AKQJ.2.2.", "T98.3.3.2", "765.4.4.3", "432.5.5.4");
    TfutursPlis r;
    SolveurDoubleMort solveur;
    ParametresSolveur p = Bloc(m, SansAtout, Sud, r);
    p.Mode = 2;
    solveur.ResoutPosition(p);
    const auto v = Valeurs(r);
    ASSERT_EQ(r.Nombre, 6);
    for (int rang = 9; rang <= 12; ++rang)
        EXPECT_EQ(v.at({ 4, rang }), 4);
    for (int i = 2; i <= r.Nombre; ++i)
        EXPECT_LE(r.Score[i], r.Score[i - 1]);
}

TEST(Solveur, SecondHandWithOneCardOfTheLedSuitHasOneEntry)
{
    // South led the spade two; West holds a single spade.
    const Mains m = FaitMains("3.AK..", "A.Q2.3.", "K.J3.4.", "Q.T4.5.");
    TfutursPlis r;
    SolveurDoubleMort solveur;
    ParametresSolveur p = Bloc(m, SansAtout, Sud, r);
    p.CouleursTable[1] = 4;
    p.RangsTable[1] = 0;
    p.Mode = 2;
    solveur.ResoutPosition(p);
    EXPECT_EQ(r.Joueur, Ouest);
    ASSERT_EQ(r.Nombre, 1);
    EXPECT_EQ(r.Couleur[1], 4);
    EXPECT_EQ(r.Rang[1], 12);
}

TEST(Solveur, SameQuestionTwiceGivesTheSameAnswer)
{
    const Mains m = FaitMains("AK3.Q2.K4.", "QJ2.K3.A2.", "T98.AJ.Q3.", "765.T9.J5.");
    TfutursPlis r;
    SolveurDoubleMort solveur;
    ParametresSolveur p = Bloc(m, SansAtout, Ouest, r);
    p.Mode = 2;
    p.LibereMotifs = SauterMemoire;
    solveur.ResoutPosition(p);
    const auto premier = Valeurs(r);
    p.CreeMotifs = SauterMemoire;
    solveur.ResoutPosition(p);
    EXPECT_EQ(Valeurs(r), premier);
    EXPECT_EQ(PlisMaximum(solveur, p), r.Score[1]);
}

TEST(Solveur, ATargetSearchAgreesWithTheMostTricks)
{
    // West leads, or has led the spade queen; every target up to the most tricks of the side on
    // lead is reached, none above.
    const Mains m = FaitMains("AK3.Q2.K4.", "QJ2.K3.A2.", "T98.AJ.Q3.", "765.T9.J5.");
    SolveurDoubleMort solveur;
    for (const std::uint8_t atout : { SansAtout, Pique })
        for (const bool dameSurLaTable : { false, true }) {
            TfutursPlis r;
            ParametresSolveur p = Bloc(m, atout, Ouest, r);
            if (dameSurLaTable) {
                p.Mains[Ouest][4] &= static_cast<std::uint16_t>(~MasqueRang[ValeurRang('Q')]);
                p.CouleursTable[1] = 4;
                p.RangsTable[1] = static_cast<std::uint8_t>(ValeurRang('Q'));
            }
            solveur.ResoutPosition(p);
            ASSERT_GE(r.Score[1], 0);
            for (int cible = 0; cible <= 5; ++cible)
                EXPECT_EQ(solveur.AtteintCible(p, cible), cible <= r.Score[1])
                    << int(atout) << " " << dameSurLaTable << " " << cible;
        }
    TfutursPlis r;
    ParametresSolveur p = Bloc(m, SansAtout, Ouest, r);
    p.Mains[Sud][4] |= MasqueRang[ValeurRang('Q')]; // West's queen in two hands
    EXPECT_EQ(solveur.AtteintCible(p, 1), std::nullopt);
}

TEST(Solveur, SkippingTheTablesAfterCardsChangedHandsStillAnswersRight)
{
    // A caller asks to keep the tables of the deal solved before, for the same cards dealt another
    // way: the owners of the first deal must not serve for the second.
    struct Cas {
        Mains Premiere;
        Mains Seconde;
        std::uint8_t Atout;
        std::uint8_t CreeMotifs;
    };
    const Cas cas[] = {
        { FaitMains("AK.52.KQ.2", "87..T8765.", "6543.7.9.3", ".AJ4.2.984"),
            FaitMains("73.J.T72.3", "8.A42.Q6.9", "K5.7.K985.", "A64.5..842"), 3, FaireMemoire },
        { FaitMains("J2.AQJ6.2.9", "9.T2.5.KJ43", "6.K85.T7.A5", "53.9743..86"),
            FaitMains("J62.J6..AJ4", "9.KQT83..95", ".A92.52.K83", "53.754.T7.6"), SansAtout,
            SauterMemoire },
        { FaitMains("A62.3.J.8", "Q.2.Q8.K2", "T4.KJ8..6", "953..T9.3"),
            FaitMains("3.J83..K6", "T5.K2.T8.", "AQ964...2", "2..QJ9.83"), 1, SauterMemoire },
    };
    for (const Cas& c : cas) {
        TfutursPlis r;
        SolveurDoubleMort solveur;
        ParametresSolveur p = Bloc(c.Premiere, c.Atout, Sud, r);
        p.LibereMotifs = SauterMemoire;
        solveur.ResoutPosition(p);
        p.Mains = c.Seconde;
        p.CreeMotifs = c.CreeMotifs;
        p.RefaitTables = SauterMemoire;
        solveur.ResoutPosition(p);
        SolveurDoubleMort neuf;
        EXPECT_EQ(r.Score[1], PlisMaximum(neuf, p)) << int(c.Atout);
    }
}

TEST(Solveur, SeveralCorrectLeadsInOneSuitMakeOneMask)
{
    // North holds thirteen winners: every lead of East is as good, spades included.
    board b;
    const auto mains
        = LitMains("N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 32.5432.5432.432");
    ASSERT_TRUE(mains);
    b.Couleurs = *mains;
    SolveurDoubleMort solveur;
    AnalyseDoubleMort(solveur, b);
    EXPECT_EQ(b.Plis[Nord][5], 13);
    // Against North's no trump East leads: every card is as good, all 13 are correct.
    int correctes = 0;
    for (int s = 1; s <= 4; ++s)
        correctes += std::popcount(unsigned(b.EntamesCorrectes[Est][5][s]));
    EXPECT_EQ(correctes, 13);
    EXPECT_EQ(b.EntamesCorrectes[Est][5][4], MasqueRang[8] | MasqueRang[7] | MasqueRang[6]);
}

TEST(LitMains, AcceptsAnyFirstSeatFrenchLettersAndVoids)
{
    const auto anglais
        = LitMains("N:AKQJT98765432 - - - .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432");
    EXPECT_FALSE(anglais); // five groups for North: not a deal
    const auto a
        = LitMains("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432");
    const auto b
        = LitMains("O:...ARDVX98765432 AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432.");
    const auto c
        = LitMains("S:..AKQJT98765432. ...AKQJT98765432 AKQJT98765432.-.-.- .AKQJT98765432.-.");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(*a, *c);
    EXPECT_EQ((*a)[Nord][4], 0x1FFF);
    EXPECT_FALSE(LitMains("N:AKQ... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"));
    EXPECT_FALSE(LitMains("N:AKQJT98765432... AKQJT98765432... ..AKQJT98765432. ...AKQJT98765432"));
}

} // namespace
} // namespace plio
