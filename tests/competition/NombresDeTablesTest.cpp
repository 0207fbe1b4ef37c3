// How many tables play each deal: one answer for all, or one per board.
#include "competition/NombresDeTables.h"
#include "competition/CreationCompetition.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

Competition TroisDonnesDeuxTables()
{
    Competition c;
    ParametresCreation p;
    p.paires = "2";
    p.donnes = "3";
    EXPECT_EQ(CreeCompetition(c, p, "/f"), std::nullopt);
    return c;
}

std::vector<int> Feuilles(const Competition& c)
{
    std::vector<int> n;
    for (std::size_t k = 1; k < c.Donnes.size(); ++k)
        n.push_back(c.Donnes[k].NombreFeuilles);
    return n;
}

TEST(NombresDeTables, OneAnswerForEveryBoardWhenTheUserSaysSo)
{
    Competition c = TroisDonnesDeuxTables();
    DialoguesScriptes d;
    d.saisies = { "4" };
    d.reponses = { true };
    DemandeNombresDeTables(c, d, "anglais");
    EXPECT_EQ(Feuilles(c), (std::vector<int> { 4, 4, 4 }));
    EXPECT_EQ(d.invites, (std::vector<std::string> { "How many tables do play the deal 1?" }));
    // The question is French whatever the interface language.
    EXPECT_EQ(d.messages.back(), "Même nombre de tables pour toutes les autres donnes ?");
    // More tables than the sheets were sized for: the lines exist before entry.
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_EQ(c.Donnes[k].Feuilles.size(), 5u);
}

TEST(NombresDeTables, BoardByBoardOtherwiseAndACancelKeepsTheProposal)
{
    Competition c = TroisDonnesDeuxTables();
    DialoguesScriptes d;
    d.saisies = { "1", "3", std::nullopt, "0" };
    d.reponses = { false };
    DemandeNombresDeTables(c, d, "french");
    // Board 1 is asked twice: once before the question, once in the board-by-board round.
    EXPECT_EQ(Feuilles(c), (std::vector<int> { 3, 2, 0 }));
    EXPECT_EQ(d.invites.size(), 4u);
    EXPECT_EQ(d.invites[3], "Combien de tables jouent la donne 3?");
    EXPECT_EQ(c.Donnes[1].Feuilles.size(), 4u);
}

TEST(NombresDeTables, ANonNumberIsAskedAgain)
{
    Competition c = TroisDonnesDeuxTables();
    DialoguesScriptes d;
    d.saisies = { "deux", "2" };
    d.reponses = { true };
    DemandeNombresDeTables(c, d, "french");
    EXPECT_EQ(Feuilles(c), (std::vector<int> { 2, 2, 2 }));
    EXPECT_EQ(d.invites.size(), 2u);
}

} // namespace
} // namespace plio
