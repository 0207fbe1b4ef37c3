// The pair and team names window: numbers and names stored as each cell is left, the checks at
// validation, saving for later.
#include "SaisieFixture.h"

#include "competition/ChargeFichierPBN.h"

#include <QTest>

namespace plio::test {
namespace {

class NomsEquipesTest : public SaisieFixture {
protected:
    // A new competition of 3 tables; the names window as the creating sequence opens it.
    void Prepare(const std::string& langue)
    {
        Demarre(langue);
        JoueLesModales();
        Remplit({});
        Creation().SpeedButton1Click();
        Noms().Reinitialise();
        // Cleared so the checks see only the messages that the test's own typing causes.
        dialogues.messages.clear();
    }
    // Each string is typed into the current cell and Tab leaves it, which is when the window
    // stores it; an empty string just moves on to the next cell.
    void TapeCellules(std::initializer_list<const char*> cellules)
    {
        for (const char* cellule : cellules) {
            QTest::keyClicks(Noms().StringGrid1, QString::fromUtf8(cellule));
            QTest::keyClick(Noms().StringGrid1, Qt::Key_Tab);
        }
    }
};

TEST_F(NomsEquipesTest, NamesAreStoredWithTheirMarkAsEachCellIsLeft)
{
    Prepare("french");
    EXPECT_EQ(Noms().StringGrid1->Lignes(), 6);
    // Typing starts at row 1, column 0: number 12, "dupont" in column 1, "Martin" in column 4.
    // Each name is upper-cased and stored with a prefix set by its column, while the grid shows it
    // without the prefix.
    TapeCellules({ "12", "dupont", "", "", "Martin" });
    EXPECT_EQ(Tournoi.Paires[1].Numero, 12);
    EXPECT_EQ(Tournoi.Paires[1].Joueur1, "F$DUPONT");
    EXPECT_EQ(Tournoi.Paires[1].Joueur2, "H$MARTIN");
    EXPECT_EQ(Noms().StringGrid1->Texte(1, 1).toStdString(), "DUPONT");
    // The man's column of a player already named in the woman's is refused.
    Noms().StringGrid1->PlaceCurseur({ 1, 2 });
    TapeCellules({ "DURAND" });
    // Refused: the cell is emptied, the cursor stays on it and the stored name is unchanged.
    EXPECT_EQ(dialogues.messages.back(), "Erreur de saisie");
    EXPECT_EQ(Noms().StringGrid1->Texte(1, 2).toStdString(), "");
    EXPECT_EQ(Noms().StringGrid1->Curseur(), (Cellule { 1, 2 }));
    EXPECT_EQ(Tournoi.Paires[1].Joueur1, "F$DUPONT");
}

TEST_F(NomsEquipesTest, ARepeatedNumberIsToldAndStopsTheValidation)
{
    Prepare("french");
    TapeCellules({ "5" });
    Noms().StringGrid1->PlaceCurseur({ 3, 0 });
    // Row 3 repeats row 1's number, so the message names both the number and the row that already
    // holds it.
    TapeCellules({ "5" });
    EXPECT_EQ(dialogues.messages.back(), "Numéro répété : 5 rang : 1");
    Noms().show();
    Noms().SpeedButton3Click();
    // Validation reports the repeat again and keeps the window open until row 3 is changed to 7.
    EXPECT_EQ(dialogues.messages.back(), "Numéro répété : 1");
    EXPECT_TRUE(Noms().isVisible());
    Noms().StringGrid1->PlaceCurseur({ 3, 0 });
    QTest::keyClick(Noms().StringGrid1, Qt::Key_Backspace);
    TapeCellules({ "7" });
    Noms().SpeedButton3Click();
    EXPECT_FALSE(Noms().isVisible());
    EXPECT_EQ(Tournoi.Paires[3].Numero, 7);
}

TEST_F(NomsEquipesTest, SaveAndContinueLaterWritesTheFile)
{
    Prepare("anglais");
    TapeCellules({ "1", "", "Smith" });
    Noms().show();
    // Saving hides the window; reading the file into a separate competition, with its own
    // dialogues, shows that the name was really written.
    Noms().SpeedButton2Click();
    EXPECT_FALSE(Noms().isVisible());
    Competition relue;
    DialoguesScriptes autres;
    ASSERT_TRUE(ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "anglais").resultat.reussi());
    EXPECT_EQ(relue.Tournoi.Paires[1].Joueur1, "H$SMITH");
    // The window's texts follow the English language given to Prepare.
    EXPECT_EQ(Noms().windowTitle().toStdString(), "  Name of the players");
    EXPECT_EQ(Noms().StringGrid1->horizontalHeaderItem(3)->text().toStdString(), "Player 2 (Mrs)");
    EXPECT_EQ(Noms().SpeedButton2->text().toStdString(), "Save and continue later");
}

} // namespace
} // namespace plio::test
