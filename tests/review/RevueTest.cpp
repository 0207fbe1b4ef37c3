// The review of a small session on one deal, every figure worked out by hand below.
//
// North 65432.54.AKQJT9.-, East -.QJT98.32.765432, South AKQJT987.32.-.AKQ,
// West -.AK76.87654.JT98; South plays in spades and North-South hold all thirteen trumps. A heart
// lead lets West cash the ace and king of hearts before both North and South are void: 11 tricks.
// After a club or diamond lead declarer discards North's hearts on South's clubs and South's on
// North's diamonds (or ruffs them): 13 tricks. So the double-dummy result before the lead is 11.
#include "exchange/ImportResultats.h"
#include "model/VariablesGlobales.h"
#include "pbn/FichierTexte.h"
#include "review/BilanJoueurs.h"
#include "review/RevueSession.h"

#include <gtest/gtest.h>

#include <optional>

namespace plio {
namespace {

ImportResultats Seance()
{
    const auto octets = LitOctets(PLIO_SOURCE_DIR "/tests/review/fixtures/Seance.pbn");
    EXPECT_TRUE(octets);
    return ImporteResultats(DecoupeLignes(octets.value_or("")), "Seance");
}

const RevueSession& Revue()
{
    static const RevueSession revue = RevoitSession(Seance(), { 2, {} });
    return revue;
}

struct PartieAttendue {
    const char* etui;
    Ecart ecart;
    int depart;
    std::optional<int> resultat;
    std::optional<int> reclamation;
    std::array<int, 5> perteSiege; // 1 South, 2 West, 3 North, 4 East
    int perteEntame;
    int carteRefusee;
    RefusCarte refus;
};

TEST(Revue, EveryGameHasItsFiguresOrTheReasonItIsLeftOut)
{
    const PartieAttendue attendues[] = {
        // The club lead costs West 2 tricks; declarer then claims all 13, as due.
        { "1", Ecart::Aucun, 11, 13, 0, { 0, 0, 2, 0, 0 }, 2, 0, RefusCarte::Aucun },
        // West's club switch gives a trick (12 now), South's heart lead gives it back: after the
        // ace of clubs South cashes two clubs, North throwing his heart, and ruffs his own.
        { "2", Ecart::Aucun, 11, 11, 0, { 0, 1, 1, 0, 0 }, 0, 0, RefusCarte::Aucun },
        // 11 were still due after the first trick: claiming 10 gives one away.
        { "3", Ecart::Aucun, 11, 10, -1, { 0, 0, 0, 0, 0 }, 0, 0, RefusCarte::Aucun },
        { "4", Ecart::JeuIllegal, 11, std::nullopt, std::nullopt, {}, 0, 2, RefusCarte::Renonce },
        { "5", Ecart::JeuIllegal, 11, std::nullopt, std::nullopt, {}, 0, 1, RefusCarte::PasEnMain },
        { "6", Ecart::Passee, 0, std::nullopt, std::nullopt, {}, 0, 0, RefusCarte::Aucun },
        { "7", Ecart::SansJeu, 0, std::nullopt, std::nullopt, {}, 0, 0, RefusCarte::Aucun },
    };
    const auto& parties = Revue().parties;
    ASSERT_EQ(parties.size(), std::size(attendues));
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const PartieRevue& p = parties[i];
        const PartieAttendue& a = attendues[i];
        SCOPED_TRACE(std::string("board ") + a.etui);
        EXPECT_EQ(p.source.etui, a.etui);
        EXPECT_EQ(p.ecart, a.ecart);
        EXPECT_EQ(p.resultat, a.resultat);
        EXPECT_EQ(p.reclamation, a.reclamation);
        EXPECT_EQ(p.perteSiege, a.perteSiege);
        EXPECT_EQ(p.perteEntame, a.perteEntame);
        EXPECT_EQ(p.jugement.CarteRefusee, a.carteRefusee);
        EXPECT_EQ(p.jugement.Refus, a.refus);
        if (a.ecart == Ecart::Aucun || a.ecart == Ecart::JeuIllegal) {
            EXPECT_EQ(p.jugement.Depart, a.depart);
        }
    }
}

TEST(Revue, EachCardsCostIsItsSidesTotalBeforeAndAfterIt)
{
    // Board 2: the costs fall on West's club (card 5) and South's heart, leading trick 3 (card 9).
    const PartieRevue& p = Revue().parties[1];
    ASSERT_EQ(p.jugement.Cartes.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const int attendu = i == 4 || i == 8 ? 1 : 0;
        EXPECT_EQ(p.jugement.Cartes[i].Cout, attendu) << "card " << i + 1;
    }
    EXPECT_EQ(p.jugement.Cartes[4].Total, 12);
    EXPECT_EQ(p.jugement.Cartes[8].Total, 11);
    EXPECT_EQ(p.jugement.Cartes[8].Carte.Siege, Sud);
}

struct BilanAttendu {
    const char* nom;
    int jouees, declarees, perteDeclarant, defendues, perteDefense, entames, perteEntames,
        perteReclamations;
};

TEST(Revue, PlayersAddUpTheirCardsOverTheGamesJudgedAndAreOrderedByTricksLostPerBoard)
{
    // Three games judged. North is dummy every time; the claim of board 3 costs North-South one.
    const BilanAttendu attendus[] = {
        { "Ann", 3, 0, 0, 0, 0, 0, 0, 1 },
        { "Bob", 3, 0, 0, 3, 0, 0, 0, 0 },
        { "Cid", 3, 3, 1, 0, 0, 0, 0, 1 },
        { "Dan", 3, 0, 0, 3, 3, 3, 2, 0 },
    };
    const std::vector<BilanJoueur> bilans = BilanParJoueur(Revue());
    ASSERT_EQ(bilans.size(), std::size(attendus));
    for (std::size_t i = 0; i < bilans.size(); ++i) {
        const BilanJoueur& b = bilans[i];
        const BilanAttendu& a = attendus[i];
        EXPECT_EQ(b.nom, a.nom);
        EXPECT_EQ(b.jouees, a.jouees) << a.nom;
        EXPECT_EQ(b.declarees, a.declarees) << a.nom;
        EXPECT_EQ(b.perteDeclarant, a.perteDeclarant) << a.nom;
        EXPECT_EQ(b.defendues, a.defendues) << a.nom;
        EXPECT_EQ(b.perteDefense, a.perteDefense) << a.nom;
        EXPECT_EQ(b.entames, a.entames) << a.nom;
        EXPECT_EQ(b.perteEntames, a.perteEntames) << a.nom;
        EXPECT_EQ(b.perteReclamations, a.perteReclamations) << a.nom;
    }
}

TEST(Revue, TheCostliestBoardsNameTheCardThatCostMost)
{
    const std::vector<BilanJoueur> bilans = BilanParJoueur(Revue());
    const BilanJoueur& dan = bilans[3];
    ASSERT_EQ(dan.pires.size(), 2u);
    EXPECT_EQ(Revue().parties[dan.pires[0].partie].source.etui, "1");
    EXPECT_EQ(dan.pires[0].perte, 2);
    EXPECT_EQ(CarteLaPlusChere(Revue().parties[dan.pires[0].partie], Ouest), 0u);
    EXPECT_EQ(Revue().parties[dan.pires[1].partie].source.etui, "2");
    EXPECT_EQ(CarteLaPlusChere(Revue().parties[dan.pires[1].partie], Ouest), 4u);
    // The declarer answers for the dummy's cards and his own; the dummy for none.
    const PartieRevue& deux = Revue().parties[1];
    EXPECT_EQ(CarteLaPlusChere(deux, Sud), 8u);
    EXPECT_EQ(CarteLaPlusChere(deux, Nord), std::nullopt);
    EXPECT_EQ(PerteDuJoueur(deux, Sud), 1);
    EXPECT_EQ(PerteDuJoueur(deux, Nord), 0);
    EXPECT_TRUE(bilans[0].pires.empty());
}

TEST(Revue, PairsAreTheFilesPairsWithTheirPlayers)
{
    const RevueSession& revue = Revue();
    const PartieRevue& p = revue.parties[0];
    ASSERT_NE(p.source.paireNS, 0);
    ASSERT_NE(p.source.paireEO, 0);
    EXPECT_NE(p.source.paireNS, p.source.paireEO);
    ASSERT_TRUE(revue.paires.contains(p.source.paireNS));
    ASSERT_TRUE(revue.paires.contains(p.source.paireEO));
    EXPECT_EQ(revue.paires.at(p.source.paireNS), "Ann - Cid");
    EXPECT_EQ(revue.paires.at(p.source.paireEO), "Bob - Dan");
    EXPECT_EQ(SiegeDeLaPaire(p, p.source.paireNS), Sud);
    EXPECT_EQ(SiegeDeLaPaire(p, p.source.paireEO), Ouest);
    EXPECT_EQ(SiegeDuJoueur(p, "Dan"), Ouest);
    EXPECT_EQ(SiegeDuJoueur(p, "Eve"), 0);
}

TEST(Revue, TheReviewDoesNotDependOnTheNumberOfThreadsAndReportsEachGame)
{
    std::vector<std::pair<int, int>> annonces;
    const RevueSession seul = RevoitSession(
        Seance(), { 1, [&](int faites, int total) { annonces.emplace_back(faites, total); } });
    ASSERT_EQ(annonces.size(), 7u);
    EXPECT_EQ(annonces.back(), std::pair(7, 7));
    const RevueSession plusieurs = RevoitSession(Seance(), { 5, {} });
    ASSERT_EQ(seul.parties.size(), plusieurs.parties.size());
    for (std::size_t i = 0; i < seul.parties.size(); ++i) {
        EXPECT_EQ(seul.parties[i].perteSiege, plusieurs.parties[i].perteSiege);
        EXPECT_EQ(seul.parties[i].reclamation, plusieurs.parties[i].reclamation);
        EXPECT_EQ(seul.parties[i].ecart, plusieurs.parties[i].ecart);
    }
}

} // namespace
} // namespace plio
