/*
 * Drives the title window through the fixture: language switch, reset, opening, analysis,
 * creation, help and mail commands. Each test checks which windows are visible, which modal
 * windows ran and which messages were shown. ChoisitUnFichierDansEtat writes a two-table
 * competition in a chosen file state and queues its choice in the chooser. ResolveurFactice
 * replaces the document's solver, so the analysis tests can count solved deals and know what
 * tricks are written back. Files read back with ChargeFichierPBN into a second competition show
 * what was actually saved.
 */
#include "FenetresFixture.h"

#include "Fabrique.h"
#include "app/ui/shell/AfficheAide.h"
#include "app/ui/shell/Image.h"
#include "competition/ChargeFichierPBN.h"
#include "model/Textes.h"
#include "pbn/EcritureDialecte.h"
#include "solver/ServicesSolveur.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <thread>

namespace plio::test {
namespace {

class PageDeGardeTest : public FenetresFixture {
protected:
    // A competition file "Club.pbn" of two tables and two deals in the given state, which the
    // user picks in the chooser.
    void ChoisitUnFichierDansEtat(TEtatFichier etat)
    {
        Competition c = CompetitionDeTest("TPP", 2, 2);
        // Cutting deal 2's line to 40 characters leaves that deal incomplete.
        if (etat == TEtatFichier::Incomplet) c.Donnes[2].LigneDonne.resize(40);
        // With one contract missing on deal 1's first sheet, opening the file gives the Donnes
        // state, as checked below, rather than a sheet state.
        if (etat == TEtatFichier::Donnes || etat == TEtatFichier::DonnesAnalysees)
            c.Donnes[1].Feuilles[1].Contrat.clear();
        // Nine South tricks at index 5 on every deal stand for a stored analysis; the analysis
        // test turns them into a 3NT score.
        if (AnalyseFaite(etat))
            for (std::size_t d = 1; d < c.Donnes.size(); ++d)
                c.Donnes[d].Plis[Sud][5] = 9;
        EcritFichier(contexte.reps.RepertoireFichiers + "/Club.pbn", TexteFichierPBN(c, "anglais"));
        ChoisitALaDemande("Club.pbn");
    }
    // Stands for the solver: counts the deals it solves, gives every declarer seven tricks.
    void ResolveurFactice()
    {
        // Deals are numbered from 1 to NombreDonnes, hence the index from 1; progress goes out as
        // deal d of n only when a callback is set.
        Document().resolveur = [this](Competition& c, const OptionsAnalyse& options) {
            const int n = c.Tournoi.NombreDonnes;
            for (int d = 1; d <= n; ++d) {
                ++donnesResolues;
                for (auto& plis : c.Donnes[static_cast<std::size_t>(d)].Plis)
                    plis.fill(7);
                if (options.Progression) options.Progression(d, n);
            }
            return IssueAnalyse::Terminee;
        };
    }
    // The number of deals seen by the fake solver; the two-deal files make it 2 when the solver
    // runs once.
    int donnesResolues = 0;
};

TEST_F(PageDeGardeTest, LanguageSwitchRewritesTheFileAndEveryWindowsTexts)
{
    Demarre("french");
    TForm1& titre = Titre();
    EXPECT_EQ(titre.SpeedButton3->text().toStdString(), "Quitter");
    EXPECT_EQ(Obtient(Forme::TForm4).windowTitle().toStdString(), "Feuille de résultats");

    // Image2 switches to English: the language file, the message table and every window's texts
    // are rewritten.
    titre.Image2Click();
    EXPECT_EQ(Langue, "anglais");
    EXPECT_EQ(LitFichier(CheminLangue(contexte.reps)), "anglais\n");
    EXPECT_EQ(Messages[1], "Quit");
    EXPECT_EQ(titre.SpeedButton3->text().toStdString(), "Quit");
    EXPECT_EQ(titre.SpeedButton11->text().toStdString(), "Open a file");
    EXPECT_EQ(titre.SpeedButton11->toolTip().toStdString(), "Opens .PBN files.");
    EXPECT_EQ(Obtient(Forme::TForm4).windowTitle().toStdString(), "Result sheet");
    EXPECT_EQ(Obtient(Forme::TForm5).windowTitle().toStdString(), "Choose a file");
    EXPECT_EQ(Obtient(Forme::Tform16).windowTitle().toStdString(), "  Name of the players");
    // Every window with a return button now says so in English.
    for (const Fenetre* f : Navigation().Toutes())
        for (const QToolButton* b : f->findChildren<QToolButton*>(QStringLiteral("BoutonRetour")))
            EXPECT_EQ(b->text().toStdString(), "RETURN") << f->objectName().toStdString();
    // The cards follow the language.
    EXPECT_NE(contexte.reps.RepertoireCartes.find("/anglais/"), std::string::npos);

    // Image1 switches back to French and rewrites the file again.
    titre.Image1Click();
    EXPECT_EQ(LitFichier(CheminLangue(contexte.reps)), "french\n");
    EXPECT_EQ(titre.SpeedButton3->text().toStdString(), "Quitter");
}

TEST_F(PageDeGardeTest, SwitchingToTheLanguageInUseChangesNothing)
{
    Demarre("anglais");
    const std::string fichier = CheminLangue(contexte.reps);
    EcritFichier(fichier, "anglais\r\n"); // a mark that a rewrite would remove
    Tournoi.NomCompetition = "Club";
    Titre().Image2Click();
    // The untouched "\r\n" and the kept competition name show that switching to the language
    // already in use neither rewrote the file nor reset anything.
    EXPECT_EQ(LitFichier(fichier), "anglais\r\n");
    EXPECT_EQ(Tournoi.NomCompetition, "Club");
}

TEST_F(PageDeGardeTest, InitialiseEmptiesTheCompetitionAndHidesTheEntryWindows)
{
    Demarre();
    Titre().show();
    for (const Forme entree : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        Navigation().Affiche(entree);
    int remplacements = 0;
    // Counts the document's replacement signal, which the reset must emit exactly once.
    QObject::connect(
        &Document(), &DocumentCompetition::CompetitionRemplacee, [&] { ++remplacements; });
    Tournoi.NomCompetition = "Club";
    Tournoi.NombreDonnes = 2;
    Tournoi.NomFichier = "/x/Club.pbn";
    EtatFichier = TEtatFichier::DonnesFeuillesAnalysees;
    FichierCharge = true;

    // SpeedButton13 clears everything set above and leaves the title window as the only one
    // visible.
    Titre().SpeedButton13->click();
    EXPECT_TRUE(Tournoi.NomCompetition.empty());
    EXPECT_EQ(Tournoi.NombreDonnes, 0);
    EXPECT_TRUE(Tournoi.NomFichier.empty());
    EXPECT_EQ(EtatFichier, TEtatFichier::Aucun);
    EXPECT_FALSE(FichierCharge);
    EXPECT_EQ(remplacements, 1);
    for (const Forme entree : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        EXPECT_FALSE(Visible(entree));
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(PageDeGardeTest, OpenReadsTheChosenFileAndShowsTheSheetWindows)
{
    Demarre();
    Titre().show();
    ChoisitUnFichierDansEtat(TEtatFichier::Donnes);
    // A Donnes file opens on the result sheet and TForm3, hiding the title window.
    Titre().SpeedButton11->click();
    EXPECT_EQ(Tournoi.NomFichier, contexte.reps.RepertoireFichiers + "/Club.pbn");
    EXPECT_EQ(EtatFichier, TEtatFichier::Donnes);
    EXPECT_TRUE(Visible(Forme::TForm4));
    EXPECT_TRUE(Visible(Forme::TForm3));
    EXPECT_FALSE(Visible(Forme::TForm1));
}

// The program's own reader behind the chooser: an example competition and an unfinished one.
TEST_F(PageDeGardeTest, OpensAndAnalysesTheExampleFilesWithTheProgramsReader)
{
    Demarre("anglais");
    // The example files are copied, so the test works on copies in the fixture's file directory.
    for (const char* nom : { "Club_Exemple_TPP.pbn", "Donne_Incomplete.pbn" })
        std::filesystem::copy_file(std::string(PLIO_SOURCE_DIR) + "/examples/" + nom,
            contexte.reps.RepertoireFichiers + "/" + nom);

    Titre().show();
    ChoisitALaDemande("Club_Exemple_TPP.pbn");
    Titre().SpeedButton11->click();
    EXPECT_TRUE(FichierCharge);
    EXPECT_EQ(Tournoi.NomCompetition, "Club Exemple");
    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuilles);
    EXPECT_TRUE(Visible(Forme::TForm4));
    // Opening the example also leaves a "_Bis" file beside it.
    EXPECT_TRUE(
        std::filesystem::exists(contexte.reps.RepertoireFichiers + "/Club_Exemple_TPP_Bis.pbn"));

    // Back to the title window from the sheet, then the analyse command on the incomplete file: it
    // gives message 40 only and no analysis window.
    Navigation().RetourTitre(Obtient(Forme::TForm4));
    ChoisitALaDemande("Donne_Incomplete.pbn");
    Titre().SpeedButton5->click();
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(40, "anglais") });
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(Visible(Forme::TForm10));
}

// The analyse command with the program's own solver, off the interface thread: the example
// tournament gets the same tricks as a direct analysis of each deal, and is written analysed.
TEST_F(PageDeGardeTest, AnalysesTheExampleTournamentWithTheProgramsSolver)
{
    Demarre("anglais");
    const std::string chemin = contexte.reps.RepertoireFichiers + "/Club_Exemple_TPP.pbn";
    std::filesystem::copy_file(
        std::string(PLIO_SOURCE_DIR) + "/examples/Club_Exemple_TPP.pbn", chemin);
    ChoisitALaDemande("Club_Exemple_TPP.pbn");
    Titre().show();
    // No fake solver is set, so the document's own solver runs.
    Titre().SpeedButton5->click();

    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    EXPECT_TRUE(Visible(Forme::TForm10));
    ASSERT_EQ(Tournoi.NombreDonnes, 8);
    // Each deal is solved again from its suits alone and must give the same tricks that the
    // analysis command stored.
    SolveurDoubleMort solveur;
    for (int d = 1; d <= Tournoi.NombreDonnes; ++d) {
        board attendu;
        attendu.Couleurs = Donnes[static_cast<std::size_t>(d)].Couleurs;
        AnalyseDoubleMort(solveur, attendu);
        EXPECT_EQ(Donnes[static_cast<std::size_t>(d)].Plis, attendu.Plis) << "deal " << d;
    }
    Competition relue;
    DialoguesScriptes autres;
    // The file read back is in the analysed state and holds deal 1's tricks.
    ChargeFichierPBN(relue, chemin, autres, "anglais");
    EXPECT_EQ(relue.EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    EXPECT_EQ(relue.Donnes[1].Plis, Donnes[1].Plis);
}

TEST_F(PageDeGardeTest, OpenWithNoChoiceStaysOnTheTitleWindow)
{
    Demarre();
    Titre().show();
    EcritFichier(contexte.reps.RepertoireFichiers + "/Club.pbn", "x");
    // The chooser is closed by a selection with no file, so nothing loads even though Club.pbn
    // exists.
    pendantModale = [this](Forme) { Choix().Selectionne(); };
    Titre().SpeedButton11->click();
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm5 });
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(Visible(Forme::TForm4));
    EXPECT_FALSE(FichierCharge);
}

// One row of the table below: the expected message number, whether the fake solver runs and
// whether the analysis window opens.
struct CasAnalyse {
    TEtatFichier etat;
    int message; // -1: none
    bool solveur;
    bool fenetreAnalyse;
};

class AnalyseParEtat : public PageDeGardeTest, public testing::WithParamInterface<CasAnalyse> { };

TEST_P(AnalyseParEtat, MessageSolverAndAnalysisWindowFollowTheFileState)
{
    const CasAnalyse& cas = GetParam();
    Demarre();
    Titre().show();
    ChoisitUnFichierDansEtat(cas.etat);
    ResolveurFactice();
    Titre().SpeedButton5->click();

    // The expected messages hold one French message or none.
    std::vector<std::string> attendus;
    if (cas.message >= 0) attendus.push_back(Message(cas.message, "french"));
    EXPECT_EQ(dialogues.messages, attendus);
    EXPECT_EQ(donnesResolues, cas.solveur ? 2 : 0);
    // The solved deals are written back; an analysed file is not rewritten.
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "french");
    // Deal 2's North tricks at index 1 are 7 only when the fake solver's results were written
    // back; otherwise the file keeps 0.
    EXPECT_EQ(relue.Donnes[2].Plis[Nord][1], cas.solveur ? 7 : 0);
    // An analysed file keeps its tricks only: the contract scores are drawn from them again
    // (nine tricks for South in no trump: 3NT made).
    EXPECT_EQ(Donnes[1].ScoreContrat[Sud][5][3] == 400, AnalyseFaite(cas.etat));
    EXPECT_EQ(Visible(Forme::TForm10), cas.fenetreAnalyse);
    EXPECT_EQ(Visible(Forme::TForm1), !cas.fenetreAnalyse);
}

