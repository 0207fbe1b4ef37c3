// The mail windows driven as a user would: sender settings, a recipient list, and a file sent
// from the title window to a real SMTP server on the loopback address.
#include "FenetresFixture.h"
#include "ServeurSmtpDeTest.h"

#include "app/ui/mail/ConfigurationMail.h"
#include "app/ui/mail/EnvoiMail.h"
#include "app/ui/mail/GestionMail.h"
#include "app/ui/mail/ListeDestinataires.h"
#include "app/ui/shell/NLabel.h"
#include "mail/ReglagesExpediteur.h"
#include "pbn/FichierTexte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

namespace plio::test {
namespace {

namespace fs = std::filesystem;

// Drives the mail windows; each accessor fetches a window by its Forme value and casts it to its
// concrete class.
class GestionMailTest : public FenetresFixture {
protected:
    // The static_cast relies on Obtient returning the window that matches the Forme asked for.
    TForm13& Gestion() const { return static_cast<TForm13&>(Obtient(Forme::TForm13)); }
    TForm14& Configuration() const { return static_cast<TForm14&>(Obtient(Forme::TForm14)); }
    TForm20& Editeur() const { return static_cast<TForm20&>(Obtient(Forme::TForm20)); }
    TForm6& Envoi() const { return static_cast<TForm6&>(Obtient(Forme::TForm6)); }
    // Folder that holds the sender settings files (CheminsExpediteur) and the recipient lists
    // (DossierDestinataires).
    fs::path Mail() const { return contexte.reps.RepertoireMail; }

    // The user fills the configuration window and validates it.
    void Configure(const std::string& smtp, const std::string& utilisateur = "")
    {
        // The hook keeps copies of smtp and utilisateur because it runs later, when SpeedButton3
        // opens the configuration window modally. It stays installed afterwards but returns early
        // for any other window.
        pendantModale = [this, smtp, utilisateur](Forme forme) {
            if (forme != Forme::TForm14) return;
            Configuration().Edit1->setText(QStringLiteral("Jean Dupré <jean@club.example>"));
            Configuration().Edit2->setText(QStringLiteral("secret"));
            Configuration().Edit3->setText(QString::fromStdString(smtp));
            Configuration().Edit4->setText(QString::fromStdString(utilisateur));
            Configuration().SpeedButton1->click();
        };
        Gestion().SpeedButton3->click();
    }

    // The user writes a list of two addresses in the editor and saves it.
    void CreeListe(const std::string& nom)
    {
        // SpeedButton6 opens the list editor modally; inside it, SpeedButton2 saves the memo's
        // addresses under the typed name.
        pendantModale = [this, nom](Forme forme) {
            if (forme != Forme::TForm20) return;
            Editeur().Memo1->setPlainText(QStringLiteral("anne@club.example\npaul@club.example"));
            Editeur().Edit1->setText(QString::fromStdString(nom));
            Editeur().SpeedButton2->click();
        };
        Gestion().SpeedButton6->click();
    }

    // Title window, send button, then the file and the list chosen in the chooser.
    void PrepareEnvoi(const std::string& liste = "Jeudi.txt")
    {
        // overwrite_existing lets the failure test call this once per case without copy_file
        // failing on the second copy.
        const fs::path exemple = fs::path(PLIO_SOURCE_DIR) / "examples" / "Club_Exemple_TPP.pbn";
        fs::copy_file(exemple, fs::path(contexte.reps.RepertoireFichiers) / exemple.filename(),
            fs::copy_options::overwrite_existing);
        // The title window's SpeedButton2 opens the mail management window.
        Titre().SpeedButton2->click();
        ASSERT_TRUE(Visible(Forme::TForm13));
        // The chosen name is queued before the click that opens the chooser; SpeedButton1 picks
        // the file and SpeedButton2 picks the recipient list.
        ChoisitALaDemande("Club_Exemple_TPP.pbn");
        Gestion().SpeedButton1->click();
        ChoisitALaDemande(liste);
        Gestion().SpeedButton2->click();
    }

    // Sends, playing the user's part in the sending and feedback windows.
    void Envoie()
    {
        // While the sending window is up, the hook records whether sending is in progress and what
        // its label says; it then reads the feedback window's text and closes it.
        pendantModale = [this](Forme forme) {
            if (forme == Forme::TForm6) {
                enCoursPendantEnvoi = Envoi().EnCours();
                patience = Envoi().Label1->text().toStdString();
            }
            if (forme == Forme::TForm7) {
                retour = Retour().Label1->text().toStdString();
                Retour().Button1->click();
            }
        };
        // Cleared so that modales lists only the windows opened by this sending, in order.
        modales.clear();
        Gestion().SpeedButton5->click();
    }

