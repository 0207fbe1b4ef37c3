/*
 * Gathers a file and a recipient list into one TCourriel and sends it. The file button asks the
 * chooser in mode 1 for a path. The recipients button asks in mode 2 for a list name, reads that
 * list from the recipient folder and shows it one address per line. Both refresh the send button
 * through MetAJourEnvoi. Sending checks again for what is missing, hides this window, runs the
 * sending window, reports the outcome in the feedback box and returns to the title window.
 */
#include "app/ui/mail/GestionMail.h"

#include "app/ui/Services.h"
#include "app/ui/shell/NLabel.h"
#include "mail/Adresses.h"
#include "mail/ListeDestinataires.h"
#include "mail/ReglagesExpediteur.h"
#include "mail/TextesMail.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende TexteTitre { "Envoyer un fichier", "Send a file" };
constexpr Legende TexteChoisirFichier { "Choisir un fichier", "Select a file" };
constexpr Legende TexteChoisirDestinataires { "Choisir les destinataires",
    "Choose the recipients" };
constexpr Legende TexteConfiguration { "Configuration mail", "Mail settings" };
constexpr Legende TexteCreerListe { "Créer une liste de destinataires",
    "Create a list of recipients" };
constexpr Legende TexteEnvoyer { "ENVOYER", "SEND" };
constexpr Legende BulleEnvoyer { "Envoie le fichier choisi aux destinataires choisis",
    "Sends the chosen file to the chosen recipients" };
constexpr Legende ManqueFichier {
    "Choisissez d'abord le fichier à envoyer (« Choisir un fichier »)",
    "Choose the file to send first (\"Select a file\")"
};
constexpr Legende ManqueDestinataires { "Choisissez d'abord les destinataires (« Choisir les "
                                        "destinataires »)",
    "Choose the recipients first (\"Choose the recipients\")" };

} // namespace

TForm13::TForm13(Contexte& c)
    : Fenetre(c, "TForm13")
{
    DimensionneFenetre(640, 450);
    FondDeFenetre(FondVertPale);
    Titre = Cadre(20, 16, 600, 44, JauneTitre, 10);
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setFont(Police(20, true));

    SpeedButton1 = BoutonImage("Fichiers.bmp", 20, 76, 290, 44);
    SpeedButton3 = BoutonImage("config.bmp", 330, 76, 290, 44);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setFont(Police(13));
    Place(Edit1, 20, 128, 600, 28);
    SpeedButton2 = BoutonImage("Destinataires.bmp", 20, 172, 290, 44);
    SpeedButton6 = BoutonImage("parchemin.bmp", 330, 172, 290, 44);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFont(Police(13));
    Place(Memo1, 20, 224, 600, 130);
    SpeedButton5 = BoutonImage("sendmail.bmp", 20, 376, 200, 48);
    SpeedButton4 = BoutonRetour(480, 378);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    FaitLangue();
}

void TForm13::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    Titre->setText(Texte(TexteTitre));
    SpeedButton1->setText(Texte(TexteChoisirFichier));
    SpeedButton2->setText(Texte(TexteChoisirDestinataires));
    SpeedButton3->setText(Texte(TexteConfiguration));
    SpeedButton4->setText(Texte(LegendesCommunes::Retour));
    SpeedButton5->setText(Texte(TexteEnvoyer));
    SpeedButton6->setText(Texte(TexteCreerListe));
    MetAJourEnvoi();
}

// The file is checked before the recipients, so with both missing the file message wins. A list
// that splits into no address counts as missing.
const Legende* TForm13::CeQuiManque() const
{
    if (courriel.FichierJoint.empty()) return &ManqueFichier;
    if (DecoupeAdresses(courriel.Destinataires).empty()) return &ManqueDestinataires;
    return nullptr;
}

void TForm13::MetAJourEnvoi()
{
    // Sending needs a file and recipients: the button says which is still missing.
    const Legende* manque = CeQuiManque();
    SpeedButton5->setEnabled(!manque);
    // The tooltip names what is missing, or describes the send when nothing is.
    SpeedButton5->setToolTip(Texte(manque ? *manque : BulleEnvoyer));
}

void TForm13::SpeedButton1Click()
{
    const std::string fichier = Navigation().Offre<ChoixDeFichier>().ChoisitFichierMail(1);
    // An empty choice, from a cancel or a close, keeps the file chosen before.
    if (fichier.empty()) return;
    courriel.FichierJoint = fichier;
    Edit1->setText(VersQt(fichier));
    MetAJourEnvoi();
}

void TForm13::SpeedButton2Click()
{
    const std::string liste = Navigation().Offre<ChoixDeFichier>().ChoisitFichierMail(2);
    if (liste.empty()) return;
    // The chooser returns only the list's name, which is joined here to the recipient folder. For
    // example, "club.txt" becomes "<recipient folder>/club.txt".
    const auto fichier = DossierDestinataires(contexte.reps.RepertoireMail) / liste;
    const auto destinataires = LitListeDestinataires(fichier);
    // When the list cannot be read, the message names the full path and the previous recipients
    // stay.
    if (!destinataires) {
        contexte.dialogues.AfficheMessage(
            TextesMail::LectureImpossible.Texte(Langue) + fichier.string());
        return;
    }
    // The list is kept as read, and the memo shows it split into addresses.
    courriel.Destinataires = *destinataires;
    // One address a line: the list as the user typed it in the editor.
    QStringList lignes;
    for (const std::string& adresse : DecoupeAdresses(*destinataires))
        lignes << VersQt(adresse);
    Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
    MetAJourEnvoi();
}

void TForm13::SpeedButton3Click()
{
    Navigation().Offre<ConfigurationCourriel>().ModifieConfiguration();
}

void TForm13::SpeedButton6Click()
{
    Navigation().Obtient(Forme::TForm20).Reinitialise();
    Navigation().AfficheModale(Forme::TForm20);
}

void TForm13::SpeedButton5Click()
{
    // This repeats the test of MetAJourEnvoi, so a send attempted while something is missing shows
    // the message instead of sending.
    if (const Legende* manque = CeQuiManque()) {
        contexte.dialogues.AfficheMessage(manque->Texte(Langue));
        return;
    }
    // This window is hidden before the sending window takes over.
    hide();
    const bool envoye = Navigation().Offre<EnvoiDeCourriel>().EnvoieCourriel(courriel);
    // The outcome is shown even on failure, after the sending window has already shown its own
    // message 37.
    Navigation().Offre<MessagesRetour>().MessageMail(
        (envoye ? TextesMail::Envoye : TextesMail::Echec).Texte(Langue));
    Navigation().RetourTitre(*this);
}

} // namespace plio
