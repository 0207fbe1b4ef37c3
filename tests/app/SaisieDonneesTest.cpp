// The deal window and the keyboard box of the current-deal window: cards dragged and typed,
// dealer and vulnerability, validation, each board's own table, analysis, leaving.
#include "SaisieFixture.h"

#include "competition/ChargeFichierPBN.h"

#include <QTest>
#include <filesystem>

namespace plio::test {
namespace {

class SaisieDonneesTest : public SaisieFixture {
protected:
    // A typed-in pairs tournament of 3 tables and 4 boards, board 1 numbered, its dealer and
    // vulnerability set by their buttons.
    void Prepare(const std::string& langue, int donneur = 3, int vulnerabilite = 1)
    {
        Demarre(langue);
        Cree();
        Numerote(1);
        if (donneur) Donne().BoutonsDonneur[static_cast<std::size_t>(donneur)]->click();
        if (vulnerabilite)
            Donne().BoutonsVulnerabilite[static_cast<std::size_t>(vulnerabilite)]->click();
        retours.clear();
        dialogues.messages.clear();
    }
    // The modify command, answering the board's number and keeping every other number.
    void Numerote(int numero)
    {
        dialogues.saisies = { std::to_string(numero) };
        Donne().SpeedButton4->click();
    }
    std::string Invite() const { return Courante().Invite->text().toStdString(); }
};

TEST_F(SaisieDonneesTest, NoPlaceTakesACardBeforeTheBoardHasANumber)
{
    Prepare("french", 0, 0);
    Numerote(0);
    EXPECT_EQ(Tournoi.EtuiCourant, 0);
    for (int place = 1; place <= Tapis; ++place)
        EXPECT_FALSE(Glisse(0, place)) << place;
    // The keyboard box says why.
    QTest::keyClicks(Courante().Edit1, QStringLiteral("A"));
    EXPECT_EQ(dialogues.messages.back(), Message(70, "french"));
    EXPECT_TRUE(Courante().Edit1->text().isEmpty());

    Numerote(7);
    EXPECT_EQ(Tournoi.EtuiCourant, 7);
    EXPECT_EQ(Feuille().Legende->text().toStdString(), "Donne n° 7 [ 1 / 4 ]");
    EXPECT_TRUE(Glisse(0, Sud));
    // A dealer and a vulnerability are wanted before typing.
    QTest::keyClicks(Courante().Edit1, QStringLiteral("A"));
    EXPECT_EQ(dialogues.messages.back(), Message(71, "french"));
}

TEST_F(SaisieDonneesTest, DraggedCardsFillTheHandsAndTheThirdCompleteHandCompletesTheDeal)
{
    Prepare("anglais", 2, 3); // dealer West, East-West vulnerable
    for (int carte = 0; carte < 13; ++carte)
        ASSERT_TRUE(Glisse(carte, Sud));
    EXPECT_FALSE(Glisse(13, Sud)); // a fourteenth card
    EXPECT_EQ(Donne().Zone(Sud)->text().toStdString(), "South\n13");
    EXPECT_EQ(Donne().Piece(0)->parentWidget(), Donne().Zone(Sud));
    for (int carte = 13; carte < 39; ++carte)
        ASSERT_TRUE(Glisse(carte, carte < 26 ? Ouest : Nord));
    // The pool went to East and the deal was validated and written at once.
    EXPECT_EQ(Donne().Saisie().Cartes(Est), 13);
    EXPECT_EQ(Donne().Piece(51)->parentWidget(), Donne().Zone(Est));
    EXPECT_TRUE(Donnes[1].DonneValide);
    EXPECT_EQ(retours, std::vector<std::string> { " Deal validated" });
    Competition relue;
    DialoguesScriptes autres;
    ASSERT_TRUE(ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "anglais").resultat.reussi());
    EXPECT_EQ(relue.Donnes[1].LigneDonne.substr(0, 9), "[Deal \"W:");
    EXPECT_EQ(relue.Donnes[1].Cartes, Donnes[1].Cartes);
    EXPECT_EQ(relue.Donnes[1].Donneur, "W");
    // The vulnerable side's areas are dark red, the others dark green.
    EXPECT_EQ(Donne().Zone(Ouest)->Couleur(), QColor(187, 0, 0));
    EXPECT_EQ(Donne().Zone(Est)->Couleur(), QColor(187, 0, 0));
    EXPECT_EQ(Donne().Zone(Nord)->Couleur(), QColor(0, 102, 0));