    // Filled in by the Envoie hook and checked by the tests once the click returns.
    bool enCoursPendantEnvoi = false;
    std::string patience;
    std::string retour;
};

TEST_F(GestionMailTest, AFileGoesFromTheTitleWindowToTheServer)
{
    Demarre();
    // The server stores what it receives under "recus" in the test's data folder; an empty option
    // list makes it accept everything.
    ServeurSmtpDeTest serveur(fs::path(DepuisQt(donnees.path())) / "recus", {});
    Configure(serveur.adresse());
    CreeListe("Jeudi.txt");
    // Drops the dialogues from configuration and list creation, so that only the sending's
    // dialogues are checked.
    dialogues.messages.clear();
    PrepareEnvoi();
    EXPECT_EQ(Gestion().Edit1->text().toStdString(),
        contexte.reps.RepertoireFichiers + "/Club_Exemple_TPP.pbn");
    EXPECT_EQ(Gestion().Memo1->toPlainText().toStdString(), "anne@club.example\npaul@club.example");
    // Picking a file in the chooser must leave the current competition equal to a
    // default-constructed one.
    EXPECT_EQ(CompetitionCourante, Competition {}) << "choosing never opens a competition";

    Envoie();
    // Exactly two modal windows: the sending window and then the feedback window.
    EXPECT_EQ(modales, (std::vector<Forme> { Forme::TForm6, Forme::TForm7 }));
    EXPECT_TRUE(enCoursPendantEnvoi) << "the sending runs while the window shows";
    EXPECT_EQ(patience, " Patience...");
    EXPECT_EQ(Envoi().windowTitle().toStdString(), "envoi du courrier...");
    EXPECT_EQ(retour, "Le fichier a été envoyé");
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_FALSE(Visible(Forme::TForm13));
    EXPECT_TRUE(Visible(Forme::TForm1));

    // The received message's recipients, sender and second part, the attachment, are checked; the
    // attachment's hex bytes must equal the example file byte for byte.
    const auto messages = serveur.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages[0]["rcpt_tos"], nlohmann::json({ "anne@club.example", "paul@club.example" }));
    EXPECT_EQ(messages[0]["from"], "Jean Dupré <jean@club.example>");
    EXPECT_EQ(messages[0]["parts"][1]["filename"], "Club_Exemple_TPP.pbn");
    EXPECT_EQ(OctetsHexadecimaux(messages[0]["parts"][1]["hex"]),
        LitOctets(fs::path(PLIO_SOURCE_DIR) / "examples" / "Club_Exemple_TPP.pbn"));

    // The choices stay for the next sending.
    Titre().SpeedButton2->click();
    // Reopening the window keeps the recipients, stored as addresses each followed by a comma.
    EXPECT_EQ(Gestion().Courriel().Destinataires, "anne@club.example,paul@club.example,");
}

TEST_F(GestionMailTest, EveryFailureShowsMessage37AndTheFailureTextOnly)
{
    Demarre();
    CreeListe("Jeudi.txt");
    struct Cas {
        const char* nom;
        std::vector<std::string> serveur;
        const char* utilisateur;
        const char* liste;
    };
    // One case per failure: the server refuses one recipient, the server demands other
    // credentials, and no server listens at all.
    const Cas cas[] = {
        { "refused recipient", { "--refuse", "paul@club.example" }, "", "Jeudi.txt" },
        { "refused login", { "--auth", "marie", "autre" }, "marie", "Jeudi.txt" },
        { "no server listening", {}, "", "Jeudi.txt" },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto serveur = std::make_unique<ServeurSmtpDeTest>(
            fs::path(DepuisQt(donnees.path())) / "recus" / c.nom, c.serveur);
        const std::string adresse = serveur->adresse();
        // The address is taken first and the server is then destroyed, so the port is closed when
        // sending tries to reach it.
        if (std::string(c.nom) == "no server listening") serveur.reset();
        // The window is reopened because each sending closes it.
        Titre().SpeedButton2->click();
        Configure(adresse, c.utilisateur);
        PrepareEnvoi(c.liste);
        // The attachment is set, so any failure comes from sending and not from a missing choice.
        ASSERT_FALSE(Gestion().Courriel().FichierJoint.empty());
        dialogues.messages.clear();
        Envoie();
        EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(37, "french") });
        EXPECT_EQ(retour, "Echec de l'envoi");
        EXPECT_TRUE(Visible(Forme::TForm1));
        // Even with one recipient refused, the server must have stored nothing.
        if (serveur) {
            EXPECT_TRUE(serveur->messages().empty());
        }
    }
}

