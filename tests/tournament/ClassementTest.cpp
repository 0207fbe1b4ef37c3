/*
 * Checks the ranking that FaitClassement builds from a competition's result sheets, the order
 * TrieClassement gives it, and the lookups and name labels used around it. Each test builds a
 * small competition with test::Tournoi and AjouteLigne, then calls FaitClassement. FaitClassement
 * fills one Tclassemt row per pair slot at indexes 1 to N and leaves index 0 unused, so lignes[p]
 * is slot p until TrieClassement reorders the rows. After sorting, a pair's row is found by its
 * number through LigneDePaire. The last two tests check how names stored with an "H$" or "F$"
 * marker become titled display names.
 */
#include "tournament/Classement.h"
#include "Fixtures.h"
#include "tournament/NomAffiche.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

using test::AjouteLigne;

// Four pairs ending on 55, 50, 45, 50. Pair 1 only declared, pair 2 only defended; deal 2 at
// table 1 was passed out and counts in the totals only.
Competition QuatrePaires()
{
    Competition c = test::Tournoi(2, 2);
    // Pair 1 declares for North-South and takes 60, so pair 3 defends on 40; at the next line East
    // declares, so pair 4 declares and pair 2 defends, both on 50.
    AjouteLigne(c, 1, { 1, 3, "4P", "N", "=", "2C", 420, 0, "60,00", "40,00" });
    AjouteLigne(c, 1, { 2, 4, "3SA", "E", "+1", "2T", 0, 430, "50,00", "50,00" });
    AjouteLigne(c, 2, { 1, 4, "PA", "-", "-", "-", 0, 0, "50,00", "50,00" });
    // West declares, giving pair 3 a declaring 50 and pair 2 a defending 50.
    AjouteLigne(c, 2, { 2, 3, "2C", "O", "=", "AP", 0, 110, "50,00", "50,00" });
    return c;
}

TEST(FaitClassement, AveragesOverTheDealsEachSidePlayed)
{
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(QuatrePaires(), lignes));
    ASSERT_EQ(lignes.size(), 5u);
    struct Attendu {
        double total, declarant, defense;
        int nb, nbDeclarant, nbDefense;
    };
    // Indexed by pair number with an empty entry 0; pair 3, for example, has (40 + 50) / 2 = 45 in
    // total, 50 over one deal as declarer and 40 over one in defence, while a side never played
    // shows average 0 and count 0.
    const Attendu attendus[] = {
        {},
        { 55, 60, 0, 2, 1, 0 },
        { 50, 0, 50, 2, 0, 2 },
        { 45, 50, 40, 2, 1, 1 },
        { 50, 50, 0, 2, 1, 0 },
    };
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(lignes[p].NumeroPaire, p);
        EXPECT_DOUBLE_EQ(lignes[p].MoyenneTotale, attendus[p].total);
        EXPECT_DOUBLE_EQ(lignes[p].MoyenneDeclarant, attendus[p].declarant);
        EXPECT_DOUBLE_EQ(lignes[p].MoyenneDefense, attendus[p].defense);
        EXPECT_EQ(lignes[p].NbDonnes, attendus[p].nb);
        EXPECT_EQ(lignes[p].NbDonnesDeclarant, attendus[p].nbDeclarant);
        EXPECT_EQ(lignes[p].NbDonnesDefense, attendus[p].nbDefense);
    }
}