// The solver runs for Donnes and DonnesFeuilles only; every state but Incomplet opens the analysis
// window, and only DonnesFeuillesAnalysees shows no message.
INSTANTIATE_TEST_SUITE_P(Etats, AnalyseParEtat,
    testing::Values(CasAnalyse { TEtatFichier::Incomplet, 40, false, false },
        CasAnalyse { TEtatFichier::Donnes, 41, true, true },
        CasAnalyse { TEtatFichier::DonnesAnalysees, 42, false, true },
        CasAnalyse { TEtatFichier::DonnesFeuilles, 43, true, true },
        CasAnalyse { TEtatFichier::DonnesFeuillesAnalysees, -1, false, true }));

TEST_F(PageDeGardeTest, StoppingTheAnalysisWritesNothingAndStaysOnTheTitleWindow)
{
    Demarre();
    Titre().show();
    ChoisitUnFichierDansEtat(TEtatFichier::Donnes);
    // The solver works until it is told to stop, which the user does at once.
    Document().resolveur = [](Competition&, const OptionsAnalyse& options) {
        // Reports deal 1 of 2, then polls the cancel flag every 10 ms for at most 500 turns, about
        // five seconds, and returns Annulee if the flag was set.
        if (options.Progression) options.Progression(1, 2);
        for (int attente = 0; attente < 500 && !*options.Annulation; ++attente)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return *options.Annulation ? IssueAnalyse::Annulee : IssueAnalyse::Terminee;
    };
    // Queued before the click so the cancel fires about 100 ms in, while the analysis is still
    // running; it finds the progress dialog among the top-level widgets.
    QTimer::singleShot(100, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progression = qobject_cast<QProgressDialog*>(w)) progression->cancel();
    });
    const std::string chemin = contexte.reps.RepertoireFichiers + "/Club.pbn";
    Titre().SpeedButton5->click();

    EXPECT_FALSE(Visible(Forme::TForm10));
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(FichierCharge);
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, chemin, autres, "french");
    // The file is still in the Donnes state: the cancelled analysis wrote nothing back.
    EXPECT_EQ(relue.EtatFichier, TEtatFichier::Donnes);
}

