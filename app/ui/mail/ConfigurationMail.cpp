/*
 * Edits the sender's four mail settings in a modal dialog. ModifieConfiguration loads the saved
 * settings into the fields, resets the provider list and shows the window. Picking a provider only
 * copies its server name into the SMTP field. Validating writes all four fields back and closes
 * the window, while a failed write shows a message naming the sender folder and keeps the window
 * open. Cancelling closes without writing anything.
 */
#include "app/ui/mail/ConfigurationMail.h"

#include "app/ui/shell/NLabel.h"
#include "mail/FournisseursSmtp.h"
#include "mail/ReglagesExpediteur.h"
#include "mail/TextesMail.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende TexteTitreFenetre { "Configuration de votre mail", "Your mail settings" };
constexpr Legende TexteTitre { "Créez ou modifiez vos coordonnées",
    "Create or modify your contact information" };
// These labels go with Edit1 to Edit4 in this order, through Legendes[i].
constexpr std::array<Legende, 4> TextesChamps { {
    { "Expéditeur", "Sender" },
    { "Mot de passe", "Password" },
    { "SMTP (peut être choisi dans la liste)", "SMTP (can be chosen in the list)" },
    { "Nom d'utilisateur", "Username" },
} };
constexpr Legende TexteListe { "Principaux SMTP", "Main SMTP" };
constexpr Legende TexteAnnuler { "ANNULER", "CANCEL" };

} // namespace

TForm14::TForm14(Contexte& c)
    : Fenetre(c, "TForm14")
{
    setWindowFlag(Qt::Dialog);
    DimensionneFenetre(580, 430);
    FondDeFenetre(FondVertPale);
    Titre = Cadre(20, 16, 540, 44, QColor(200, 40, 40), 20);
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setFont(Police(18, true));
    Titre->setStyleSheet(QStringLiteral("color: white;"));

    // The loop holds the addresses of the member pointers, so it can create each field in place.
    std::array<QLineEdit**, 4> champs { &Edit1, &Edit2, &Edit3, &Edit4 };
    for (std::size_t i = 0; i < champs.size(); ++i) {
        // Rows are 64 pixels apart, with the field 24 pixels below its label. For example, i = 2
        // puts the SMTP label at y = 204 and its field at y = 228.
        const int y = 76 + 64 * static_cast<int>(i);
        Legendes[i] = new QLabel(this);
        Legendes[i]->setFont(Police(13, true));
        Place(Legendes[i], 20, y, 320, 22);
        *champs[i] = new QLineEdit(this);
        (*champs[i])->setFont(Police(14));
        Place(*champs[i], 20, y + 24, 320, 30);
    }
    Edit2->setEchoMode(QLineEdit::Password);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setFont(Police(13));
    for (std::string_view fournisseur : FournisseursSmtp)
        ComboBox1->addItem(QString::fromUtf8(fournisseur.data(), fournisseur.size()));
    // The empty last item lets the user blank the SMTP field from the list.
    ComboBox1->addItem(QString());
    // With no current item the combo shows its placeholder text, "Main SMTP" or its French form.
    ComboBox1->setCurrentIndex(-1);
    // The y value 76 + 128 + 24 = 228 lines the combo up with the SMTP field, Edit3.
    Place(ComboBox1, 356, 76 + 2 * 64 + 24, 204, 30);
    // activated is emitted only when the user picks an item, so the setCurrentIndex calls never
    // overwrite the SMTP field.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { EcritEdit(index); });

    SpeedButton1 = BoutonImage("autorouteMini.bmp", 20, 352, 200, 48);
    SpeedButton2 = BoutonImage("annulerFT.bmp", 360, 352, 200, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    FaitLangue();
}

void TForm14::FaitLangue()
{
    setWindowTitle(Texte(TexteTitreFenetre));
    Titre->setText(Texte(TexteTitre));
    for (std::size_t i = 0; i < Legendes.size(); ++i)
        Legendes[i]->setText(Texte(TextesChamps[i]));
    ComboBox1->setPlaceholderText(Texte(TexteListe));
    SpeedButton1->setText(Texte(LegendesCommunes::ValiderMajuscules));
    SpeedButton2->setText(Texte(TexteAnnuler));
}

void TForm14::ModifieConfiguration()
{
    TCourriel reglages;
    // A file not written yet is an empty field: the user is there to fill it.
    LitReglagesExpediteur(contexte.reps.RepertoireMail, reglages);
    Edit1->setText(VersQt(reglages.Expediteur));
    Edit2->setText(VersQt(reglages.MotDePasse));
    Edit3->setText(VersQt(reglages.Smtp));
    Edit4->setText(VersQt(reglages.Utilisateur));
    // The combo is reset on every opening, so an earlier pick is not shown against the freshly
    // loaded SMTP value.
    ComboBox1->setCurrentIndex(-1);
    Navigation().AfficheModale(Forme::TForm14);
}

void TForm14::EcritEdit(int index)
{
    Edit3->setText(ComboBox1->itemText(index));
}

void TForm14::SpeedButton1Click()
{
    TCourriel reglages;
    // The fields are stored as typed, with no check, and the password is written too.
    reglages.Expediteur = DepuisQt(Edit1->text());
    reglages.MotDePasse = DepuisQt(Edit2->text());
    reglages.Smtp = DepuisQt(Edit3->text());
    reglages.Utilisateur = DepuisQt(Edit4->text());
    if (!EcritReglagesExpediteur(contexte.reps.RepertoireMail, reglages)) {
        contexte.dialogues.AfficheMessage(TextesMail::EcritureImpossible.Texte(Langue)
            + DossierExpediteur(contexte.reps.RepertoireMail).string());
        // On failure the window stays open with the user's entries, so they can try again.
        return;
    }
    hide();
}

void TForm14::SpeedButton2Click()
{
    // Cancelling discards any edits, because the next opening reloads the fields from the saved
    // settings.
    hide();
}

} // namespace plio