    // A card put back in the pool unvalidates the deal and never completes it by itself.
    ASSERT_TRUE(Glisse(51, Tapis));
    EXPECT_FALSE(Donnes[1].DonneValide);
    EXPECT_EQ(Donne().Saisie().Cartes(Tapis), 1);
}

TEST_F(SaisieDonneesTest, LinesTypedAtTheKeyboardFillAHandSuitBySuit)
{
    Prepare("anglais");
    EXPECT_EQ(Invite(), "Enter the Spades of North");
    for (const char* ligne : { "AKQ", "J T 9", "8765" })
        TapeAuClavier(QString::fromLatin1(ligne));
    EXPECT_EQ(Invite(), "Enter the Clubs of North");
    TapeAuClavier(QStringLiteral("432"));
    EXPECT_EQ(Invite(), "Enter the Spades of East");
    EXPECT_EQ(Donne().Saisie().Cartes(Nord, 4), 3);
    EXPECT_EQ(Donne().Saisie().Cartes(Nord), 13);
    // Lower case is typed upper case; a card another hand holds moves to this one.
    TapeAuClavier(QStringLiteral("a"));
    EXPECT_EQ(Donne().Saisie().PlaceDe(NumeroCarte(4, 12)), Est);
    EXPECT_EQ(Donne().Saisie().Cartes(Nord), 12);
    // A letter of the other language and a fourteenth card are refused, the position kept.
    TapeAuClavier(QStringLiteral("R"));
    EXPECT_EQ(dialogues.messages.back(), "Typographical error");
    EXPECT_EQ(Invite(), "Enter the Hearts of East");
    Courante().SpeedButton2Click(); // the last step: West's clubs
    EXPECT_EQ(Invite(), "Enter the Clubs of West");
    Courante().SpeedButton1click();
    TapeAuClavier(QStringLiteral("J"));
    TapeAuClavier(QStringLiteral("2"));
    EXPECT_EQ(Donne().Saisie().Cartes(Nord), 13);
    EXPECT_EQ(Invite(), "Enter the Hearts of East");
    Courante().SpeedButton4Click(); // one step back
    EXPECT_EQ(Invite(), "Enter the Spades of East");
    Courante().SpeedButton4Click(); // from spades, back to the previous hand's clubs
    EXPECT_EQ(Invite(), "Enter the Clubs of North");
    TapeAuClavier(QStringLiteral("A"));
    EXPECT_EQ(dialogues.messages.back(), "The player has too much cards");
}

TEST_F(SaisieDonneesTest, TheFrenchBoxTakesFrenchLetters)
{
    Prepare("french");
    EXPECT_EQ(Invite(), "Entrez les Piques de Nord");
    TapeAuClavier(QStringLiteral("T"));
    EXPECT_EQ(dialogues.messages.back(), "Erreur de saisie");
    TapeAuClavier(QStringLiteral("ARDVX"));
    EXPECT_EQ(Donne().Saisie().Cartes(Nord, 4), 5);
    EXPECT_EQ(Invite(), "Entrez les Coeurs de Nord");
}

TEST_F(SaisieDonneesTest, ValidatingIncompleteHandsIsRefusedAndInitialiserEmptiesTheTable)
{
    Prepare("french");
    TapeAuClavier(QStringLiteral("ARD"));
    Courante().SpeedButton11Click();
    EXPECT_EQ(dialogues.messages.back(), Message(10, "french"));
    EXPECT_FALSE(Donnes[1].DonneValide);
    Courante().SpeedButton10Click();
    EXPECT_EQ(Donne().Saisie().Cartes(Tapis), 52);
    EXPECT_EQ(Invite(), "Entrez les Piques de Nord");
}

TEST_F(SaisieDonneesTest, EachBoardKeepsItsOwnTable)
{
    Prepare("french");
    TapeAuClavier(QStringLiteral("ARD"));
    Feuille().SpeedButton9Click();
    EXPECT_EQ(Tournoi.DonneCourante, 2);
    EXPECT_EQ(Donne().Saisie().Cartes(Tapis), 52);
    EXPECT_EQ(Invite(), "Entrez les Piques de Nord");
    Courante().PremiereDonne();
    EXPECT_EQ(Donne().Saisie().Cartes(Nord, 4), 3);
    // Every board shown ends with its state.
    EXPECT_EQ(retours, (std::vector<std::string> { Message(74, "french"), Message(74, "french") }));
}

TEST_F(SaisieDonneesTest, ANewVulnerabilityRescoresTheSheetAndUnvalidatesBoth)
{
    Prepare("anglais");
    QTest::keyClicks(Feuille().StringGrid1, QStringLiteral("1\r4\r4S\rN\r="));
    QTest::keyClick(Feuille().StringGrid1, Qt::Key_Return);
    EXPECT_EQ(Feuille().StringGrid1->Texte(1, ColPointsNS).toStdString(), "420");
    Donne().BoutonsVulnerabilite[4]->click();
    EXPECT_EQ(Feuille().StringGrid1->Texte(1, ColPointsNS).toStdString(), "620");
    EXPECT_EQ(Donnes[1].Feuilles[1].ScoreNS, 620);
    EXPECT_FALSE(Donnes[1].FeuillesValides);
    EXPECT_TRUE(Donne().BoutonsVulnerabilite[4]->isChecked());
    EXPECT_FALSE(Donne().BoutonsVulnerabilite[1]->isChecked());
}

TEST_F(SaisieDonneesTest, TheCurrentDealIsAnalysedAndTheFileWritten)
{
    Prepare("anglais");
    // North's spades, East's hearts, South's diamonds: West gets the clubs.
    const QString couleur = QStringLiteral("AKQJT98765432");
    TapeAuClavier(couleur);
    Courante().SpeedButton12Click();
    TapeAuClavier(couleur);
    Courante().SpeedButton12Click();
    Courante().SpeedButton12Click();
    TapeAuClavier(couleur);
    ASSERT_TRUE(Donnes[1].DonneValide);
    int resolues = 0;
    Document().resolveurDonne = [&](board& donne) {
        ++resolues;
        donne.Plis[Sud][5] = 13;
    };
    dialogues.reponses = { false, true }; // the current deal; its sheet is not validated
    Donne().SpeedButton2Click();
    EXPECT_EQ(resolues, 1);
    // The other deals are not analysed: the director is told it is done, nothing more.
    ASSERT_GE(dialogues.messages.size(), 2u);
    EXPECT_EQ(dialogues.messages[dialogues.messages.size() - 2],
        "The result sheet 1 is not validated. Do you want to continue the analysis ?");
    EXPECT_EQ(dialogues.messages.back(), "The analysis is done and saved in the file.");
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "anglais");
    EXPECT_EQ(relue.Donnes[1].Plis[Sud][5], 13);
    EXPECT_FALSE(Document().NonEnregistree());
    // Every deal: board 2 is not validated, nothing is solved.
    dialogues.reponses = { true, true };
    Donne().SpeedButton2Click();
    EXPECT_EQ(dialogues.messages.back(), "The deal 2 is not validated");
    EXPECT_EQ(resolues, 1);
}

