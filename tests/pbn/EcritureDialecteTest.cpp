/*
 * Checks the writing of a competition as a PBN file. This covers the layout of a new, empty
 * competition, CRLF line ends, sheet lines for pairs (TPP) and teams (MPQ), and French notation
 * converted to English in the file while the model keeps it. It also covers identical bytes from
 * identical models, a read-write round trip giving the same bytes and state, a failed write
 * leaving the old file and model as they were, and fields that could otherwise break the line
 * layout.
 */
#include "pbn/EcritureDialecte.h"

#include "Fabrique.h"
#include "model/Score.h"
#include "model/Textes.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// One table gives each deal a single empty sheet line after the unused entry 0. The sheets are
// marked not validated, and a short deal line makes the second deal incomplete when asked.
Competition NouvelleCompetition(bool derniereComplete)
{
    Competition c = test::CompetitionDeTest("TPP", 1, 2);
    for (board& d : c.Donnes) {
        d.Feuilles.assign(2, ResultsSheet {});
        d.FeuillesValides = false;
    }
    if (!derniereComplete) c.Donnes[2].LigneDonne = "[Deal \"N:AK.. ... ...\"]";
    return c;
}

TEST(EcritureDialecte, NewCompetitionWithZerosAndEmptySheetFields)
{
    for (const bool complete : { true, false }) {
        test::DossierTemporaire dossier;
        Competition c = NouvelleCompetition(complete);
        DialoguesScriptes dialogues;
        ASSERT_TRUE(EcritFichierPBN(c, dossier / "n.pbn", dialogues, "anglais").reussi());
        // The file state is "D" when every deal line is complete and "I" when one is not.
        EXPECT_EQ(TexteEtat(c.EtatFichier), complete ? "D" : "I");
        const auto lignes = DecoupeLignes(*LitOctets(dossier / "n.pbn"));
        const std::vector<std::string> entete { "[Event \"TPP-Essai\"]",
            "[Site \"Salle des f\xC3\xAAtes\"]", "[Date \"12/03/2026\"]", "[Pairs \"1\"]", "1",
            "H$Joueur 1a", "F$Joueuse 1b", "2", "H$Joueur 2a", "F$Joueuse 2b", "[Board \"1\"]",
            "[West \"\"]", "[North \"\"]", "[East \"\"]", "[South \"\"]", "[Dealer \"N\"]",
            "[Vulnerable \"None\"]" };
        ASSERT_GT(lignes.size(), entete.size());
        EXPECT_EQ(std::vector<std::string>(
                      lignes.begin(), lignes.begin() + static_cast<long>(entete.size())),
            entete);
        EXPECT_EQ(lignes[17], c.Donnes[1].LigneDonne);
        const std::vector<std::string> suite { "[Scoring \"\"]", "[Declarer \"\"]",
            "[Contract \"\"]", "[Result \"\"]", "[OptimumPlayTable ]", "0 0 0 0 " };
        EXPECT_EQ(std::vector<std::string>(lignes.begin() + 18, lignes.begin() + 24), suite);
        EXPECT_EQ(lignes[42], "0 0 0 0 ");
        EXPECT_EQ(lignes[43], "[OptimumResultTable 0 0 0 0 0 0 0 0 0 0]");
        EXPECT_EQ(lignes[44], "S C 0");
        EXPECT_EQ(lignes[63], "E NT 0");
        EXPECT_EQ(lignes[64], "[ScoreTable 1]");
        EXPECT_EQ(lignes[65], "0 0    0 0    ");
        EXPECT_EQ(lignes[66], "[Board \"2\"]");
    }
}

TEST(EcritureDialecte, CrLfLineEnds)
{
    const std::string texte = TexteFichierPBN(test::CompetitionDeTest("MPQ", 2, 2), "anglais");
    ASSERT_TRUE(texte.ends_with("\r\n"));
    std::size_t retours = 0;
    std::size_t finsDeLigne = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        retours += texte[i] == '\r';
        if (texte[i] == '\n') {
            ++finsDeLigne;
            ASSERT_EQ(texte[i - 1], '\r') << "at byte " << i;
        }
    }
    // Every "\n" follows a "\r" and the counts match, so no bare "\r" appears either.
    EXPECT_EQ(retours, finsDeLigne);
}

