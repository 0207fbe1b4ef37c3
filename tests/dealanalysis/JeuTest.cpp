// The rules of play: whose turn, who wins a trick, which cards may be played, and the solver
// position of the play so far.
#include "dealanalysis/Jeu.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// North holds every top card; South, West and East the rest.
const char* const DonneHaute
    = "N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 32.5432.5432.432";

EtatJeu Jeu(int declarant, int atout)
{
    // Dereferencing assumes that DonneHaute always parses.
    return NouveauJeu(*LitMains(DonneHaute), declarant, atout);
}

TEST(Jeu, TheDeclarersLeftHandOpponentLeadsFirst)
{
    const struct {
        int declarant, entameur;
    } cas[] = { { Sud, Ouest }, { Ouest, Nord }, { Nord, Est }, { Est, Sud } };
    for (const auto& c : cas)
        EXPECT_EQ(MainAJouer(Jeu(c.declarant, 0)), c.entameur) << c.declarant;
}

// Cards are {seat, suit, rank}, and Place is the 1-based position in the trick.
TEST(Jeu, TheTrickIsWonByTheHighestTrumpElseTheHighestCardOfTheSuitLed)
{
    const struct {
        const char* quoi;
        int atout;
        CarteJouee cartes[4];
        int siege, place;
    } cas[] = {
        { "highest of the suit led", 0, { { 2, 1, 3 }, { 3, 1, 9 }, { 4, 1, 12 }, { 1, 1, 5 } }, 4,
            3 },
        { "a higher card of another suit is a discard", 0,
            { { 2, 2, 3 }, { 3, 4, 12 }, { 4, 2, 4 }, { 1, 1, 12 } }, 4, 3 },
        { "a ruff wins", 4, { { 2, 2, 12 }, { 3, 4, 0 }, { 4, 2, 4 }, { 1, 2, 11 } }, 3, 2 },
        { "an overruff wins", 4, { { 2, 2, 12 }, { 3, 4, 0 }, { 4, 4, 5 }, { 1, 2, 11 } }, 4, 3 },
        { "trumps led", 1, { { 2, 1, 12 }, { 3, 1, 0 }, { 4, 4, 12 }, { 1, 1, 2 } }, 2, 1 },
        { "no trump: the suit of the first card", 0,
            { { 2, 3, 0 }, { 3, 1, 12 }, { 4, 4, 12 }, { 1, 2, 12 } }, 2, 1 },
    };
    for (const auto& c : cas) {
        EtatJeu etat = Jeu(Nord, c.atout);
        for (int i = 0; i < 4; ++i)
            etat.CartesJouees[i + 1] = c.cartes[i];
        // For example, in "a ruff wins" (trumps 4) an ace of suit 2 is led and seat 3 plays the
        // two of trumps, which beats the king that follows, so seat 3 wins in place 2.
        const GagnantPli g = GagnantPliJoue(etat, 1);
        EXPECT_EQ(g.Siege, c.siege) << c.quoi;
        EXPECT_EQ(g.Place, c.place) << c.quoi;
    }
}

TEST(Jeu, ACardIsRefusedOutOfTurnWhenNotHeldAndWhenItRevokes)
{
    EtatJeu etat = Jeu(Nord, 4); // East leads
    // South holds the five of spades, but the turn check comes first.
    EXPECT_EQ(VerifieCarte(etat, Sud, 4, 5), RefusCarte::PasSonTour);
    EXPECT_EQ(VerifieCarte(etat, Est, 4, 12), RefusCarte::PasEnMain);
    EXPECT_EQ(VerifieCarte(etat, Est, 3, 9), RefusCarte::Aucun);
    // After a heart lead, South holds hearts and must follow.
    PoseCarte(etat, { Est, 3, 9 }); // the jack of hearts
    EXPECT_EQ(MainAJouer(etat), Sud);
    EXPECT_EQ(VerifieCarte(etat, Sud, 4, 5), RefusCarte::Renonce) << "South holds hearts";
    EXPECT_EQ(VerifieCarte(etat, Sud, 3, 6), RefusCarte::Aucun);
}

TEST(Jeu, APlayerWithoutTheSuitLedMayPlayAnyCard)
{
    // East holds no spade.
    const MainsDonne mains
        = *LitMains("N:AKQJ.AKQ.AKQ.AKQ .JT98.JT98.JT987 T98765.765.76.65 432.432.5432.432");
    EtatJeu etat = NouveauJeu(mains, Sud, 0); // West leads
    PoseCarte(etat, { Ouest, 4, 0 });
    PoseCarte(etat, { Nord, 4, 12 });
    // North's ace does not bind East, who has no spade, so the jack of clubs is a legal discard.
    EXPECT_EQ(VerifieCarte(etat, Est, 1, 9), RefusCarte::Aucun);
}

TEST(Jeu, TheWinnerLeadsTheNextTrickAndTakingBackUndoesIt)
{
    EtatJeu etat = Jeu(Sud, 0); // West leads
    const EtatJeu debut = etat;
    for (const CarteJouee& c : { CarteJouee { Ouest, 1, 0 }, CarteJouee { Nord, 1, 12 },
             CarteJouee { Est, 1, 6 }, CarteJouee { Sud, 1, 3 } })
        PoseCarte(etat, c);
    EXPECT_EQ(etat.GagnantsPlis[1], Nord);
    // North played the second card of the trick.
    EXPECT_EQ(etat.PositionGagnante[1], 2);
    EXPECT_EQ(MainAJouer(etat), Nord);
    // South is credited with North's trick, since the count is by side.
    EXPECT_EQ(PlisGagnes(etat, Sud), 1);
    EXPECT_EQ(PlisGagnes(etat, Est), 0);
    // RetireDerniereCarte returns false once no card is left to take back.
    while (RetireDerniereCarte(etat)) { }
    EXPECT_EQ(etat.CartesEnMain, debut.CartesEnMain);
    EXPECT_EQ(etat.GagnantsPlis, debut.GagnantsPlis);
    EXPECT_EQ(etat.NbCartesJouees, 0);
}

TEST(Jeu, TheSolverPositionHoldsTheCardsOfTheTrickInProgress)
{
    EtatJeu etat = Jeu(Sud, 3);
    PoseCarte(etat, { Ouest, 1, 0 });
    PoseCarte(etat, { Nord, 1, 12 });
    const ParametresSolveur p = PreparePositionJeu(etat);
    EXPECT_EQ(p.Mode, 2);
    EXPECT_EQ(p.Atout, 3);
    // Entameur is the leader of the trick in progress, not the next hand to play.
    EXPECT_EQ(p.Entameur, Ouest);
    EXPECT_EQ(p.CouleursTable[1], 1);
    EXPECT_EQ(p.RangsTable[1], 0);
    EXPECT_EQ(p.CouleursTable[2], 1);
    EXPECT_EQ(p.RangsTable[2], 12);
    // Suit 0 marks the empty third slot.
    EXPECT_EQ(p.CouleursTable[3], 0);
    EXPECT_EQ(p.Mains[Nord][1] & MasqueRang[12], 0) << "cards on the table are out of the hands";
}

} // namespace
} // namespace plio