// Sending needs a file and recipients: until both are chosen the button waits, and its hint (or
// the button itself, if reached) says which is missing, never blaming the mail settings.
TEST_F(GestionMailTest, SendWaitsForAFileAndRecipientsAndSaysWhichIsMissing)
{
    Demarre();
    CreeListe("Jeudi.txt");
    // A list holding only separators, so choosing it yields no recipient.
    EcritFichier((DossierDestinataires(Mail()) / "Vide.txt").string(), " , ,");
    Titre().SpeedButton2->click();
    const auto bulle = [this] { return Gestion().SpeedButton5->toolTip().toStdString(); };
    EXPECT_FALSE(Gestion().SpeedButton5->isEnabled());
    EXPECT_EQ(bulle(), "Choisissez d'abord le fichier à envoyer (« Choisir un fichier »)");
    dialogues.messages.clear();
    // The slot is called directly, bypassing the disabled button, and it shows the same text as
    // the hint.
    Gestion().SpeedButton5Click();
    EXPECT_EQ(dialogues.messages,
        std::vector<std::string> { "Choisissez d'abord le fichier à envoyer (« Choisir un "
                                   "fichier »)" });
    EXPECT_TRUE(Visible(Forme::TForm13));

    // A file is chosen now, so the hint moves on to the missing recipients.
    PrepareEnvoi("Vide.txt"); // a list without any address is no recipient
    EXPECT_FALSE(Gestion().SpeedButton5->isEnabled());
    EXPECT_EQ(bulle(), "Choisissez d'abord les destinataires (« Choisir les destinataires »)");
    ChoisitALaDemande("Jeudi.txt");
    Gestion().SpeedButton2->click();
    EXPECT_TRUE(Gestion().SpeedButton5->isEnabled());
    EXPECT_EQ(bulle(), "Envoie le fichier choisi aux destinataires choisis");
}

TEST_F(GestionMailTest, InEnglishTheSendingWindowAndTheFailureText)
{
    Demarre("anglais");
    // An address where sending is expected to fail, so that the English failure text appears.
    Configure("127.0.0.1:1");
    CreeListe("Jeudi.txt");
    dialogues.messages.clear();
    PrepareEnvoi();
    Envoie();
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(37, "anglais") });
    EXPECT_EQ(retour, "The file cannot be sent");
    EXPECT_EQ(patience, " Patience...");
    EXPECT_EQ(Envoi().windowTitle().toStdString(), "sending of the mail...");
}