TEST(FaitClassement, TiesShareARankAndTheNextIsSkipped)
{
    std::vector<Tclassemt> lignes;
    const Competition c = QuatrePaires();
    ASSERT_TRUE(FaitClassement(c, lignes));
    // Totals 55, 50, 45, 50.
    EXPECT_EQ(lignes[1].RangTotal, 1);
    EXPECT_EQ(lignes[2].RangTotal, 2);
    // Pairs 2 and 4 share rank 2 on 50, so the next rank used is 4, not 3.
    EXPECT_EQ(lignes[4].RangTotal, 2);
    EXPECT_EQ(lignes[3].RangTotal, 4);
    // As declarer 60, none, 50, 50: a pair that never declared comes after every other.
    EXPECT_EQ(lignes[1].RangDeclarant, 1);
    EXPECT_EQ(lignes[3].RangDeclarant, 2);
    EXPECT_EQ(lignes[4].RangDeclarant, 2);
    EXPECT_EQ(lignes[2].RangDeclarant, 4);
    // In defence none, 50, 40, none.
    EXPECT_EQ(lignes[2].RangDefense, 1);
    EXPECT_EQ(lignes[3].RangDefense, 2);
    EXPECT_EQ(lignes[1].RangDefense, 3);
    // Pairs 1 and 4 never defended and share rank 3, after the two pairs that have a defence
    // average.
    EXPECT_EQ(lignes[4].RangDefense, 3);
    // The optional accessors give no value for a side never played, which tells it apart from a
    // real average of 0.
    EXPECT_FALSE(ValeurDeclarant(lignes[2]).has_value());
    EXPECT_FALSE(ValeurDefense(lignes[4]).has_value());

    // TrieClassement moves the rows themselves, so lignes[p] no longer holds pair p; the expected
    // order puts pair 2 before pair 4 at their shared rank.
    TrieClassement(lignes, c.Tournoi);
    std::vector<int> ordre;
    for (std::size_t i = 1; i < lignes.size(); ++i)
        ordre.push_back(lignes[i].NumeroPaire);
    EXPECT_EQ(ordre, (std::vector<int> { 1, 2, 4, 3 }));
    ASSERT_NE(LigneDePaire(lignes, 3), nullptr);
    EXPECT_EQ(LigneDePaire(lignes, 3)->RangTotal, 4);
}

TEST(FaitClassement, OnlyAnAnalysedValidFileHasARanking)
{
    for (const TEtatFichier etat : { TEtatFichier::Incomplet, TEtatFichier::Donnes,
             TEtatFichier::DonnesAnalysees, TEtatFichier::DonnesFeuilles }) {
        Competition c = QuatrePaires();
        c.EtatFichier = etat;
        // Pre-filled with a marker so the test can see that a refused competition leaves the
        // vector as it was.
        std::vector<Tclassemt> lignes(3);
        lignes[1].NumeroPaire = 77;
        EXPECT_FALSE(FaitClassement(c, lignes)) << etat;
        EXPECT_EQ(lignes[1].NumeroPaire, 77) << etat;
    }
}

TEST(FaitClassement, UnusedSlotsAndIdlePairs)
{
    Competition c = QuatrePaires();
    c.Tournoi.Paires[3].Numero = 0; // the slot of pair 3 is empty: its sheets match nobody
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(c, lignes));
    // The empty slot keeps a row with no deals and rank 1, and it no longer takes part in the
    // ranking of the others.
    EXPECT_EQ(lignes[3].RangTotal, 1);
    EXPECT_EQ(lignes[3].NbDonnes, 0);
    EXPECT_EQ(lignes[4].RangTotal, 2); // 55 and 50, 50: pair 3 is no longer compared
    EXPECT_EQ(lignes[2].RangTotal, 2);

    // A pair that played nothing has no total and comes last, whatever the others' totals.
    Competition idle = QuatrePaires();
    // A third table adds slots 5 and 6; slot 5 gets number 5 but no sheets, and slot 6 keeps
    // number 0.
    idle.Tournoi.NombreTables = 3;
    DimensionnePaires(idle.Tournoi, 3);
    idle.Tournoi.Paires[5].Numero = 5;
    ASSERT_TRUE(FaitClassement(idle, lignes));
    EXPECT_FALSE(ValeurTotale(lignes[5], idle.Tournoi).has_value());
    EXPECT_EQ(lignes[5].RangTotal, 5);
    TrieClassement(lignes, idle.Tournoi);
    // The last two rows hold pair 5 and the empty slot, numbered 0, in either order, so only their
    // sum is checked.
    EXPECT_EQ(lignes[5].NumeroPaire + lignes[6].NumeroPaire, 5); // 5 and the empty slot last
}

TEST(FaitClassement, TeamMatchRanksTheTeamsByIMPsWon)
{
    // With one table the two slots are the two teams: team 1 sits North-South in the first room
    // and East-West in the second.
    Competition c = test::Tournoi(1, 3, "MPQ");
    const int imps[] = { 0, 5, -12, 3 };
    for (int k = 1; k <= 3; ++k) {
        AjouteLigne(c, k, { 1, 2, "4P", "N", "=", "2C", 420, 0, std::to_string(imps[k]), "" });
        AjouteLigne(c, k, { 2, 1, "3P", "N", "+1", "2C", 170, 0, "", "" });
        // Deal results 5, -12 and 3 sum to -4 for team 1 and +4 for team 2; each deal counts once
        // in NbDonnes although team 1 has two sheets on it.
        c.Donnes[k].ResultatIMP = imps[k];
    }
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(c, lignes));
    EXPECT_EQ(lignes[1].TotalIMP, -4);
    EXPECT_EQ(lignes[2].TotalIMP, 4);
    EXPECT_EQ(lignes[1].NbDonnes, 3);
    EXPECT_EQ(lignes[2].RangTotal, 1);
    EXPECT_EQ(lignes[1].RangTotal, 2);
}