TEST_F(PageDeGardeTest, CreationAsksTheTablesOfEveryBoardAndOpensTheEntryWindows)
{
    Demarre("anglais");
    Titre().show();
    // While the creation window is modal, a competition is made in the file directory with paires
    // "3" and donnes "2".
    pendantModale = [this](Forme forme) {
        if (forme != Forme::TForm9) return;
        ParametresCreation p;
        p.paires = "3";
        p.donnes = "2";
        Document().Cree(p, contexte.reps.RepertoireFichiers);
    };
    // Board 1 (refused, then 5); not the same number everywhere: boards 1 and 2 again.
    dialogues.saisies = { "five", "5", "4", "2" };
    dialogues.reponses = { false };
    Titre().SpeedButton4->click();

    // The names, then board 1's state in the feedback window.
    EXPECT_EQ(modales, (std::vector<Forme> { Forme::TForm9, Forme::Tform16, Forme::TForm7 }));
    EXPECT_EQ(dialogues.invites.front(), "How many tables do play the deal 1?");
    EXPECT_EQ(Donnes[1].NombreFeuilles, 4);
    EXPECT_EQ(Donnes[1].Feuilles.size(), 6u); // enlarged for the five tables first given
    EXPECT_EQ(Donnes[2].NombreFeuilles, 2);
    EXPECT_TRUE(Visible(Forme::TForm2));
    EXPECT_TRUE(Visible(Forme::TForm4));
    EXPECT_FALSE(Visible(Forme::TForm1));
}

