// Games of an ordinary PBN file with their play record.
#include "dealanalysis/JeuPbn.h"
#include "model/VariablesGlobales.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

std::vector<PartiePbn> PartiesDuFichier()
{
    const auto octets = LitOctets(PLIO_SOURCE_DIR "/tests/dealanalysis/fixtures/Jeu.pbn");
    // EXPECT rather than ASSERT, because fatal gtest assertions need a function returning void; a
    // failed read is still counted as a failure, and the parse then goes on with the empty text
    // from value_or.
    EXPECT_TRUE(octets);
    return LitPartiesPbn(DecoupeLignes(octets.value_or("")));
}

TEST(JeuPbn, TheGamesAndTheirTagsAreRead)
{
    const auto parties = PartiesDuFichier();
    // ASSERT so that parties[1] below is never read from a shorter list.
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0].Board, "1");
    EXPECT_EQ(parties[0].Contract, "6NT");
    EXPECT_EQ(parties[0].Declarer, "S");
    EXPECT_EQ(parties[0].Result, "13");
    EXPECT_EQ(parties[0].Play, "W");
    // The first game has three trick rows, and indexing Plis[1] relies on that; the row keeps the
    // cards in column order, with the file's comments dropped.
    ASSERT_EQ(parties[0].Plis.size(), 3u);
    EXPECT_EQ(parties[0].Plis[1], (std::vector<std::string> { "C3", "CK", "C9", "C6" }))
        << "comments are left out";
    EXPECT_EQ(parties[1].Board, "2");
    EXPECT_EQ(parties[1].Contract, "7SX");
    // The second game has no Play tag, so its play record stays empty.
    EXPECT_TRUE(parties[1].Play.empty());
}

TEST(JeuPbn, CardsComeInTheOrderPlayedEachTrickLedByTheLastWinner)
{
    const auto parties = PartiesDuFichier();
    // On failure Jeu is empty and Raison carries the text that is printed with the assertion.
    const LectureJeuPbn lu = JeuDePartie(parties[0]);
    ASSERT_TRUE(lu.Jeu) << lu.Raison;
    EXPECT_EQ(lu.Jeu->Declarant, Sud);
    EXPECT_EQ(lu.Jeu->Atout, 0);
    // The cases of ResultatJeu bear out code = 5 × (level − 1) + strain, from clubs 1 to no trump
    // 5: 6NT gives 5 × 5 + 5 = 30.
    EXPECT_EQ(lu.Jeu->CodeContrat, 30);
    // West leads the first trick; North, who won it, leads the second and the third, whose
    // last card ("-") was not played.
    const std::vector<std::pair<int, int>> attendu { { 1, 0 }, { 1, 12 }, { 1, 8 }, { 1, 3 },
        { 1, 11 }, { 1, 7 }, { 1, 4 }, { 1, 1 }, { 4, 12 }, { 4, 6 }, { 4, 2 } };
    // Cards are (suit, rank), from clubs 1 and two 0 to spades 4 and ace 12. The second row, in
    // columns from West (C3 CK C9 C6), comes out from North as CK C9 C6 C3: (1,11) (1,7) (1,4)
    // (1,1).
    EXPECT_EQ(lu.Jeu->Cartes, attendu);
}

TEST(JeuPbn, GamesThatCannotBeJudgedSayWhy)
{
    PartiePbn p = PartiesDuFichier()[0];
    const struct {
        const char* quoi;
        void (*change)(PartiePbn&);
        const char* raison;
    } cas[] = {
        { "no play", [](PartiePbn& q) { q.Play.clear(); }, "no play record" },
        { "passed out", [](PartiePbn& q) { q.Contract = "Pass"; }, "no contract played" },
        { "no declarer", [](PartiePbn& q) { q.Declarer.clear(); }, "no declarer" },
        { "bad deal", [](PartiePbn& q) { q.Deal = "N:AKQ"; }, "no complete deal" },
        { "wrong leader", [](PartiePbn& q) { q.Play = "N"; }, "is not the declarer's left" },
        { "no card", [](PartiePbn& q) { q.Plis[0][1] = "ZZ"; }, "card 2 (\"ZZ\") is no card" },
    };
    for (const auto& c : cas) {
        // Each case changes its own copy, so it starts again from the valid first game.
        PartiePbn q = p;
        c.change(q);
        const LectureJeuPbn lu = JeuDePartie(q);
        EXPECT_FALSE(lu.Jeu) << c.quoi;
        // Only a part of Raison is searched for, so the surrounding wording may change.
        EXPECT_NE(lu.Raison.find(c.raison), std::string::npos) << c.quoi << ": " << lu.Raison;
    }
}

TEST(JeuPbn, CardsAreReadEitherWay)
{
    const struct {
        const char* texte;
        bool couleurDabord;
        std::optional<std::pair<int, int>> carte;
    } cas[] = { { "SA", true, std::pair { 4, 12 } }, { "AS", false, std::pair { 4, 12 } },
        { "HT", true, std::pair { 3, 8 } }, { "10H", false, std::pair { 3, 8 } },
        { "D10", true, std::pair { 2, 8 } }, { "c2", true, std::pair { 1, 0 } },
        { "XS", false, std::pair { 4, 8 } }, { "S", true, std::nullopt },
        { "AX", false, std::nullopt }, { "1S", false, std::nullopt } };
    // Either order is read, "T" or "10" for the ten, in either case of letter; "X" as the rank
    // reads as the ten, and a lone suit, an unknown suit or the rank "1" give nullopt.
    for (const auto& c : cas)
        EXPECT_EQ(LitCarte(c.texte, c.couleurDabord), c.carte) << c.texte;
}

} // namespace
} // namespace plio
