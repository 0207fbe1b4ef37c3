/*
 * Exercises the file chooser that Choix() returns, as a user drives it: which files each folder
 * lists, what the competition-opening and mail modes return, and when a file picked elsewhere is
 * copied into the competition folder. SetUp builds three folders with known files and marks a
 * competition as loaded; TearDown then checks that no test changed that competition's file or list
 * name. Liste switches folders directly, while ChoisitDans stores the user's steps in
 * pendantModale, which receives the shown window's Forme, so they run while the chooser is modal.
 */
#include "FenetresFixture.h"

#include <QDir>
#include <filesystem>

namespace plio::test {
namespace {

class AfficheRepertoireTest : public FenetresFixture {
protected:
    void SetUp() override
    {
        FenetresFixture::SetUp();
        Demarre();
        // Three folders: the competition folder, the recipient lists under the mail folder, and a
        // folder outside both inside the test data.
        fichiers = contexte.reps.RepertoireFichiers;
        destinataires = contexte.reps.RepertoireMail + "/Config/Destinataires";
        ailleurs = donnees.filePath(QStringLiteral("Ailleurs")).toStdString();
        // Only these two are created here; files are written into the competition folder without
        // creating it first.
        for (const auto& d : { destinataires, ailleurs })
            std::filesystem::create_directories(d);
        // Match.PBN in capitals must still be listed with the .pbn files, so the extension filter
        // ignores case.
        for (const char* nom : { "Club.pbn", "Notes.txt", "Match.PBN" })
            EcritFichier(fichiers + "/" + nom, "x");
        for (const char* nom : { "Amis.txt", "Vieux.pbn" })
            EcritFichier(destinataires + "/" + nom, "x");
        // The content "importe" tells a copy made by the chooser apart from a file written with
        // other content.
        for (const char* nom : { "Import.pbn", "Lettre.doc", "Archive.zip" })
            EcritFichier(ailleurs + "/" + nom, "importe");
        // A competition is loaded: the chooser must never touch it.
        Tournoi.NomFichier = "courant.pbn";
        Tournoi.ListeChoisie = "Club.txt";
    }
    void TearDown() override
    {
        // Checked after every test, whatever path it took through the chooser.
        EXPECT_EQ(Tournoi.NomFichier, "courant.pbn");
        EXPECT_EQ(Tournoi.ListeChoisie, "Club.txt");
        FenetresFixture::TearDown();
    }

    // The list depends on every folder visited before, because the filter follows the last special
    // folder.
    QStringList Liste(const std::string& dossier)
    {
        Choix().ChoisitDossier(QString::fromStdString(dossier));
        return Choix().FichiersAffiches();
    }
    // While the chooser is shown, the user goes to a folder and picks a file there.
    void ChoisitDans(const std::string& dossier, const char* nom)
    {
        // dossier is captured by value; nom points at a string literal, so it outlives the test
        // body.
        pendantModale = [this, dossier, nom](Forme) {
            Choix().ChoisitDossier(QString::fromStdString(dossier));
            Choix().SelectionneFichier(QString::fromLatin1(nom));
            Choix().Selectionne();
        };
    }

    std::string fichiers, destinataires, ailleurs;
};

TEST_F(AfficheRepertoireTest, FiltersFollowTheFolderAndStayElsewhere)
{
    // A chooser that has not yet visited a special folder shows every file, sorted by name.
    EXPECT_EQ(Liste(ailleurs).join(','), "Archive.zip,Import.pbn,Lettre.doc");
    EXPECT_EQ(Liste(fichiers).join(','), "Club.pbn,Match.PBN");
    // The .pbn filter set by the competition folder stays on elsewhere; then the recipients folder
    // sets *.txt, which hides Vieux.pbn there and leaves nothing in the third folder.
    EXPECT_EQ(Liste(ailleurs).join(','), "Import.pbn");
    EXPECT_EQ(Liste(destinataires).join(','), "Amis.txt");
    EXPECT_EQ(Liste(ailleurs).join(','), "");
    EXPECT_EQ(Choix().Filtre().toStdString(), "*.txt");
}

TEST_F(AfficheRepertoireTest, OpeningModeGivesTheCompetitionFileAndClosesTheChooser)
{
    ChoisitDans(fichiers, "Club.pbn");
    EXPECT_EQ(Choix().ChoisitCompetition(), fichiers + "/Club.pbn");
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm5 });
    EXPECT_FALSE(Choix().isVisible());
}