// Pair numbers need not be the positions of the pairs in the list.
TEST(FaitClassement, PairNumbersAreNotPositions)
{
    Competition c = QuatrePaires();
    for (std::size_t p = 1; p <= 4; ++p)
        c.Tournoi.Paires[p].Numero = static_cast<int>(100 + p);
    for (board& b : c.Donnes)
        for (ResultsSheet& f : b.Feuilles) {
            f.PaireNS += 100;
            f.PaireEO += 100;
        }
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(c, lignes));
    // Rows stay indexed by slot, so row 3 holds pair 103 with its 45 from the first test.
    EXPECT_EQ(lignes[3].NumeroPaire, 103);
    EXPECT_DOUBLE_EQ(lignes[3].MoyenneTotale, 45);
    EXPECT_EQ(lignes[3].RangTotal, 4);
    // A number that no slot holds, here the old number 3, maps to 0.
    EXPECT_EQ(IndexDePaire(c.Tournoi, 103), 3);
    EXPECT_EQ(IndexDePaire(c.Tournoi, 3), 0);
    TrieClassement(lignes, c.Tournoi);
    ASSERT_NE(LigneDePaire(lignes, 101), nullptr);
    EXPECT_EQ(LigneDePaire(lignes, 101)->RangTotal, 1);
}

TEST(NomEntier, TitleAndTheWholeName)
{
    // Each case is a stored name, a language code and the text shown: "F$" becomes "Mme" in French
    // and "Mrs" in English, "H$" becomes "Mr" in both.
    const std::tuple<const char*, const char*, const char*> cas[] = {
        { "F$Dupont", "french", "Mme Dupont" },
        { "F$Dupont", "anglais", "Mrs Dupont" },
        { "H$Martin", "french", "Mr Martin" },
        { "H$Delacroix-Beaumont", "anglais", "Mr Delacroix-Beaumont" },
        { "F$Delacroix-Beaumont", "french", "Mme Delacroix-Beaumont" },
        // No title before a name without marker, nor before an empty one.
        { "Équipe Nord", "french", "Équipe Nord" },
        { "F$", "french", "" },
    };
    for (const auto& [stocke, langue, affiche] : cas) {
        EXPECT_EQ(NomEntier(stocke, langue), affiche) << stocke;
    }
}

TEST(NomsComplets, BothPlayersWholeWithTheirTitles)
{
    Tpaires paire;
    paire.Joueur1 = "H$Jean-Christophe Delacroix-Beaumont";
    paire.Joueur2 = "F$Éloïse Noël";
    EXPECT_EQ(
        NomsComplets(paire, "french"), "Mr Jean-Christophe Delacroix-Beaumont, Mme Éloïse Noël");
    EXPECT_EQ(
        NomsComplets(paire, "anglais"), "Mr Jean-Christophe Delacroix-Beaumont, Mrs Éloïse Noël");
    // A pair with one name has no dangling title; a team's name no title at all.
    paire.Joueur1 = "F$BERNARD";
    paire.Joueur2 = "H$";
    EXPECT_EQ(NomsComplets(paire, "french"), "Mme BERNARD");
    paire.Numero = 3;
    paire.Joueur1 = "Équipe Martin";
    paire.Joueur2.clear();
    EXPECT_EQ(NomsComplets(paire, "french"), "Équipe Martin");
    // EtiquettePaire gives the number, the first separator and the first name, then the second
    // separator and second name only when there is a second name.
    EXPECT_EQ(EtiquettePaire(paire, "    ", "  ", "french"), "3    Équipe Martin");
    paire.Joueur2 = "F$Éloïse Noël";
    EXPECT_EQ(EtiquettePaire(paire, "    ", "  ", "french"), "3    Équipe Martin  Mme Éloïse Noël");
}

} // namespace
} // namespace plio
