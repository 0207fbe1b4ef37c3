// The cut-off memory's keys: what they depend on, and when there is none.
#include "solver/MemoireCoupure.h"
#include "model/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// South holds the spade ace and king and the heart two; the other cards of the three-card ending
// are spread by `ouestCoeur` (West's heart, North taking the other low heart).
PositionSolveur Fin(std::uint16_t ouestCoeur)
{
    PositionSolveur p;
    ParametresSolveur b;
    b.Atout = 0;
    b.Entameur = Sud;
    b.Mains[Sud] = { 0, 0, 0, Bit(0), static_cast<std::uint16_t>(Bit(12) | Bit(11)) };
    b.Mains[Ouest] = { 0, 0, Bit(1), ouestCoeur, Bit(10) };
    b.Mains[Nord]
        = { 0, Bit(2), Bit(3), static_cast<std::uint16_t>(Bit(1) ^ Bit(2) ^ ouestCoeur), 0 };
    b.Mains[Est] = { 0, static_cast<std::uint16_t>(Bit(3) | Bit(4)), Bit(4), 0, 0 };
    EXPECT_TRUE(p.Prepare(b));
    return p;
}

TEST(MemoireCoupure, ALeadIsKeyedByTheLeadersHoldingOnly)
{
    const PositionSolveur a = Fin(Bit(1));
    const PositionSolveur b = Fin(Bit(2));
    std::uint64_t cleA = 0;
    std::uint64_t cleB = 0;
    ASSERT_TRUE(MemoireCoupure::Cle(a, 0, Sud, cleA));
    ASSERT_TRUE(MemoireCoupure::Cle(b, 0, Sud, cleB));
    EXPECT_EQ(cleA, cleB);
    ASSERT_TRUE(MemoireCoupure::Cle(a, 0, Nord, cleB));
    EXPECT_NE(cleA, cleB);
}

TEST(MemoireCoupure, FollowingSuitIsKeyedByTheLedSuitAndDiscardsHaveNoKey)
{
    // South leads the spade ace: West follows, North discards.
    PositionSolveur a = Fin(Bit(1));
    PositionSolveur b = Fin(Bit(2));
    const CoupCandidat as { 4, 12, 11, 0 };
    a.JoueCarte(0, Sud, as);
    b.JoueCarte(0, Sud, as);
    std::uint64_t cleA = 0;
    std::uint64_t cleB = 0;
    ASSERT_TRUE(MemoireCoupure::Cle(a, 1, Ouest, cleA));
    ASSERT_TRUE(MemoireCoupure::Cle(b, 1, Ouest, cleB));
    EXPECT_EQ(cleA, cleB);
    const CoupCandidat dix { 4, 10, 10, 0 };
    a.JoueCarte(1, Ouest, dix);
    EXPECT_FALSE(MemoireCoupure::Cle(a, 2, Nord, cleA));
}

TEST(MemoireCoupure, RemembersTheLastCardOfAKeyAndForgetsAll)
{
    MemoireCoupure m;
    int couleur = 0;
    int rang = 0;
    EXPECT_FALSE(m.Cherche(42, couleur, rang));
    m.Note(42, 3, 7);
    m.Note(42, 2, 5);
    ASSERT_TRUE(m.Cherche(42, couleur, rang));
    EXPECT_EQ(couleur, 2);
    EXPECT_EQ(rang, 5);
    EXPECT_FALSE(m.Cherche(42 + (std::uint64_t { 1 } << 40), couleur, rang));
    m.Vide();
    EXPECT_FALSE(m.Cherche(42, couleur, rang));
}

} // namespace
} // namespace plio
