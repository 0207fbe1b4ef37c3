// Estimation on random deals: the sample keeps the declaring side's hands, deals the defenders'
// cards again, and its histogram agrees with it.
#include "dealanalysis/Histogramme.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

#include <limits>

#include <bit>

namespace plio {
namespace {

// The deal in PBN notation, first hand North, parsed by LitMains in each test.
const char* const Donne = "N:AKQJT9.AK2.K2.32 843.T98.QJ95.QJ5 7652.QJ3.A43.AK4 .7654.T876.T9876";

// Counts the cards of a hand held as one 16-bit mask per suit in slots 1 to 4; slot 0 is not read.
int NombreCartes(const std::array<std::uint16_t, 5>& main)
{
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        n += std::popcount(unsigned(main[s]));
    return n;
}

TEST(Estimation, EverySampleKeepsTheDeclaringSideAndDealsTheDefendersThirteenCardsEach)
{
    const MainsDonne mains = *LitMains(Donne);
    std::mt19937 g(5);
    // South declares over 100 deals, with 4 matching the Atout used for the solver check below;
    // the sample keeps an unused slot 0, hence 101 entries.
    const ResultatEstimation r = EstimeContrat(mains, Sud, 4, 100, g);
    ASSERT_FALSE(r.Annulee);
    ASSERT_EQ(r.Echantillon.size(), 101u);
    bool variee = false;
    for (int i = 1; i <= 100; ++i) {
        const MainsDonne& m = r.Echantillon[i].Mains;
        EXPECT_EQ(m[Sud], mains[Sud]);
        EXPECT_EQ(m[Nord], mains[Nord]);
        EXPECT_EQ(NombreCartes(m[Ouest]), 13);
        EXPECT_EQ(NombreCartes(m[Est]), 13);
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(m[Ouest][s] | m[Est][s], mains[Ouest][s] | mains[Est][s]);
        // Set once any West hand differs from the first sample's, showing that the defenders
        // really are dealt again.
        variee |= m[Ouest] != r.Echantillon[1].Mains[Ouest];
        ParametresSolveur p;
        p.Mains = m;
        p.Entameur = Ouest;
        p.Atout = 4;
        SolveurDoubleMort solveur;
        // Only the first five deals are solved again, with West on lead: the stored count must be
        // 13 minus what PlisMaximum returns.
        if (i <= 5) {
            EXPECT_EQ(r.Echantillon[i].Plis, 13 - PlisMaximum(solveur, p));
        }
    }
    EXPECT_TRUE(variee);

    // Four spades by South: the histogram counts what the sample holds.
    const Histogramme h = DessineHistogramme(r.Echantillon, 4, 500, 200);
    std::array<int, 14> parPlis {};
    int reussies = 0;
    for (int i = 1; i <= 100; ++i) {
        ++parPlis[r.Echantillon[i].Plis];
        // Level 4 needs ten tricks, so a deal counts as made from Plis 10 up; with 100 deals the
        // made count equals the percentage.
        reussies += r.Echantillon[i].Plis >= 10;
    }
    int dessinees = 0;
    for (const BarreHistogramme& b : h.Barres) {
        EXPECT_EQ(b.Nombre, parPlis[b.Plis]);
        dessinees += b.Nombre;
    }
    EXPECT_EQ(dessinees, 100);
    EXPECT_EQ(h.Pourcentage, reussies);
}

TEST(Estimation, TheSampleDependsOnTheSeedOnlyNotOnTheThreads)
{
    const MainsDonne mains = *LitMains(Donne);
    std::mt19937 g1(9), g2(9);
    OptionsEstimation deux;
    deux.Taches = 2;
    int annonces = 0;
    // The callback must see faites go 1, 2, up to 20 with total 20, one call per deal, even with
    // two tasks.
    deux.Progression = [&](int faites, int total, const tDonneAlea&) {
        EXPECT_EQ(faites, ++annonces);
        EXPECT_EQ(total, 20);
    };
    const ResultatEstimation a = EstimeContrat(mains, Ouest, 4, 20, g1);
    const ResultatEstimation b = EstimeContrat(mains, Ouest, 4, 20, g2, deux);
    EXPECT_EQ(annonces, 20);
    // Same seed, same deals and trick counts in every slot, whatever the number of tasks.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(a.Echantillon[i].Mains, b.Echantillon[i].Mains);
        EXPECT_EQ(a.Echantillon[i].Plis, b.Echantillon[i].Plis);
        EXPECT_EQ(a.Echantillon[i].Mains[Ouest], mains[Ouest]) << "West declares and keeps";
    }
}

TEST(Estimation, ACancelledEstimationSaysSo)
{
    // The flag is set before the call, so the estimation stops at once.
    std::atomic<bool> annulation { true };
    OptionsEstimation options;
    options.Annulation = &annulation;
    std::mt19937 g(1);
    EXPECT_TRUE(EstimeContrat(*LitMains(Donne), Sud, 0, 50, g, options).Annulee);
    // Stopped while the sample is being drawn, whatever size was asked: nothing past the
    // largest sample is ever drawn, and nothing at all once stopped.
    const ResultatEstimation r
        = EstimeContrat(*LitMains(Donne), Sud, 0, std::numeric_limits<int>::max(), g, options);
    EXPECT_TRUE(r.Annulee);
    // Even with the largest int requested, the sample never grows past PlusGrandEchantillon plus
    // the unused slot 0, and its first deal has no tricks counted.
    EXPECT_LE(r.Echantillon.size(), static_cast<std::size_t>(PlusGrandEchantillon) + 1);
    EXPECT_EQ(r.Echantillon[1].Plis, 0);
}

// Builds a sample from trick counts alone, with empty hands and the unused slot 0 first.
std::vector<tDonneAlea> Echantillon(std::vector<int> plis)
{
    std::vector<tDonneAlea> e(1);
    for (int p : plis)
        e.push_back({ {}, p });
    return e;
}

TEST(Histogramme, BarsAgreeWithTheSampleAndThePercentage)
{
    // Worked case "some make": level 3 needs nine tricks; 9, 9, 10, 9 and 12 make, 5 of 7 is 71.4,
    // reported as 71; bars run from 7 to 12 with none skipped, even 11 with no deal, so 6 bars,
    // each 600 / (6 + 4) = 60 wide.
    const struct {
        const char* quoi;
        std::vector<int> plis;
        int niveau;
        int pourcentage;
        int premiere, barres;
    } cas[] = {
        { "every deal makes", { 10, 11, 10, 12 }, 4, 100, 10, 3 },
        { "every deal fails", { 5, 6, 6 }, 1, 0, 5, 2 },
        { "some make", { 8, 9, 9, 10, 7, 9, 12 }, 3, 71, 7, 6 },
        { "zero tricks are drawn too", { 0, 2 }, 1, 0, 0, 3 },
    };
    for (const auto& c : cas) {
        const Histogramme h = DessineHistogramme(Echantillon(c.plis), c.niveau, 600, 200);
        EXPECT_EQ(h.Pourcentage, c.pourcentage) << c.quoi;
        ASSERT_EQ(static_cast<int>(h.Barres.size()), c.barres) << c.quoi;
        EXPECT_EQ(h.Barres.front().Plis, c.premiere) << c.quoi;
        int total = 0;
        int plusHaute = 0;
        for (const BarreHistogramme& b : h.Barres) {
            total += b.Nombre;
            // Bars below level + 6 tricks are red, the others green.
            EXPECT_EQ(b.Couleur, b.Plis < c.niveau + 6 ? RougeChute : VertReussite) << c.quoi;
            // With height 200 every bar stands on 150, and the tallest rises 100, half the height.
            EXPECT_EQ(b.Bas, 150) << c.quoi;
            EXPECT_EQ(b.Largeur, static_cast<int>(std::lround(600.0 / (c.barres + 4))));
            plusHaute = std::max(plusHaute, b.Nombre);
        }
        EXPECT_EQ(total, static_cast<int>(c.plis.size())) << c.quoi;
        for (const BarreHistogramme& b : h.Barres)
            if (b.Nombre == plusHaute) {
                EXPECT_EQ(b.Bas - b.Haut, 100) << "the tallest is half high";
            }
    }
}

TEST(Histogramme, ASingleBarIsCentred)
{
    // One bar is 400 / (1 + 4) = 80 wide, so Gauche 160 puts its middle at 200, the centre of the
    // area; with height 100 it tops at 25.
    const Histogramme h = DessineHistogramme(Echantillon({ 9, 9, 9 }), 3, 400, 100);
    ASSERT_EQ(h.Barres.size(), 1u);
    const BarreHistogramme& b = h.Barres[0];
    EXPECT_EQ(b.Largeur, 80);
    EXPECT_EQ(b.Gauche, 160);
    EXPECT_EQ(b.Gauche + b.Largeur / 2, 200);
    EXPECT_EQ(b.Haut, 25);
    EXPECT_EQ(LigneResultatEstimation(h, "french"), " Le contrat est atteint dans 100% des donnes");
    EXPECT_EQ(LigneResultatEstimation(h, "anglais"), " The contract makes in 100% of the deals");
}

TEST(Histogramme, BarsOfAnEvenCountAreCentredToo)
{
    // Two bars of width 100: the pair is centred on the middle of the area.
    const Histogramme h = DessineHistogramme(Echantillon({ 8, 9 }), 3, 600, 100);
    ASSERT_EQ(h.Barres.size(), 2u);
    // Each bar is 600 / (2 + 4) = 100 wide, so the pair spans 200 to 400 around the middle at 300.
    EXPECT_EQ(h.Barres[0].Gauche, 200);
    EXPECT_EQ(h.Barres[1].Gauche + h.Barres[1].Largeur, 400);
}

TEST(Estimation, TheListLineOfASampleDeal)
{
    tDonneAlea d;
    d.Mains = *LitMains(Donne);
    d.Plis = 9;
    // The hands are listed from South in the order S, O, N, E, separated by " / ", with the trick
    // count at the end.
    EXPECT_EQ(LigneEchantillon(d, "french"),
        "  S AR4.A43.DV3.7652 / O X9876.X876.7654. / N 32.R2.AR2.ARDVX9 / E DV5.DV95.X98.843 /  "
        "   9  levées");
}

} // namespace
} // namespace plio
