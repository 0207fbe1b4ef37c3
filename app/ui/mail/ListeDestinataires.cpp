/*
 * Builds the editor where the user types one address a line and a file name, then saves them as a
 * recipient list in the mail folder. The constructor lays out the controls and connects the two
 * buttons. Reinitialise empties the editor, and it also runs whenever the document is reset
 * through the base window. Saving hands the raw text and the name to EnregistreListeDestinataires,
 * which decides whether they are acceptable; the window closes only when it accepts them.
 */
#include "app/ui/mail/ListeDestinataires.h"

#include "app/ui/shell/NLabel.h"
#include "mail/ListeDestinataires.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende TexteTitre { "Créez une liste de destinataires", "Createa list of recipients" };
constexpr Legende TexteAdresses { "Entrez une adresse mail par ligne",
    "Enter one mail on each line" };
constexpr Legende TexteNom { "Entrez le nom de cette liste", "Enter the name of this list" };
constexpr Legende TexteAnnuler { "ANNULER", "CANCEL" };
const QColor CouleurTitres(255, 236, 160);

} // namespace

TForm20::TForm20(Contexte& c)
    : Fenetre(c, "TForm20")
{
    setWindowFlag(Qt::Dialog);
    DimensionneFenetre(520, 510);
    FondDeFenetre(FondVertPale);
    TitreAdresses = Cadre(20, 16, 480, 40, CouleurTitres, 20);
    TitreAdresses->setAlignment(Qt::AlignCenter);
    TitreAdresses->setFont(Police(16, true));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(Police(14));
    Place(Memo1, 20, 64, 480, 250);
    TitreNom = Cadre(20, 328, 480, 40, CouleurTitres, 20);
    TitreNom->setAlignment(Qt::AlignCenter);
    TitreNom->setFont(Police(16, true));
    Edit1 = new QLineEdit(this);
    Edit1->setFont(Police(14));
    Place(Edit1, 20, 376, 480, 30);
    SpeedButton1 = BoutonImage("annulerFT.bmp", 20, 436, 200, 48);
    SpeedButton2 = BoutonImage("autorouteMini.bmp", 300, 436, 200, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // Reinitialise runs before FaitLangue, so the editor starts empty with the name stub already
    // in place.
    Reinitialise();
    FaitLangue();
}

void TForm20::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    TitreAdresses->setText(Texte(TexteAdresses));
    TitreNom->setText(Texte(TexteNom));
    SpeedButton1->setText(Texte(TexteAnnuler));
    SpeedButton2->setText(Texte(LegendesCommunes::ValiderMajuscules));
}

void TForm20::Reinitialise()
{
    Memo1->clear();
    // The cursor goes to the start so that the typed name lands before the extension.
    Edit1->setText(QStringLiteral(".txt"));
    Edit1->setCursorPosition(0);
}

void TForm20::SpeedButton1Click()
{
    // Hides without saving; the typed addresses and name stay until Reinitialise runs again.
    hide();
}

void TForm20::SpeedButton2Click()
{
    // On failure the window stays open with the addresses and name as typed, so the user can
    // correct them.
    if (EnregistreListeDestinataires(contexte.reps.RepertoireMail, DepuisQt(Memo1->toPlainText()),
            DepuisQt(Edit1->text()), contexte.dialogues, Langue))
        hide();
}

} // namespace plio
