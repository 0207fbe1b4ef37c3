// Changing the numbers of a competition: board number, deals, pairs, tables of a board.
#include "entry/ModificationNombres.h"
#include "entry/AnalyseSaisie.h"
#include "model/Textes.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// Board 1 is made current because the questions of ModifieNombres end with the tables of the
// current board, as the last prompt checked below shows.
Competition Tournoi(int tables, int donnes)
{
    Competition c = test::CompetitionDeTest("TPP", tables, donnes);
    c.Tournoi.DonneCourante = 1;
    return c;
}

TEST(ModificationNombres, TheProposedAnswersChangeNothing)
{
    Competition c = Tournoi(8, 20);
    const Competition avant = c;
    DialoguesScriptes d;
    ModifieNombres(c, d, "french");
    EXPECT_EQ(c, avant);
    EXPECT_EQ(d.invites.size(), 4u);
    EXPECT_EQ(d.invites.back(), "Combien de tables jouent la donne 1?");
}

TEST(ModificationNombres, FewerPairsCutEveryBoardAndMoreTablesAddEmptyLines)
{
    Competition c = Tournoi(8, 20);
    DialoguesScriptes d;
    // The answers go in prompt order: the board number 7, the count of deals 21, the tables 6,
    // then 9 tables for board 1.
    d.saisies = { "7", "21", "6", "9" };
    ModifieNombres(c, d, "anglais");
    EXPECT_EQ(c.Donnes[1].NumeroEtui, 7);
    EXPECT_EQ(c.Tournoi.NombreTables, 6);
    // 6 tables give 13 entries, the same one-extra sizing as Feuilles, where 3 lines take 4
    // entries.
    EXPECT_EQ(c.Tournoi.Paires.size(), 13u);
    EXPECT_EQ(c.Donnes[5].NombreFeuilles, 6);
    // Board 1 then goes from 6 to 9 tables: three empty lines, not validated any more.
    const board& b = c.Donnes[1];
    EXPECT_EQ(b.NombreFeuilles, 9);
    EXPECT_EQ(b.Feuilles[9], ResultsSheet {});
    EXPECT_EQ(b.Feuilles[6].Contrat, "3NT");
    EXPECT_FALSE(b.DonneValide);
    EXPECT_FALSE(b.FeuillesValides);
    // The new board 21 at its position, one empty line per table.
    ASSERT_EQ(c.Tournoi.NombreDonnes, 21);
    EXPECT_EQ(c.Donnes[21].Indice, 21);
    EXPECT_EQ(c.Donnes[21].NombreFeuilles, 6);
}

TEST(ModificationNombres, EveryNewBoardGetsItsLinesAndTheCurrentBoardStaysInTheList)
{
    Competition c = Tournoi(3, 4);
    DialoguesScriptes d;
    // std::nullopt keeps the proposed board number, and "7" raises the deals from 4 to 7.
    d.saisies = { std::nullopt, "7" };
    ModifieNombres(c, d, "anglais");
    for (int k = 5; k <= 7; ++k) {
        EXPECT_EQ(c.Donnes[k].Indice, k);
        EXPECT_EQ(c.Donnes[k].NombreFeuilles, 3);
        EXPECT_EQ(c.Donnes[k].Feuilles.size(), 4u);
    }
    // The current board is 7, past the 2 boards kept, so it must fall back to the new last board.
    c.Tournoi.DonneCourante = 7;
    d.saisies = { std::nullopt, "2" };
    d.reponses = { true }; // boards 3 and 4 hold results: removing them is asked
    ModifieNombres(c, d, "anglais");
    // Two boards and the unused slot 0 make three entries.
    EXPECT_EQ(c.Donnes.size(), 3u);
    EXPECT_EQ(c.Tournoi.DonneCourante, 2);
    // No box takes a number the competition cannot hold: asked again, then left as it was.
    ChargeTextes("anglais");
    // "0" is refused; the box is then asked again, and with no scripted answer left it keeps 2.
    d.saisies = { std::nullopt, "0" };
    ModifieNombres(c, d, "anglais");
    EXPECT_EQ(c.Tournoi.NombreDonnes, 2);
    EXPECT_EQ(d.messages.back(), "Typographical error");
    ChargeTextes("french");
}

TEST(ModificationNombres, RemovingBoardsWithResultsIsAskedAndNoChangesNothing)
{
    Competition c = Tournoi(3, 6);
    // Boards 4 and 5 keep the fabric's results, so removing boards 4 to 6 counts only those two as
    // entered.
    c.Donnes[6].Feuilles = { ResultsSheet {}, ResultsSheet {}, ResultsSheet {}, ResultsSheet {} };
    c.Donnes[6].LigneDonne.clear(); // board 6 holds nothing yet
    const Competition avant = c;
    DialoguesScriptes d;
    d.saisies = { "9", "3" };
    d.reponses = { false };
    ModifieNombres(c, d, "anglais");
    // The refusal restores everything, including the board number 9 answered before the deals.
    EXPECT_EQ(c, avant); // the board number answered first is not kept either
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0],
        "Going down to 3 board(s) removes 2 board(s) already entered, 2 of them with results. Go "
        "on?");
    d.saisies = { std::nullopt, "3" };
    d.reponses = { true };
    ModifieNombres(c, d, "anglais");
    EXPECT_EQ(c.Tournoi.NombreDonnes, 3);
    // Removing boards that hold nothing asks nothing.
    DimensionneDonnes(c, 5);
    d.messages.clear();
    d.saisies = { std::nullopt, "3" };
    ModifieNombres(c, d, "anglais");
    EXPECT_EQ(c.Tournoi.NombreDonnes, 3);
    EXPECT_TRUE(d.messages.empty());
}

