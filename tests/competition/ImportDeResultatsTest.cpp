/*
 * Checks ProposeImport, which offers to turn a results file from another scoring program into a
 * competition written beside it, named after the source's stem plus _plioscope.pbn.
 * DialoguesScriptes supplies the user's yes or no answers in order and records every message, so
 * each test pairs the answers it scripts with the issue returned: Importe, Refuse, NonEcrit or
 * PasDeResultats. In every case the source's bytes are expected to stay unchanged.
 */
#include "competition/ImportDeResultats.h"

#include "Fabrique.h"
#include "exchange/ImportResultats.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// Root of the source tree, where the fixture files are found.
const std::filesystem::path Source(PLIO_SOURCE_DIR);

TEST(ImportDeResultats, TheCompetitionIsWrittenBesideTheSourceAndTheSourceStaysAsItWas)
{
    test::DossierTemporaire dossier;
    const auto source = dossier / "Mardi.pbn";
    std::filesystem::copy_file(Source / "tests/exchange/fixtures/parties_par_table.pbn", source);
    const std::string octets = *LitOctets(source);
    DialoguesScriptes dialogues;
    // A single yes, to the import offer.
    dialogues.reponses = { true };

    const ImportDeResultats import = ProposeImport(source, dialogues, "french");
    EXPECT_EQ(import.issue, IssueImportDeResultats::Importe);
    EXPECT_EQ(import.fichier, dossier / "Mardi_plioscope.pbn");
    // The counts in the offer come from the file, and the parts of the text are joined with \r.
    EXPECT_EQ(dialogues.messages,
        std::vector<std::string> {
            "Ce fichier contient les résultats d'un autre programme de marque : 2 donnes, 2 "
            "tables, 4 paires.\rL'importer pour l'analyser ? La compétition sera écrite dans "
            "Mardi_plioscope.pbn." });
    EXPECT_EQ(*LitOctets(source), octets);
    const LectureFichier ecrite = LitFichierPBN(import.fichier, "french");
    // The reference is a direct ImporteFichier of the source; only its NomFichier is set to the
    // written file's path so the two models can match.
    ImportFichier attendue = ImporteFichier(source, "french");
    attendue.import.competition.Tournoi.NomFichier = import.fichier.string();
    EXPECT_EQ(ecrite.competition, attendue.import.competition);
}

// What the user is told before importing a session the program cannot take as its program did:
// scored in IMPs, one table a board, no hands.
TEST(ImportDeResultats, TheOfferSaysWhatTheProgramCannotDoWithTheSession)
{
    test::DossierTemporaire dossier;
    const auto source = dossier / "En_ligne.pbn";
    // A minimal session with IMP scoring, one board, one table's result and no hands, so each of
    // the three warnings is added to the offer before its question.
    ASSERT_TRUE(EcritAtomiquement(source,
        "[Event \"En ligne\"]\n[Scoring \"IMP\"]\n[Board \"1\"]\n[North \"Ann\"]\n[South \"Bo\"]\n"
        "[East \"Cy\"]\n[West \"Di\"]\n[Declarer \"N\"]\n[Contract \"3NT\"]\n[Result \"9\"]\n"));
    DialoguesScriptes dialogues;
    // With no answer scripted the offer ends in Refuse and the _plioscope file is never created.
    EXPECT_EQ(ProposeImport(source, dialogues, "anglais").issue, IssueImportDeResultats::Refuse);
    EXPECT_EQ(dialogues.messages,
        std::vector<std::string> {
            "This file holds the results of another scoring program: 1 boards, 1 tables, 2 "
            "pairs.\rThis file was scored in IMPs by the program that wrote it: it is ranked here "
            "by matchpoints (percentages).\rEvery board holds one table's result only: every line "
            "scores 50 %.\rSome boards lack their hands: the competition cannot be analysed.\r"
            "Import it to analyse it? The competition will be written into "
            "En_ligne_plioscope.pbn." });
    EXPECT_FALSE(std::filesystem::exists(dossier / "En_ligne_plioscope.pbn"));
}

TEST(ImportDeResultats, AnEarlierImportIsReplacedOnlyWhenTheUserAgreesAndAFailedWriteIsTold)
{
    test::DossierTemporaire dossier;
    const auto source = dossier / "Mardi.pbn";
    std::filesystem::copy_file(Source / "tests/exchange/fixtures/absences.pbn", source);
    ASSERT_TRUE(EcritAtomiquement(dossier / "Mardi_plioscope.pbn", "earlier"));
    DialoguesScriptes dialogues;
    // Yes to the import, then no to replacing the earlier file: the issue is Refuse and the
    // earlier bytes stay.
    dialogues.reponses = { true, false };
    EXPECT_EQ(ProposeImport(source, dialogues, "anglais").issue, IssueImportDeResultats::Refuse);
    EXPECT_EQ(
        dialogues.messages.back(), "This file was imported before. Replace Mardi_plioscope.pbn?");
    EXPECT_EQ(*LitOctets(dossier / "Mardi_plioscope.pbn"), "earlier");

    // A folder in the way of the file: nothing can be written there.
    std::filesystem::remove(dossier / "Mardi_plioscope.pbn");
    // A folder with the target's name makes the write fail after both answers are yes; the issue
    // is NonEcrit and the last message names the full path.
    std::filesystem::create_directory(dossier / "Mardi_plioscope.pbn");
    dialogues.messages.clear();
    dialogues.reponses = { true, true };
    EXPECT_EQ(ProposeImport(source, dialogues, "french").issue, IssueImportDeResultats::NonEcrit);
    EXPECT_EQ(dialogues.messages.back(),
        "La compétition n'a pas pu être écrite dans " + (dossier / "Mardi_plioscope.pbn").string());
}

TEST(ImportDeResultats, FilesWithoutResultsAreLeftToTheUsualOpening)
{
    // A deal-only file, one of the program's own competitions and an unreadable file: none holds
    // results from another program, so no question is asked.
    for (const char* fichier : { "tests/pbn/fixtures/machine_a_donner.pbn",
             "examples/Club_Exemple_TPP.pbn", "tests/exchange/fixtures/illisible.pbn" }) {
        DialoguesScriptes dialogues;
        EXPECT_EQ(ProposeImport(Source / fichier, dialogues, "french").issue,
            IssueImportDeResultats::PasDeResultats)
            << fichier;
        EXPECT_TRUE(dialogues.messages.empty()) << fichier;
    }
}

} // namespace
} // namespace plio
