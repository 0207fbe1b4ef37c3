// Randomised comparison with the reference solver: full deals on tricks and correct leads, and
// mid-play positions card by card. The seed is printed; PLIO_GRAINE replays a run, and
// PLIO_DIFF_DONNES / PLIO_DIFF_POSITIONS set the sample sizes.
#include "ReferenceDDS.h"
#include "TirageReproductible.h"
#include "model/DonneAleatoire.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace plio {
namespace {

using namespace plio::test;

constexpr unsigned long GraineParDefaut = 20261211;

TEST(DifferentielDDS, RandomFullDealsHaveTheReferenceTricksAndLeads)
{
    // The solver runs on one thread for the whole comparison.
    SetMaxThreads(1);
    std::mt19937 g = Generateur("full deals", GraineParDefaut);
    const unsigned long n = TailleEchantillon("PLIO_DIFF_DONNES", 10);
    SolveurDoubleMort solveur;
    for (unsigned long k = 0; k < n; ++k) {
        board b;
        b.Couleurs = DistribueAuHasard(g);
        AnalyseDoubleMort(solveur, b);
        for (int strain = 1; strain <= 5; ++strain)
            for (int entameur = 1; entameur <= 4; ++entameur) {
                ParametresSolveur p;
                p.Mains = b.Couleurs;
                // Strain 5 becomes 0, the no-trump value of Atout; strains 1 to 4 are the suits
                // themselves.
                p.Atout = static_cast<std::uint8_t>(strain % 5);
                p.Entameur = static_cast<std::uint8_t>(entameur);
                const auto valeurs = ValeursDDS(p);
                // The reference gives each legal lead the leader's side's tricks; the best of them
                // is what the defence makes.
                int maximum = 0;
                for (const auto& [carte, v] : valeurs)
                    maximum = std::max(maximum, v);
                // Every lead reaching that best value is correct; its rank bit is set in the mask
                // of its suit, so ties give several bits.
                std::array<int, 5> correctes {};
                for (const auto& [carte, v] : valeurs)
                    if (v == maximum) correctes[carte.first] |= MasqueRang[carte.second];
                // The declarer sits before the leader, so his tricks are 13 minus the defence's
                // best; for a West lead the declarer is South.
                EXPECT_EQ(b.Plis[Precedent[entameur]][strain], 13 - maximum)
                    << "deal " << k << " strain " << strain << " leader " << entameur;
                for (int s = 1; s <= 4; ++s)
                    EXPECT_EQ(b.EntamesCorrectes[entameur][strain][s], correctes[s])
                        << "deal " << k << " strain " << strain << " leader " << entameur
                        << " suit " << s;
            }
    }
}

// A random deal played at random, following suit, for 4 * tricks + cards: the position left.
ParametresSolveur PositionAuHasard(std::mt19937& g, int plis, int cartesSurTable)
{
    ParametresSolveur p;
    p.Mains = DistribueAuHasard(g);
    // g() % 5 gives 0 for no trump or a suit 1 to 4.
    p.Atout = static_cast<std::uint8_t>(g() % 5);
    int main = static_cast<int>(g() % 4) + 1;
    // Full tricks 0 to plis - 1 take four cards each; the last pass plays only the cards left on
    // the table, 0 to 3.
    for (int pli = 0; pli <= plis; ++pli) {
        const int cartes = pli < plis ? 4 : cartesSurTable;
        // The leader and the table are reset at each trick, so what is returned is the incomplete
        // trick and its leader.
        p.Entameur = static_cast<std::uint8_t>(main);
        p.CouleursTable = {};
        p.RangsTable = {};
        int entame = 0;
        int gagnant = main;
        int valeurGagnante = -1;
        for (int i = 1; i <= cartes; ++i) {
            // A card is legal if it is held and either leads, follows the led suit, or its hand is
            // void in that suit.
            std::vector<std::pair<int, int>> legales;
            for (int s = 1; s <= 4; ++s)
                for (int r = 0; r <= 12; ++r)
                    if ((p.Mains[main][s] & MasqueRang[r])
                        && (entame == 0 || s == entame || p.Mains[main][entame] == 0))
                        legales.emplace_back(s, r);
            const auto [s, r] = legales[g() % legales.size()];
            p.Mains[main][s] &= static_cast<std::uint16_t>(~MasqueRang[r]);
            if (i == 1) entame = s;
            // Trumps rank above the led suit, which ranks above discards: with spades trump and
            // hearts led, the heart ace scores 12 + 16 = 28 and the spade two 0 + 32 = 32, so the
            // two wins.
            const int valeur = s == p.Atout ? r + 32 : s == entame ? r + 16 : r;
            if (valeur > valeurGagnante) {
                valeurGagnante = valeur;
                gagnant = main;
            }
            p.CouleursTable[i] = static_cast<std::uint8_t>(s);
            p.RangsTable[i] = static_cast<std::uint8_t>(r);
            main = Suivant[main];
        }
        // After a full trick its winner leads the next one; after the partial trick the position
        // is returned as it stands.
        if (cartes == 4) main = gagnant;
    }
    return p;
}

TEST(DifferentielDDS, RandomMidPlayPositionsHaveTheReferenceCardValues)
{
    SetMaxThreads(1);
    std::mt19937 g = Generateur("mid-play positions", GraineParDefaut);
    const unsigned long n = TailleEchantillon("PLIO_DIFF_POSITIONS", 3000);
    SolveurDoubleMort solveur;
    for (unsigned long k = 0; k < n; ++k) {
        // Between 4 and 11 full tricks are played, and 0 to 3 cards of the next lie on the table.
        const int plis = 4 + static_cast<int>(g() % 8);
        const int surTable = static_cast<int>(g() % 4);
        ParametresSolveur p = PositionAuHasard(g, plis, surTable);
        TfutursPlis resultat;
        p.Mode = 2;
        p.Resultat = &resultat;
        solveur.ResoutPosition(p);
        // Both sides become maps from (suit, rank) to score, so they are equal only if the same
        // cards have the same values.
        std::map<std::pair<int, int>, int> valeurs;
        for (int i = 1; i <= resultat.Nombre; ++i)
            valeurs[{ resultat.Couleur[i], resultat.Rang[i] }] = resultat.Score[i];
        EXPECT_EQ(valeurs, ValeursDDS(p)) << "position " << k << ": " << plis << " tricks played, "
                                          << surTable << " on the table";
    }
}

} // namespace
} // namespace plio
