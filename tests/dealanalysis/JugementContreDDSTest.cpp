// Randomised comparison of the judged play with the reference solver's play analysis: random
// deals, contracts and declarers, played by a mix of best cards and random legal cards. The seed
// is printed; PLIO_GRAINE replays a run and PLIO_DIFF_JEUX sets the number of plays. The same
// plays, written as a session file's game, are reviewed: every card's cost is the reference's.
#include "JeuEcrit.h"
#include "ReferenceDDS.h"
#include "TirageReproductible.h"
#include "dealanalysis/JeuJuge.h"
#include "dealanalysis/PartieJugee.h"
#include "model/DonneAleatoire.h"
#include "review/RevuePartie.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

#include <random>

namespace plio {
namespace {

using namespace plio::test;

// 52 legal cards: the computer's correct card with probability `meilleures`, else a random
// legal card.
std::vector<std::pair<int, int>> JeuAuHasard(const MainsDonne& mains, int declarant, int atout,
    double meilleures, std::mt19937& g, SolveurDoubleMort& solveur)
{
    PartieJugee partie(mains, declarant, atout);
    std::vector<std::pair<int, int>> cartes;
    while (!partie.Terminee()) {
        partie.EvaluePosition(solveur);
        const bool meilleure = std::uniform_real_distribution<double>(0, 1)(g) < meilleures;
        const TfutursPlis& noeud = *partie.NoeudCourant();
        int i = 1;
        if (!meilleure) i = 1 + static_cast<int>(g() % static_cast<unsigned>(noeud.Nombre));
        cartes.emplace_back(noeud.Couleur[i], noeud.Rang[i]);
        partie.JoueCarte(noeud.Joueur, noeud.Couleur[i], noeud.Rang[i]);
    }
    return cartes;
}

// The game of a session file that records this play: one row per trick, its columns in seat
// order from the opening leader.
PartieImportee PartieDuJeu(const MainsDonne& mains, int declarant, int atout,
    const std::vector<std::pair<int, int>>& cartes)
{
    constexpr char Sieges[] = "?SWNE";
    PartieImportee partie;
    partie.etui = "1";
    partie.jeu.Board = "1";
    partie.jeu.Deal = ValeurDeal(mains);
    partie.jeu.Contract = std::string("1") + (atout == 0 ? "NT" : std::string(1, "?CDHS"[atout]));
    partie.jeu.Declarer = std::string(1, Sieges[declarant]);
    partie.jeu.Play = std::string(1, Sieges[Suivant[declarant]]);
    partie.jeu.Plis = PlisEcrits(mains, declarant, atout, cartes);
    return partie;
}

solvedPlay AnalyseDDS(const MainsDonne& mains, int declarant, int atout,
    const std::vector<std::pair<int, int>>& cartes)
{
    ParametresSolveur p;
    p.Mains = mains;
    p.Atout = static_cast<std::uint8_t>(atout);
    p.Entameur = static_cast<std::uint8_t>(Suivant[declarant]);
    playTraceBin jeu {};
    jeu.number = static_cast<int>(cartes.size());
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        jeu.suit[i] = CouleurDDS(cartes[i].first);
        jeu.rank[i] = cartes[i].second + 2;
    }
    solvedPlay resultat {};
    const int retour = AnalysePlayBin(DonneDDS(p), jeu, &resultat, 0);
    if (retour != RETURN_NO_FAULT)
        throw std::runtime_error("reference play analysis error " + std::to_string(retour));
    return resultat;
}

TEST(JugementContreDDS, RandomPlaysHaveTheReferenceTrickTotals)
{
    SetMaxThreads(1);
    std::mt19937 g = Generateur("plays", 20261213);
    const unsigned long n = TailleEchantillon("PLIO_DIFF_JEUX", 12);
    SolveurDoubleMort solveur;
    for (unsigned long k = 0; k < n; ++k) {
        const MainsDonne mains = DistribueAuHasard(g);
        const int declarant = static_cast<int>(g() % 4) + 1;
        const int atout = static_cast<int>(g() % 5);
        // From careful play to wild play, so that both kinds of positions are met.
        const double meilleures = static_cast<double>(k % 4) / 3.0;
        const auto cartes = JeuAuHasard(mains, declarant, atout, meilleures, g, solveur);
        const JeuJuge jeu = JugeJeu(mains, declarant, atout, cartes, solveur);
        ASSERT_EQ(jeu.CarteRefusee, 0) << "play " << k;
        ASSERT_EQ(jeu.Cartes.size(), 52u);
        const solvedPlay reference = AnalyseDDS(mains, declarant, atout, cartes);
        const std::string ou = "play " + std::to_string(k) + ", declarer "
            + std::to_string(declarant) + ", trump " + std::to_string(atout);
        EXPECT_EQ(jeu.Depart, reference.tricks[0]) << ou;
        // The reference has no values for the last trick: by then the tricks are those won.
        EtatJeu fin = NouveauJeu(mains, declarant, atout);
        for (const CarteJugee& c : jeu.Cartes)
            PoseCarte(fin, c.Carte);
        const int gagnes = PlisGagnes(fin, declarant);
        for (int i = 1; i <= 52; ++i) {
            const int attendu = i < reference.number ? reference.tricks[i] : gagnes;
            EXPECT_EQ(jeu.Cartes[i - 1].Total, attendu) << ou << ", card " << i;
        }
        EXPECT_GE(reference.number, 49) << ou;
    }
}

TEST(JugementContreDDS, TheReviewChargesEachCardTheReferenceCostToItsSeat)
{
    SetMaxThreads(1);
    std::mt19937 g = Generateur("reviewed plays", 20261214);
    const unsigned long n = TailleEchantillon("PLIO_DIFF_JEUX", 12);
    SolveurDoubleMort solveur;
    for (unsigned long k = 0; k < n; ++k) {
        const MainsDonne mains = DistribueAuHasard(g);
        ASSERT_EQ(LitMains(ValeurDeal(mains)), mains);
        const int declarant = static_cast<int>(g() % 4) + 1;
        const int atout = static_cast<int>(g() % 5);
        const double meilleures = static_cast<double>(k % 4) / 3.0;
        const auto cartes = JeuAuHasard(mains, declarant, atout, meilleures, g, solveur);
        const PartieRevue revue
            = RevoitPartie(PartieDuJeu(mains, declarant, atout, cartes), solveur);
        const std::string ou = "play " + std::to_string(k);
        ASSERT_EQ(revue.ecart, Ecart::Aucun) << ou << ": " << revue.raison;
        ASSERT_EQ(revue.jugement.Cartes.size(), 52u) << ou;
        const solvedPlay reference = AnalyseDDS(mains, declarant, atout, cartes);
        EXPECT_EQ(revue.jugement.Depart, reference.tricks[0]) << ou;
        // Seats follow from the rules, the play replayed here.
        EtatJeu etat = NouveauJeu(mains, declarant, atout);
        std::array<int, 5> parSiege {};
        int avant = reference.tricks[0];
        for (int i = 1; i <= 52; ++i) {
            const CarteJugee& c = revue.jugement.Cartes[static_cast<std::size_t>(i - 1)];
            const auto& [couleur, rang] = cartes[static_cast<std::size_t>(i - 1)];
            const int siege = MainAJouer(etat);
            PoseCarte(etat, { siege, couleur, rang, 0 });
            EXPECT_EQ(c.Carte, (CarteJouee { siege, couleur, rang, c.Carte.Valeur }))
                << ou << ", card " << i;
            const int apres = i < reference.number ? reference.tricks[i] : *revue.resultat;
            EXPECT_EQ(c.Cout, std::abs(avant - apres)) << ou << ", card " << i;
            if (i == 1) {
                EXPECT_EQ(revue.perteEntame, std::abs(avant - apres)) << ou;
            }
            parSiege[static_cast<std::size_t>(siege)] += std::abs(avant - apres);
            avant = apres;
        }
        EXPECT_EQ(revue.perteSiege, parSiege) << ou;
        EXPECT_EQ(revue.reclamation, std::nullopt) << ou;
    }
}

} // namespace
} // namespace plio