TEST(EcritureDialecte, SheetLinesOfBothKinds)
{
    const Competition tpp = test::CompetitionDeTest("TPP", 2, 1);
    EXPECT_NE(TexteFichierPBN(tpp, "anglais").find("\r\n1 3 4S N +1 450 0 100,00 0,00 KH \r\n"),
        std::string::npos);
    // 4S+1 and 3NT-2 not vulnerable: 450 won, 100 lost, 8 IMPs to the team of table 1.
    const Competition mpq = test::CompetitionDeTest("MPQ", 2, 1);
    ASSERT_EQ(mpq.Donnes[1].ResultatIMP, 8);
    // For MPQ a single IMP figure follows the two scores, where TPP writes two percentages.
    EXPECT_NE(TexteFichierPBN(mpq, "anglais").find("\r\n2 4 3NT W -2 100 0 8 QS \r\n"),
        std::string::npos);
}

// French entries "3SA", "O", "DP" and "RC" must appear in the file as 3NT, W, QS and KH. The model
// keeps its French text.
TEST(EcritureDialecte, FrenchSheetsAreWrittenInEnglishAndStayFrench)
{
    test::DossierTemporaire dossier;
    Competition c = test::CompetitionDeTest("TPP", 2, 1);
    ResultsSheet& f = c.Donnes[1].Feuilles[2];
    f.Contrat = "3SA";
    f.Declarant = "O";
    f.Entame = "DP";
    c.Donnes[1].Feuilles[1] = { 0, 1, 3, "", "", "4P", "N", "RC", "+1", 450, 0, "100,00", "0,00" };
    DialoguesScriptes dialogues;
    ASSERT_TRUE(EcritFichierPBN(c, dossier / "f.pbn", dialogues, "french").reussi());
    const std::string texte = *LitOctets(dossier / "f.pbn");
    EXPECT_NE(texte.find("\r\n2 4 3NT W -2 100 0 0,00 100,00 QS \r\n"), std::string::npos);
    EXPECT_NE(texte.find("\r\n1 3 4S N +1 450 0 100,00 0,00 KH \r\n"), std::string::npos);
    EXPECT_EQ(f.Contrat, "3SA");
    EXPECT_EQ(f.Declarant, "O");
    EXPECT_EQ(f.Entame, "DP");
    // Judged in the file's notation, the French sheets are valid.
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
}

TEST(EcritureDialecte, SameModelSameBytesAndReadWriteGivesTheSameBytes)
{
    for (const char* langue : { "french", "anglais" })
        for (const char* type : { "TPP", "MPQ" }) {
            test::DossierTemporaire dossier;
            Competition c = test::CompetitionDeTest(type, 3, 4);
            c.Donnes[3].Plis[2][4] = 8;
            c.Donnes[3].MeilleurContrat = { 0, 4, 19, 0, 35 };
            c.Donnes[3].ScoreContrat[1][4][1] = 80;
            c.Donnes[3].ScoreContrat[2][4][4] = -300;
            c.Donnes[3].ScoreContrat[4][5][7] = -1100;
            c.Donnes[4].Feuilles[2]
                = { 0, 2, 5, "", "", "A", "-", "-", "-", 0, 0, "60,00", "40,00" };
            // This brings deal 4's worked-out figures back in line with its edited adjusted line,
            // so the written sheet stays valid.
            test::Recalcule(c.Donnes[4], type);
            DialoguesScriptes dialogues;
            ASSERT_TRUE(EcritFichierPBN(c, dossier / "a.pbn", dialogues, langue).reussi());
            ASSERT_TRUE(EcritFichierPBN(c, dossier / "b.pbn", dialogues, langue).reussi());
            const std::string premier = *LitOctets(dossier / "a.pbn");
            EXPECT_EQ(premier, *LitOctets(dossier / "b.pbn"));

            LectureFichier lu = LitFichierPBN(dossier / "a.pbn", langue);
            ASSERT_TRUE(lu.resultat.reussi());
            ASSERT_TRUE(
                EcritFichierPBN(lu.competition, dossier / "c.pbn", dialogues, langue).reussi());
            EXPECT_EQ(premier, *LitOctets(dossier / "c.pbn")) << langue << " " << type;
            EXPECT_EQ(lu.competition.EtatFichier, c.EtatFichier);
        }
}