TEST_F(AfficheRepertoireTest, NoSelectionOrTheCloseButtonChoosesNothing)
{
    pendantModale = [this](Forme) { Choix().Selectionne(); };
    // Validating with no file selected returns an empty path.
    EXPECT_EQ(Choix().ChoisitCompetition(), "");
    pendantModale = [this](Forme) {
        Choix().SelectionneFichier(QStringLiteral("Club.pbn"));
        // Closing the window instead of validating discards the selection.
        Choix().close();
    };
    EXPECT_EQ(Choix().ChoisitCompetition(), "");
}

TEST_F(AfficheRepertoireTest, ACompetitionFileFromElsewhereIsCopiedIntoTheCompetitionFolder)
{
    ChoisitDans(ailleurs, "Import.pbn");
    const std::string copie = fichiers + "/Import.pbn";
    // The returned path is the copy in the competition folder, and a file that did not exist there
    // needs no question.
    EXPECT_EQ(Choix().ChoisitCompetition(), copie);
    EXPECT_EQ(LitFichier(copie), "importe");
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(AfficheRepertoireTest, ReplacingAnExistingCompetitionFileIsAskedFirst)
{
    EcritFichier(fichiers + "/Import.pbn", "existant");
    ChoisitDans(ailleurs, "Import.pbn");

    // The first answer refuses the replacement: nothing is returned and the existing file keeps
    // its content.
    dialogues.reponses = { false };
    EXPECT_EQ(Choix().ChoisitCompetition(), "");
    EXPECT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(LitFichier(fichiers + "/Import.pbn"), "existant");

    // Answering yes overwrites the copy with the imported content.
    dialogues.reponses = { true };
    EXPECT_EQ(Choix().ChoisitCompetition(), fichiers + "/Import.pbn");
    EXPECT_EQ(LitFichier(fichiers + "/Import.pbn"), "importe");
}

TEST_F(AfficheRepertoireTest, AnArchiveIsTakenWhereItIsNeverCopied)
{
    // A chooser that never met the competition folder still shows every file.
    Choix().ChoisitDossier(QString::fromStdString(ailleurs));
    Choix().SelectionneFichier(QStringLiteral("Archive.zip"));
    Choix().Selectionne();
    // Choix() reports the path in the folder where the file was, and nothing is copied.
    EXPECT_EQ(Choix().Choix(), ailleurs + "/Archive.zip");
    EXPECT_FALSE(std::filesystem::exists(fichiers + "/Archive.zip"));
}

TEST_F(AfficheRepertoireTest, MailModeGivesAFilesPathOrARecipientListsName)
{
    ChoisitDans(fichiers, "Club.pbn");
    // Mode 1 returns a full path; mode 2 opens in the recipients folder and returns the bare list
    // name.
    EXPECT_EQ(Choix().ChoisitFichierMail(1), fichiers + "/Club.pbn");
    pendantModale = [this](Forme) {
        EXPECT_EQ(Choix().DossierCourant().toStdString(),
            QDir::cleanPath(QString::fromStdString(destinataires)).toStdString());
        Choix().SelectionneFichier(QStringLiteral("Amis.txt"));
        Choix().Selectionne();
    };
    EXPECT_EQ(Choix().ChoisitFichierMail(2), "Amis.txt");
}

} // namespace
} // namespace plio::test
