/*
 * Drives the Qt dialog boxes behind the Dialogues interface by playing the user inside them. A
 * zero-delay timer runs once the modal box's own event loop is running, finds the open input or
 * message box, and acts on it: typing, clicking a button, accepting or rejecting. The tests check
 * the integer limits and key filtering, the cancel result, line-break conversion, the answer
 * mapping and the translated standard buttons.
 */
#include "app/ui/shell/DialoguesQt.h"
#include "app/ui/shell/TraductionsQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace plio {
namespace {

// Plays the user's part in the next dialog box once it is shown.
void QuandUneBoiteSOuvre(std::function<void(QWidget*)> action)
{
    // The box is modal, so the caller is blocked inside its event loop, and this queued timer is
    // what runs there.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QInputDialog*>(w) || qobject_cast<QMessageBox*>(w)))
                return action(w);
        // No box is visible yet, so the search is queued again until one appears.
        QuandUneBoiteSOuvre(action);
    });
}

void Tape(QWidget* cible, const QString& texte)
{
    for (const QChar c : texte) {
        // The event carries no key code, only the character as text, which is what the line edit
        // inserts and the spin box's validator filters.
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
    }
}

TEST(DialoguesQt, IntegerInputRefusesLettersAndGivesTheNumber)
{
    DialoguesQt dialogues;
    QuandUneBoiteSOuvre([](QWidget* boite) {
        auto* saisie = boite->findChild<QSpinBox*>();
        ASSERT_NE(saisie, nullptr);
        EXPECT_EQ(saisie->minimum(), 0); // nothing the competition cannot hold can be typed
        EXPECT_EQ(saisie->maximum(), 499);
        saisie->selectAll();
        // "x7y" replaces the selected proposal, and the validator keeps only the digit, leaving
        // "7".
        Tape(saisie->findChild<QLineEdit*>(), QStringLiteral("x7y"));
        EXPECT_EQ(saisie->findChild<QLineEdit*>()->text().toStdString(), "7");
        static_cast<QInputDialog*>(boite)->accept();
    });
    // The proposal 4 is overwritten, so 7 can only come from the typed text.
    EXPECT_EQ(dialogues.SaisieEntier("Nombre de tables", "Combien ?", 4, 0, 499), 7);
}

TEST(DialoguesQt, CancelledInputGivesNothing)
{
    DialoguesQt dialogues;
    QuandUneBoiteSOuvre([](QWidget* boite) { static_cast<QDialog*>(boite)->reject(); });
    // Rejecting the box must give std::nullopt, not the proposal "d".
    EXPECT_EQ(dialogues.Saisie("t", "i", "d"), std::nullopt);
}

TEST(DialoguesQt, MessageLineBreaksAndQuestionAnswers)
{
    DialoguesQt dialogues;
    QuandUneBoiteSOuvre([](QWidget* boite) {
        auto* question = static_cast<QMessageBox*>(boite);
        EXPECT_EQ(question->text().toStdString(), "Un\nDeux");
        question->button(QMessageBox::Yes)->click();
    });
    // The carriage return passed in must reach the box as a newline.
    EXPECT_TRUE(dialogues.Question("Un\rDeux"));

    QuandUneBoiteSOuvre([](QWidget* boite) {
        static_cast<QMessageBox*>(boite)->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(dialogues.QuestionOuiNonAnnuler("?"), Dialogues::Reponse::Annuler);
}

// In the French interface the toolkit's own buttons speak French, as the questions do.
TEST(DialoguesQt, TheStandardButtonsFollowTheInterfaceLanguage)
{
    DialoguesQt dialogues;
    std::vector<std::string> boutons;
    // The labels are read with their '&' mnemonic markers removed, then No is clicked to close the
    // box.
    const auto lit = [&boutons](QWidget* boite) {
        auto* question = static_cast<QMessageBox*>(boite);
        for (const auto bouton : { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel })
            boutons.push_back(
                question->button(bouton)->text().remove(QLatin1Char('&')).toStdString());
        question->button(QMessageBox::No)->click();
    };
    // The box is opened only after the language is switched, so its buttons are built with the new
    // translation.
    TraduitBoitesQt("french");
    QuandUneBoiteSOuvre(lit);
    dialogues.QuestionOuiNonAnnuler("Analyser ?");
    EXPECT_EQ(boutons, (std::vector<std::string> { "Oui", "Non", "Annuler" }));
    boutons.clear();
    TraduitBoitesQt("anglais");
    QuandUneBoiteSOuvre(lit);
    dialogues.QuestionOuiNonAnnuler("Analyse?");
    EXPECT_EQ(boutons, (std::vector<std::string> { "Yes", "No", "Cancel" }));
}

} // namespace
} // namespace plio