// Both targets must fail with message 28, shown once, and leave the model, including its French
// contract and state, exactly as copied in avant.
TEST(EcritureDialecte, AFailedWriteKeepsTheOldFileAndTheModel)
{
    test::DossierTemporaire dossier;
    Competition c = test::CompetitionDeTest("TPP", 2, 1);
    c.Donnes[1].Feuilles[1].Contrat = "4P";
    c.EtatFichier = TEtatFichier::DonnesFeuillesAnalysees;
    const Competition avant = c;
    // A folder that does not exist, and a target that cannot be replaced by a file.
    std::filesystem::create_directories(dossier / "occupe" / "dedans");
    for (const auto& chemin : { dossier / "absent" / "x.pbn", dossier / "occupe" }) {
        DialoguesScriptes dialogues;
        const ResultatFichier r = EcritFichierPBN(c, chemin, dialogues, "french");
        EXPECT_EQ(r.issue, IssueFichier::NonEcrite);
        EXPECT_EQ(r.message, Message(28, "french"));
        EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(28, "french") });
        EXPECT_EQ(c, avant);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "occupe" / "dedans"));
    // Only the "occupe" folder remains, so the failed writes left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin()), {}), 1)
        << "no temporary file is left behind";
}

TEST(EcritureDialecte, AdjustedMarksOfOneDigitKeepTheSheetsValid)
{
    for (const char* typee : { "1", "5", "9" }) {
        test::DossierTemporaire dossier;
        Competition c = test::CompetitionDeTest("TPP", 2, 1);
        ResultsSheet& f = c.Donnes[1].Feuilles[1];
        f = { 0, 1, 3, f.NomsNS, f.NomsEO, "A", "-", "-", "-", 0, 0, FormatPourcentEntier(typee),
            FormatPourcentEntier("95") };
        test::Recalcule(c.Donnes[1], "TPP"); // the other line, alone now, has the average
        DialoguesScriptes dialogues;
        ASSERT_TRUE(EcritFichierPBN(c, dossier / "a.pbn", dialogues, "french").reussi());
        EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
        // The one-digit mark is written with two digits, for example "01,00". The state and bytes
        // must survive the next read.
        const std::string attendu = std::string("\r\n1 3 A - - 0 0 0") + typee + ",00 95,00 - \r\n";
        EXPECT_NE(LitOctets(dossier / "a.pbn")->find(attendu), std::string::npos) << typee;
        // The state the writer gave is the one the next read finds, and the file then stays.
        const LectureFichier lu = LitFichierPBN(dossier / "a.pbn", "french");
        ASSERT_TRUE(lu.resultat.reussi());
        EXPECT_EQ(lu.competition.EtatFichier, TEtatFichier::DonnesFeuilles) << typee;
        EXPECT_EQ(TexteFichierPBN(lu.competition, "french"), lu.octets) << typee;
    }
}

// The line break in a name becomes two spaces and the space in the contract becomes "_". This
// keeps the file's lines and space-separated fields in place.
TEST(EcritureDialecte, FieldsCannotBreakTheLayout)
{
    Competition c = test::CompetitionDeTest("TPP", 1, 1);
    c.Tournoi.Paires[1].Joueur1 = "Anne\r\nMarie";
    c.Donnes[1].Feuilles[1].Contrat = "4 S";
    const auto lignes = DecoupeLignes(TexteFichierPBN(c, "anglais"));
    EXPECT_EQ(lignes[5], "Anne  Marie");
    EXPECT_EQ(lignes.back(), "1 2 4_S N +1 450 0 50,00 50,00 KH ");
}

} // namespace
} // namespace plio