TEST_F(GestionMailTest, TheConfigurationWindowShowsAndWritesTheFourSettings)
{
    Demarre();
    TCourriel stocke;
    stocke.Expediteur = "jean@club.example";
    stocke.MotDePasse = "ancien";
    stocke.Smtp = "smtp.club.example:587";
    stocke.Utilisateur = "jean";
    // Settings stored before the window opens; the first showing must display them.
    ASSERT_TRUE(EcritReglagesExpediteur(Mail(), stocke));
    const auto fichiers = CheminsExpediteur(Mail());

    std::vector<std::string> champs;
    pendantModale = [&](Forme forme) {
        TForm14& f = Configuration();
        for (QLineEdit* champ : { f.Edit1, f.Edit2, f.Edit3, f.Edit4 })
            champs.push_back(champ->text().toStdString());
        // Selecting entry 0 and calling EcritEdit(0) puts that provider's SMTP into Edit3 before
        // cancelling.
        EXPECT_EQ(f.ComboBox1->count(), 29) << "28 providers and an empty entry";
        EXPECT_EQ(f.ComboBox1->placeholderText().toStdString(), "Principaux SMTP");
        f.ComboBox1->setCurrentIndex(0);
        f.EcritEdit(0);
        f.Edit2->setText(QStringLiteral("nouveau"));
        f.SpeedButton2->click(); // cancel: nothing written
    };
    Gestion().SpeedButton3->click();
    EXPECT_EQ(champs,
        (std::vector<std::string> {
            "jean@club.example", "ancien", "smtp.club.example:587", "jean" }));
    // After cancelling, the widget still shows the picked SMTP, while the password file on disk is
    // unchanged.
    EXPECT_EQ(Configuration().Edit3->text().toStdString(), "smtp.gmail.com:587");
    EXPECT_EQ(LitOctets(fichiers.motDePasse), "ancien\n");

    pendantModale = [&](Forme) {
        EXPECT_EQ(Configuration().Edit3->text().toStdString(), "smtp.club.example:587")
            << "each showing reads the files again";
        Configuration().EcritEdit(0);
        Configuration().Edit2->setText(QStringLiteral("nouveau"));
        Configuration().SpeedButton1->click();
    };
    Gestion().SpeedButton3->click();
    EXPECT_FALSE(Configuration().isVisible());
    // Validating writes each setting to its own file as one line; only the SMTP and password
    // changed.
    EXPECT_EQ(LitOctets(fichiers.smtp), "smtp.gmail.com:587\n");
    EXPECT_EQ(LitOctets(fichiers.motDePasse), "nouveau\n");
    EXPECT_EQ(LitOctets(fichiers.expediteur), "jean@club.example\n");
    EXPECT_EQ(LitOctets(fichiers.utilisateur), "jean\n");
    // The password file is readable and writable by its owner only.
    EXPECT_EQ(fs::status(fichiers.motDePasse).permissions(),
        fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GestionMailTest, TheListEditorStartsEmptyRefusesWhatIsWrongAndSavesTheList)
{
    Demarre();
    std::vector<std::string> etatsInitiaux;
    int essais = 0;
    pendantModale = [&](Forme) {
        TForm20& e = Editeur();
        etatsInitiaux.push_back(
            e.Memo1->toPlainText().toStdString() + "|" + e.Edit1->text().toStdString());
        // Each click tests one check in turn: a bad address, the bare ".txt" name, an invalid
        // character, and then a valid save.
        e.Memo1->setPlainText(QStringLiteral("anne@club.example\nbernard@club"));
        e.SpeedButton2->click(); // message 65, stays open
        e.Memo1->setPlainText(QStringLiteral("anne@club.example\npaul@club.example"));
        e.SpeedButton2->click(); // message 66: the name is still ".txt"
        e.Edit1->setText(QStringLiteral("Jeudi?.txt"));
        e.SpeedButton2->click(); // message 67
        e.Edit1->setText(QStringLiteral("Jeudi.txt"));
        e.SpeedButton2->click(); // saved
        ++essais;
    };
    Gestion().SpeedButton6->click();
    const fs::path liste = DossierDestinataires(Mail()) / "Jeudi.txt";
    // A saved list holds the addresses each followed by a comma, with no line breaks.
    EXPECT_EQ(LitOctets(liste), "anne@club.example,paul@club.example,");
    EXPECT_EQ(dialogues.messages,
        (std::vector<std::string> { " Vérifiez vos adresses", " Il n'y a pas de nom de fichier",
            " Le nom de fichier est incorrect",
            " Votre fichier est enregistré dans " + DossierDestinataires(Mail()).string() }));

    // Shown again: empty, whatever was typed before.
    pendantModale = [&](Forme) {
        TForm20& e = Editeur();
        etatsInitiaux.push_back(
            e.Memo1->toPlainText().toStdString() + "|" + e.Edit1->text().toStdString());
        e.SpeedButton2->click(); // message 64
        e.SpeedButton1->click(); // cancel
    };
    Gestion().SpeedButton6->click();
    EXPECT_EQ(etatsInitiaux, (std::vector<std::string> { "|.txt", "|.txt" }));
    EXPECT_EQ(dialogues.messages.back(), " La liste est vide");
}

TEST_F(GestionMailTest, EveryCaptionInEnglish)
{
    Demarre("anglais");
    EXPECT_EQ(Gestion().SpeedButton1->text().toStdString(), "Select a file");
    EXPECT_EQ(Gestion().SpeedButton2->text().toStdString(), "Choose the recipients");
    EXPECT_EQ(Gestion().SpeedButton3->text().toStdString(), "Mail settings");
    EXPECT_EQ(Gestion().SpeedButton4->text().toStdString(), "RETURN");
    EXPECT_EQ(Gestion().SpeedButton5->text().toStdString(), "SEND");
    EXPECT_EQ(Gestion().SpeedButton6->text().toStdString(), "Create a list of recipients");
    // The configuration and editor windows are read here without being shown.
    EXPECT_EQ(
        Configuration().Titre->text().toStdString(), "Create or modify your contact information");
    EXPECT_EQ(
        Configuration().Legendes[2]->text().toStdString(), "SMTP (can be chosen in the list)");
    EXPECT_EQ(Configuration().SpeedButton1->text().toStdString(), "VALIDATE");
    EXPECT_EQ(Configuration().SpeedButton2->text().toStdString(), "CANCEL");
    EXPECT_EQ(Editeur().windowTitle().toStdString(), "Createa list of recipients");
    EXPECT_EQ(Editeur().TitreAdresses->text().toStdString(), "Enter one mail on each line");
    EXPECT_EQ(Editeur().TitreNom->text().toStdString(), "Enter the name of this list");
    EXPECT_EQ(Envoi().windowTitle().toStdString(), "sending of the mail...");
}

} // namespace
} // namespace plio::test