TEST_F(PageDeGardeTest, CreationLeftWithoutAFileNameStops)
{
    Demarre();
    Titre().show();
    // With no modal handler the creation window closes without a file name, so no table count is
    // asked and the title window stays.
    Titre().SpeedButton4->click();
    EXPECT_EQ(modales, (std::vector<Forme> { Forme::TForm9 }));
    EXPECT_TRUE(dialogues.invites.empty());
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(PageDeGardeTest, HelpOpensTheInstalledGuideAndSendOpensTheMailWindow)
{
    Demarre();
    std::vector<std::string> ouverts;
    // A viewer that always succeeds and records each path it is given.
    contexte.ouvreDocument = [&](const std::string& chemin) {
        ouverts.push_back(chemin);
        return true;
    };
    Titre().SpeedButton12->click();
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], contexte.reps.RepertoireAide + "AidePs.pdf");
    // More than 10000 bytes shows that an installed guide was found, not an empty file.
    EXPECT_GT(std::filesystem::file_size(ouverts[0]), 10000u);
    EXPECT_TRUE(dialogues.messages.empty());

    Titre().show();
    // SpeedButton2 opens the mail window in place of the title window; its return button brings
    // the title window back.
    Titre().SpeedButton2->click();
    EXPECT_FALSE(Visible(Forme::TForm1));
    const Fenetre& mail = Obtient(Forme::TForm13);
    EXPECT_TRUE(mail.isVisible());
    mail.findChild<QToolButton*>(QStringLiteral("BoutonRetour"))->click();
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(mail.isVisible());
}

