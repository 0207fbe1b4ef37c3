// The analyse command by file state: what is told, what is solved, what is written.
#include "competition/AnalyseFichier.h"

#include "Fabrique.h"
#include "model/Textes.h"
#include "pbn/LectureFichier.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

using test::CompetitionDeTest;
using test::DossierTemporaire;

// Stands for the solver: every declarer takes ten tricks in every strain.
struct ResolutionFactice {
    // appels counts solver calls, so a test can tell whether AnalyseFichier ran the solver at all.
    int appels = 0;
    // Only Terminee fills the tricks. Any other issue leaves Plis untouched and is just returned.
    IssueAnalyse issue = IssueAnalyse::Terminee;
    IssueAnalyse operator()(Competition& c)
    {
        ++appels;
        // Deals start at index 1. Every seat 1 to 4 and strain 1 to 5 gets 10 tricks.
        if (issue == IssueAnalyse::Terminee)
            for (std::size_t d = 1; d < c.Donnes.size(); ++d)
                for (int siege = 1; siege <= 4; ++siege)
                    for (int strain = 1; strain <= 5; ++strain)
                        c.Donnes[d].Plis[siege][strain] = 10;
        return issue;
    }
};

// Each test gets a fresh temporary folder, scripted dialogs and the fake solver. resout captures
// this, so calls through it reach the fixture's own resolution and its appels count.
class AnalyseFichierTest : public testing::Test {
protected:
    Competition Ouverte(TEtatFichier etat)
    {
        Competition c = CompetitionDeTest("TPP", 2, 2);
        // The file does not exist yet, so its existence afterwards shows whether AnalyseFichier
        // wrote it.
        c.Tournoi.NomFichier = (dossier / "Club.pbn").string();
        c.EtatFichier = etat;
        return c;
    }
    DossierTemporaire dossier;
    DialoguesScriptes dialogues;
    ResolutionFactice resolution;
    Resolution resout = [this](Competition& c) { return resolution(c); };
};

TEST_F(AnalyseFichierTest, IncompleteDealsAreRefusedWithMessage40)
{
    Competition c = Ouverte(TEtatFichier::Incomplet);
    EXPECT_EQ(AnalyseFichier(c, dialogues, "french", resout), IssueAnalyseFichier::Refusee);
    EXPECT_EQ(dialogues.messages, (std::vector<std::string> { Message(40, "french") }));
    EXPECT_EQ(resolution.appels, 0);
    EXPECT_FALSE(std::filesystem::exists(c.Tournoi.NomFichier));
}

TEST_F(AnalyseFichierTest, DealsWithoutAnalysisAreSolvedThenWritten)
{
    // Donnes is announced with message 41 and DonnesFeuilles with 43. Both are solved, written and
    // read back as fully analysed, one solver call each.
    for (const auto& [etat, message] : { std::pair { TEtatFichier::Donnes, 41 },
             std::pair { TEtatFichier::DonnesFeuilles, 43 } }) {
        Competition c = Ouverte(etat);
        dialogues.messages.clear();
        EXPECT_EQ(AnalyseFichier(c, dialogues, "anglais", resout), IssueAnalyseFichier::Terminee);
        EXPECT_EQ(dialogues.messages, (std::vector<std::string> { Message(message, "anglais") }));
        EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
        const LectureFichier relue = LitFichierPBN(c.Tournoi.NomFichier, "anglais");
        ASSERT_TRUE(relue.resultat.reussi());
        EXPECT_EQ(relue.competition.EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
        EXPECT_EQ(relue.competition.Donnes[2].Plis[Sud][5], 10);
    }
    EXPECT_EQ(resolution.appels, 2);
}

TEST_F(AnalyseFichierTest, AnAnalysedFileOnlyGetsItsContractScoresAndIsNotWritten)
{
    for (const auto& [etat, messages] :
        { std::pair { TEtatFichier::DonnesAnalysees, std::size_t { 1 } },
            std::pair { TEtatFichier::DonnesFeuillesAnalysees, std::size_t { 0 } } }) {
        Competition c = Ouverte(etat);
        dialogues.messages.clear();
        // No solver runs for analysed files, so the tricks are set by hand to give a contract
        // score to check.
        c.Donnes[1].Plis[Nord][5] = 10;
        EXPECT_EQ(AnalyseFichier(c, dialogues, "french", resout), IssueAnalyseFichier::Terminee);
        // DonnesAnalysees shows one message; DonnesFeuillesAnalysees shows none.
        EXPECT_EQ(dialogues.messages.size(), messages);
        EXPECT_EQ(c.Donnes[1].ScoreContrat[Nord][5][3], 430); // 3NT + 1, not vulnerable
    }
    EXPECT_EQ(resolution.appels, 0);
    EXPECT_FALSE(std::filesystem::exists(dossier / "Club.pbn"));
}

TEST_F(AnalyseFichierTest, AStoppedSolverWritesNothing)
{
    Competition c = Ouverte(TEtatFichier::DonnesFeuilles);
    // The cancelled issue is passed through as Annulee, and no file appears.
    resolution.issue = IssueAnalyse::Annulee;
    EXPECT_EQ(AnalyseFichier(c, dialogues, "french", resout), IssueAnalyseFichier::Annulee);
    EXPECT_FALSE(std::filesystem::exists(c.Tournoi.NomFichier));
}

TEST_F(AnalyseFichierTest, AFileThatCannotBeWrittenIsToldOnce)
{
    Competition c = Ouverte(TEtatFichier::DonnesFeuilles);
    // The folder "absent" is never created, so writing fails. Message 43 is followed by 28 exactly
    // once.
    c.Tournoi.NomFichier = (dossier / "absent" / "Club.pbn").string();
    EXPECT_EQ(AnalyseFichier(c, dialogues, "french", resout), IssueAnalyseFichier::NonEnregistree);
    EXPECT_EQ(dialogues.messages,
        (std::vector<std::string> { Message(43, "french"), Message(28, "french") }));
}

} // namespace
} // namespace plio
