/*
 * Checks the feedback window's three ways of showing a text. MessageMemo uses the memo,
 * MessageLabel the label, and MessageMail the label with a title. Each is shown modally, placed
 * from the deal window's centre, and closed by the scripted click on Button1 that pendantModale
 * plays.
 */
#include "FenetresFixture.h"

#include "app/ui/entry/SaisieDonnees.h"
#include "app/ui/mail/FeedbackMail.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace plio::test {
namespace {

using FeedbackMailTest = FenetresFixture;

TEST_F(FeedbackMailTest, MemoAndLabelShowTheTextModallyOverTheDealWindow)
{
    Demarre();
    TForm7& retour = Retour();
    Obtient(Forme::TForm2).setGeometry(100, 50, 800, 600);
    // With geometry (100, 50, 800, 600) the centre is (499, 349), so the window is expected at
    // (399, 279).
    const QPoint attendu = Obtient(Forme::TForm2).geometry().center() - QPoint(100, 70);
    bool ouverte = false;
    // The modal hook clicks Button1, which closes the window so each Message call returns.
    pendantModale = [&](Forme) {
        ouverte = true;
        retour.Button1->click();
    };

    retour.MessageMemo("Donne validée");
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(retour.pos(), attendu);
    EXPECT_TRUE(retour.Label1->isHidden());
    EXPECT_FALSE(retour.Memo1->isHidden());
    EXPECT_EQ(retour.Memo1->toPlainText().toStdString(), "Donne validée");
    EXPECT_EQ(retour.Memo1->font().pixelSize(), 18);
    EXPECT_TRUE(retour.windowTitle().isEmpty());

    retour.MessageLabel("Feuille validée");
    EXPECT_FALSE(retour.Label1->isHidden());
    EXPECT_TRUE(retour.Memo1->isHidden());
    EXPECT_EQ(retour.Label1->text().toStdString(), "Feuille validée");
    EXPECT_EQ(retour.Label1->font().pixelSize(), 18);

    retour.MessageMail("Le fichier a été envoyé");
    EXPECT_EQ(retour.windowTitle().toStdString(), "Feedback mail");
    // Each of the three calls opens the window modally once.
    EXPECT_EQ(modales, std::vector<Forme>(3, Forme::TForm7));
    EXPECT_FALSE(retour.isVisible());
}

} // namespace
} // namespace plio::test
