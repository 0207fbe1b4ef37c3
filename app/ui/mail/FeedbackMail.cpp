/*
 * Shows short notices in one small modal box, either in a word-wrapped label or in a read-only
 * memo at the same place, with one of the two hidden. MessageMail sits near the primary screen's
 * centre and sets a title. MessageMemo and MessageLabel clear the title, sit near the centre of
 * the TForm2 window and use 18-pixel text. The OK button hides the box, which ends the modal
 * display.
 */
#include "app/ui/mail/FeedbackMail.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace plio {

TForm7::TForm7(Contexte& c)
    : Fenetre(c, "TForm7")
{
    setWindowFlag(Qt::Dialog);
    DimensionneFenetre(360, 200);
    FondDeFenetre(QColor(255, 244, 200));
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Police(15));
    Place(Label1, 12, 12, 336, 130);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // The memo has the same rectangle as the label, so each message method shows one and hides the
    // other.
    Place(Memo1, 12, 12, 336, 130);
    Memo1->hide();
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setFont(Police(14, true));
    Place(Button1, 140, 154, 80, 32);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm7::PlacePres(QPoint centre)
{
    // A centre at (683,384) puts the top-left corner at (583,314).
    move(centre - QPoint(100, 70));
}

QPoint TForm7::CentrePanneauDonne() const
{
    return Navigation().Obtient(Forme::TForm2).geometry().center();
}

void TForm7::MessageMail(const std::string& texte)
{
    setWindowTitle(QStringLiteral("Feedback mail"));
    // Without a primary screen the box stays where it last was.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        PlacePres(ecran->geometry().center());
    Memo1->hide();
    Label1->setText(VersQt(texte));
    Label1->show();
    Navigation().AfficheModale(Forme::TForm7);
}

void TForm7::MessageMemo(const std::string& texte)
{
    setWindowTitle(QString());
    PlacePres(CentrePanneauDonne());
    Label1->hide();
    QFont police = Memo1->font();
    // The pixel size is set on a copy of the current font, so the family and style are kept.
    police.setPixelSize(18);
    Memo1->setFont(police);
    Memo1->setPlainText(VersQt(texte));
    Memo1->show();
    Navigation().AfficheModale(Forme::TForm7);
}

void TForm7::MessageLabel(const std::string& texte)
{
    setWindowTitle(QString());
    PlacePres(CentrePanneauDonne());
    Memo1->hide();
    QFont police = Label1->font();
    police.setPixelSize(18);
    Label1->setFont(police);
    Label1->setText(VersQt(texte));
    Label1->show();
    Navigation().AfficheModale(Forme::TForm7);
}

void TForm7::Button1Click()
{
    hide();
}

void TForm7::closeEvent(QCloseEvent* evenement)
{
    QWidget::closeEvent(evenement);
}

} // namespace plio