TEST(ModificationNombres, TheBoardCaptionAsksTheCurrentBoardsNumberAlone)
{
    Competition c = Tournoi(3, 4);
    c.Tournoi.DonneCourante = 2;
    DialoguesScriptes d;
    d.saisies = { "17" };
    // One prompt only, and both the board's number and EtuiCourant take the answer; a cancelled
    // box returns false and keeps 17.
    EXPECT_TRUE(ModifieNumeroEtui(c, d, "french"));
    EXPECT_EQ(c.Donnes[2].NumeroEtui, 17);
    EXPECT_EQ(c.Tournoi.EtuiCourant, 17);
    EXPECT_EQ(d.invites, std::vector<std::string> { "Nouveau numéro de la donne" });
    d.saisies = { std::nullopt };
    EXPECT_FALSE(ModifieNumeroEtui(c, d, "french"));
    EXPECT_EQ(c.Donnes[2].NumeroEtui, 17);
}

TEST(ModificationNombres, FewerPairsUnvalidateTheBoardsWhoseLinesAreCut)
{
    Competition c = Tournoi(4, 2);
    c.Donnes[2].NombreFeuilles = 3;
    c.Donnes[2].Feuilles.resize(4);
    DialoguesScriptes d;
    // Board number and deals are kept, and the competition goes from 4 to 3 tables.
    d.saisies = { std::nullopt, std::nullopt, "3" };
    ModifieNombres(c, d, "anglais");
    EXPECT_EQ(c.Donnes[1].NombreFeuilles, 3);
    EXPECT_FALSE(c.Donnes[1].FeuillesValides);
    EXPECT_EQ(c.Donnes[1].Feuilles[1].PourcentNS, ""); // compared with the line now gone
    EXPECT_TRUE(c.Donnes[2].FeuillesValides); // played at three tables: nothing cut
}

TEST(ModificationNombres, AMatchKeepsItsTwoTables)
{
    Competition c = test::CompetitionDeTest("MPQ", 2, 3);
    c.Tournoi.DonneCourante = 1;
    DialoguesScriptes d;
    // In a match "3" tables is refused and the dialog stops there, so "5" is never read, while the
    // "4" answered earlier stays.
    d.saisies = { "4", std::nullopt, "3", "5" };
    ModifieNombres(c, d, "french");
    EXPECT_EQ(d.messages, std::vector<std::string> { "Erreur de saisie" });
    EXPECT_EQ(c.Donnes[1].NumeroEtui, 4); // what was answered before stays
    EXPECT_EQ(c.Tournoi.NombreTables, 2);
    EXPECT_EQ(c.Donnes[1].NombreFeuilles, 2); // the fourth question was not asked
    EXPECT_EQ(d.invites.size(), 3u);
}

TEST(AnalyseSaisie, TheChecksBeforeAnalysing)
{
    Competition c = Tournoi(2, 3);
    c.Donnes[2].FeuillesValides = false;
    DialoguesScriptes d;
    // The first answer picks every deal or only the current one; the second answers the question
    // about an unvalidated sheet.
    d.reponses = { true, false }; // every deal; stop at sheet 2
    EXPECT_EQ(ChoisitAnalyse(c, d, "anglais"), PorteeAnalyse::Aucune);
    EXPECT_EQ(d.messages.back(),
        "The result sheet 2 is not validated. Do you want to continue the analysis ?");
    d.reponses = { true, true };
    EXPECT_EQ(ChoisitAnalyse(c, d, "anglais"), PorteeAnalyse::Toutes);
    c.Donnes[3].DonneValide = false;
    d.reponses = { true, true };
    // A deal that is not validated stops the analysis with a message.
    EXPECT_EQ(ChoisitAnalyse(c, d, "french"), PorteeAnalyse::Aucune);
    EXPECT_EQ(d.messages.back(), "La donne 3 n'est pas validée");
    d.reponses = { false };
    // Analysing only board 1 skips the faults of boards 2 and 3.
    EXPECT_EQ(ChoisitAnalyse(c, d, "french"), PorteeAnalyse::DonneCourante);
    // A missing dealer on board 1 stops even that analysis.
    c.Donnes[1].Donneur.clear();
    d.reponses = { false };
    EXPECT_EQ(ChoisitAnalyse(c, d, "french"), PorteeAnalyse::Aucune);
    EXPECT_EQ(d.messages.back(), "Renseignez le donneur");
}

} // namespace
} // namespace plio