// Once every deal is analysed, the director is offered the tournament analysis at once.
TEST_F(SaisieDonneesTest, AfterTheWholeAnalysisTheTournamentAnalysisIsOffered)
{
    Demarre("anglais");
    Formulaire f;
    f.aleatoires = true;
    Cree(f);
    Document().resolveur = [](Competition& c, const OptionsAnalyse&) {
        for (int d = 1; d <= c.Tournoi.NombreDonnes; ++d)
            for (auto& plis : c.Donnes[static_cast<std::size_t>(d)].Plis)
                plis.fill(7);
        return IssueAnalyse::Terminee;
    };
    // The entire file; its sheets are not validated, go on; then open the analysis.
    dialogues.reponses = { true, true, true, true, true, true };
    dialogues.messages.clear();
    Donne().SpeedButton2Click();
    ASSERT_TRUE(AnalyseFaite(EtatFichier));
    EXPECT_EQ(dialogues.messages.back(),
        "The analysis is done and saved in the file. Open the tournament analysis?");
    EXPECT_TRUE(Visible(Forme::TForm10));
    for (const Forme forme : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        EXPECT_FALSE(Visible(forme));
}

TEST_F(SaisieDonneesTest, LeavingAsksToSaveWhatTheFileDoesNotHold)
{
    Prepare("french");
    const std::string chemin = Tournoi.NomFichier; // written when the dealer was set
    QTest::keyClicks(Feuille().StringGrid1, QStringLiteral("1\r4\r"));
    // Typed in a cell not yet left: stored when leaving.
    QTest::keyClicks(Feuille().StringGrid1, QStringLiteral("4P"));
    dialogues.reponses = { true };
    Donne().SpeedButton1Click();
    EXPECT_EQ(dialogues.messages.back(),
        "Des changements ne sont pas encore enregistrés dans le fichier. Les enregistrer avant "
        "de quitter la saisie ?");
    EXPECT_TRUE(Visible(Forme::TForm1));
    for (const Forme f : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        EXPECT_FALSE(Visible(f));
    EXPECT_TRUE(Tournoi.NomFichier.empty());
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, chemin, autres, "french");
    EXPECT_EQ(relue.Donnes[1].Feuilles[1].PaireNS, 1);
    EXPECT_EQ(relue.Donnes[1].Feuilles[1].PaireEO, 4);
    EXPECT_EQ(relue.Donnes[1].Feuilles[1].Contrat, "4P"); // read back in the French notation

    // Nothing new: nothing is asked.
    ChoisitALaDemande(std::filesystem::path(chemin).filename().string());
    JoueLesModales();
    Titre().SpeedButton11->click();
    ChoisitALaDemande("");
    const auto questions = dialogues.messages.size();
    Donne().SpeedButton1Click();
    EXPECT_EQ(dialogues.messages.size(), questions);
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(SaisieDonneesTest, CaptionsFollowTheLanguage)
{
    Prepare("french");
    EXPECT_EQ(Donne().SpeedButton4->text().toStdString(), "Modifier [donnes]");
    EXPECT_EQ(Donne().SpeedButton5->text().toStdString(), "Compléter [joueurs]");
    EXPECT_EQ(Donne().BoutonsDonneur[Ouest]->text().toStdString(), "Ouest");
    EXPECT_EQ(Donne().StringGrid1->item(9, 0)->text().toStdString(), "Vunérabilité");
    EXPECT_EQ(Donne().StringGrid1->item(8, 1)->text().toStdString(), " Nord");
    EXPECT_EQ(
        Donne().Piece(0)->toolTip().toStdString(), "Faire glisser la carte à l'endroit désiré");
    Titre().Image2Click();
    EXPECT_EQ(Donne().SpeedButton1->text().toStdString(), "RETURN");
    EXPECT_EQ(Donne().SpeedButton4->text().toStdString(), "Modify [deals]");
    EXPECT_EQ(Donne().SpeedButton5->text().toStdString(), "Complete [players]");
    EXPECT_EQ(Donne().BoutonsDonneur[Ouest]->text().toStdString(), "West");
    EXPECT_EQ(Donne().StringGrid1->item(9, 0)->text().toStdString(), "Vulnerability");
    EXPECT_EQ(Courante().SpeedButton11->text().toStdString(), "Validate");
    EXPECT_EQ(Courante().windowTitle().toStdString(), "Current deal");
    EXPECT_FALSE(Donne().Piece(51)->pixmap().isNull());
}

} // namespace
} // namespace plio::test