TEST_F(PageDeGardeTest, HelpWithoutAViewerSaysWhereTheGuideIsAndShowsItsText)
{
    Demarre("anglais");
    contexte.ouvreDocument = [](const std::string&) { return false; };
    // A "no" to the offer to show the help in the program: one message holding the path and the
    // question, and no modal window.
    dialogues.reponses = { false };
    Titre().SpeedButton12->click();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_NE(dialogues.messages[0].find("could not be opened"), std::string::npos);
    EXPECT_NE(
        dialogues.messages[0].find(contexte.reps.RepertoireAide + "AidePs.pdf"), std::string::npos);
    EXPECT_NE(dialogues.messages[0].find("Show the help in Plioscope?"), std::string::npos);
    EXPECT_TRUE(modales.empty());

    // Yes: the guide's English text in the program's own window.
    std::string texte;
    // While the help window is modal, its text is captured and its first button closes it.
    pendantModale = [&](Forme forme) {
        if (forme != Forme::TForm15) return;
        auto& aide = static_cast<TForm15&>(Obtient(Forme::TForm15));
        texte = aide.Texte1->toPlainText().toStdString();
        aide.SpeedButton1->click();
    };
    dialogues.reponses = { true };
    Titre().SpeedButton12->click();
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm15 });
    EXPECT_NE(texte.find("The title window"), std::string::npos);
    // The text is English only: the French title must be absent.
    EXPECT_EQ(texte.find("La page de garde"), std::string::npos);
    EXPECT_FALSE(Obtient(Forme::TForm15).isVisible());
}

TEST_F(PageDeGardeTest, ClosingASecondaryWindowReturnsToTheTitleWindow)
{
    Demarre();
    Titre().hide();
    Navigation().Affiche(Forme::TForm10);
    // close() reports false because the close is refused, yet the window ends hidden and the title
    // window returns.
    EXPECT_FALSE(Obtient(Forme::TForm10).close());
    EXPECT_FALSE(Visible(Forme::TForm10));
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(PageDeGardeTest, EveryHintStaysTenSeconds)
{
    Demarre();
    int bulles = 0;
    for (const Fenetre* fenetre : Navigation().Toutes())
        for (QWidget* controle : fenetre->findChildren<QWidget*>()) {
            if (controle->toolTip().isEmpty()) continue;
            ++bulles;
            // The tooltip event is sent before the duration is checked; at least four hints must
            // be found for the loop to count.
            QHelpEvent bulle(QEvent::ToolTip, QPoint(1, 1), controle->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(controle, &bulle);
            EXPECT_EQ(controle->toolTipDuration(), 10000)
                << fenetre->objectName().toStdString() << " " << controle->toolTip().toStdString();
        }
    EXPECT_GE(bulles, 4);
}

TEST_F(PageDeGardeTest, TitleWindowShowsItsPicturesAndScalesItsControls)
{
    Demarre("french", QSize(1920, 1080));
    const TForm1& titre = Titre();
    EXPECT_FALSE(titre.Image1->pixmap().isNull());
    EXPECT_FALSE(titre.Image3->pixmap().isNull());
    EXPECT_FALSE(titre.SpeedButton4->icon().isNull());
    // Create button: design (800, 55, 204, 46) scaled by 1.875 and 1.40625.
    EXPECT_EQ(titre.SpeedButton4->geometry(), QRect(1500, 77, 383, 65));
}

TEST_F(PageDeGardeTest, MissingPicturesLeaveTheControlsEmpty)
{
    // An empty temporary installation holds no pictures; the program is started directly with that
    // path.
    QTemporaryDir installation;
    programme = plio::Demarre(contexte, QSize(1024, 768), installation.path().toStdString());
    EXPECT_TRUE(Titre().Image3->pixmap().isNull());
    EXPECT_TRUE(Titre().SpeedButton4->icon().isNull());
    // Without its icon, the create button shows message 2 in the current language.
    EXPECT_EQ(Titre().SpeedButton4->text().toStdString(), Message(2, Langue));
}

} // namespace
} // namespace plio::test
