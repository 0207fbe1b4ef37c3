// Sending a competition file to a real SMTP server on the loopback address, and reading what it
// received with Python's MIME parser.
#include "mail/EnvoieMail.h"
#include "Fabrique.h"
#include "ServeurSmtpDeTest.h"
#include "mail/ReglagesExpediteur.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plio {
namespace {

using nlohmann::json;
using test::ServeurSmtpDeTest;

// Each test gets a temporary folder holding the attachment and the "Mail" settings folder.
// courriel_ holds the settings that Envoie saves before every send.
class EnvoiAuServeur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A competition file with bytes that only an exact transfer keeps.
        octets_ = *LitOctets(std::string(PLIO_SOURCE_DIR) + "/examples/Club_Exemple_TPP.pbn");
        // CR LF, NUL, 0xff and 0xfe, plus " trailing ": 15 bytes. The explicit length keeps the
        // NUL.
        octets_ += std::string("\r\n\0\xff\xfe trailing ", 15);
        // The apostrophe and é in the name exercise the encoded filename parameter.
        fichier_ = dossier_ / "Tournoi d'été.pbn";
        ASSERT_TRUE(EcritAtomiquement(fichier_, octets_));
        courriel_.Expediteur = "Jean Dupré <jean@club.example>";
        courriel_.Utilisateur = "Jean Dupré";
        courriel_.Destinataires = "anne@club.example, paul@club.example,";
        courriel_.FichierJoint = fichier_.string();
    }

    // Saves the settings as the configuration window would, then sends.
    IssueEnvoi Envoie(const std::string& smtp, const OptionsEnvoi& options = {})
    {
        courriel_.Smtp = smtp;
        // EnvoieMail reads the server and sender from the saved files, so only recipients and
        // attachment go in the request.
        EXPECT_TRUE(EcritReglagesExpediteur(mail(), courriel_));
        TCourriel envoi;
        envoi.Destinataires = courriel_.Destinataires;
        envoi.FichierJoint = courriel_.FichierJoint;
        return EnvoieMail(mail(), envoi, options);
    }

    std::filesystem::path mail() const { return dossier_ / "Mail"; }
    std::filesystem::path recus() const { return dossier_ / "recus"; }

    test::DossierTemporaire dossier_;
    std::string octets_;
    std::filesystem::path fichier_;
    TCourriel courriel_;
};

TEST_F(EnvoiAuServeur, TheServerReceivesTheBodyAndTheFileInAMixedMultipart)
{
    // Without options the server offers neither TLS nor login.
    ServeurSmtpDeTest serveur(recus(), {});
    const IssueEnvoi issue = Envoie(serveur.adresse());
    ASSERT_TRUE(issue.reussi) << issue.detail;

    const auto messages = serveur.messages();
    ASSERT_EQ(messages.size(), 1u);
    const json& m = messages[0];
    EXPECT_EQ(m["mail_from"], "jean@club.example");
    EXPECT_EQ(m["rcpt_tos"], json({ "anne@club.example", "paul@club.example" }));
    EXPECT_EQ(m["login"], nullptr) << "the server offers no login and none is attempted";
    EXPECT_EQ(m["defects"], 0);
    EXPECT_EQ(m["content_type"], "multipart/mixed");
    EXPECT_EQ(m["subject"], "tournoi");
    EXPECT_EQ(m["from"], "Jean Dupré <jean@club.example>");
    // The trailing comma in the recipients adds no empty recipient.
    EXPECT_EQ(m["to"], json({ "anne@club.example", "paul@club.example" }));

    ASSERT_EQ(m["parts"].size(), 2u);
    const json& texte = m["parts"][0];
    EXPECT_EQ(texte["content_type"], "text/plain");
    EXPECT_EQ(texte["disposition"], nullptr);
    EXPECT_EQ(texte["lines"],
        json({ "Vous trouverez en fichier joint le tournoi suivant: ", "", "Tournoi d'été.pbn", "",
            "Mettez-le dans votre dossier C:\\users\\...\\Appdata\\Roaming\\Plioscope\\Files "
            "et vous pourrez l'analyser.",
            "", "Cordialement.", "", "Jean Dupré" }));
    const json& piece = m["parts"][1];
    EXPECT_EQ(piece["disposition"], "attachment");
    EXPECT_EQ(piece["filename"], "Tournoi d'été.pbn");
    // The server's hex dump, decoded, must equal every byte written, including the NUL and the
    // trailing bytes.
    EXPECT_EQ(test::OctetsHexadecimaux(piece["hex"]), octets_);
}

TEST_F(EnvoiAuServeur, EncryptsWithStarttlsWhenOfferedAndLogsInWithTheStoredAccount)
{
    for (const bool avecCompte : { false, true }) {
        SCOPED_TRACE(avecCompte ? "with a login" : "without a login");
        std::vector<std::string> options { "--tls" };
        if (avecCompte) options.insert(options.end(), { "--auth", "marie", "p@ss wörd" });
        ServeurSmtpDeTest serveur(recus() / (avecCompte ? "compte" : "sans"), options);
        courriel_.Utilisateur = avecCompte ? "marie" : "";
        courriel_.MotDePasse = avecCompte ? "p@ss wörd" : "";
        // The server's certificate authority is given so that its certificate can be verified.
        const IssueEnvoi issue = Envoie(serveur.adresse(), { serveur.autorite().string() });
        ASSERT_TRUE(issue.reussi) << issue.detail;
        const auto messages = serveur.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0]["tls"], true);
        // Without a stored user name no login is sent, even over TLS.
        EXPECT_EQ(messages[0]["login"], avecCompte ? json("marie") : json(nullptr));
        EXPECT_EQ(test::OctetsHexadecimaux(messages[0]["parts"][1]["hex"]), octets_);
    }
}

// Frees a port nothing listens on any more.
int PortLibre()
{
    // Binding to port 0 lets the system pick a free loopback port, and getsockname reads it back.
    // After close nothing listens there, so a connection to it is refused.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &taille);
    ::close(s);
    return ntohs(a.sin_port);
}

TEST_F(EnvoiAuServeur, EveryRefusalIsAFailureWithItsDetailAndNothingDelivered)
{
    const std::vector<std::string> tls { "--tls" };
    struct Cas {
        const char* nom;
        std::vector<std::string> serveur;
        std::string motDePasse;
        std::string destinataires;
        bool autoriteConnue;
        const char* detail; // part of the failure's detail
    };
    std::vector<std::string> compte = tls;
    compte.insert(compte.end(), { "--auth", "marie", "juste" });
    std::vector<std::string> refus { "--refuse", "paul@club.example" };
    // The expected details: 550 for a refused recipient, 535 for a refused login, "certificate"
    // when no authority is given, and "no recipient" for an empty list.
    const Cas cas[] = {
        { "refused recipient", refus, "", "anne@club.example,paul@club.example,", true, "550" },
        { "refused login", compte, "faux-mot", "anne@club.example,", true, "535" },
        { "untrusted certificate", tls, "", "anne@club.example,", false, "certificate" },
        { "empty recipients", {}, "", "", true, "no recipient" },
        { "only commas and spaces", {}, "", " , ,", true, "no recipient" },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ServeurSmtpDeTest serveur(recus() / c.nom, c.serveur);
        // A user name is stored only together with a password.
        courriel_.Utilisateur = c.motDePasse.empty() ? "" : "marie";
        courriel_.MotDePasse = c.motDePasse;
        courriel_.Destinataires = c.destinataires;
        const IssueEnvoi issue = Envoie(
            serveur.adresse(), { c.autoriteConnue ? serveur.autorite().string() : std::string() });
        EXPECT_FALSE(issue.reussi);
        EXPECT_NE(issue.detail.find(c.detail), std::string::npos) << issue.detail;
        if (!c.motDePasse.empty()) {
            // The password must never appear in the failure detail.
            EXPECT_EQ(issue.detail.find(c.motDePasse), std::string::npos) << issue.detail;
        }
        EXPECT_TRUE(serveur.messages().empty());
    }
}

// A server that goes on taking a large file, slowly, is no server gone silent: the delay counts
// silence, not the whole transfer.
TEST_F(EnvoiAuServeur, ALongUploadThatKeepsMovingIsNoTimeout)
{
    std::string gros(3 * 1024 * 1024, 'x');
    // A newline every 77 bytes keeps the 3 MiB attachment in short lines.
    for (std::size_t i = 0; i < gros.size(); i += 77)
        gros[i] = '\n';
    ASSERT_TRUE(EcritAtomiquement(fichier_, gros));
    ServeurSmtpDeTest serveur(recus(), { "--lent" });
    OptionsEnvoi options;
    // One second of silence ends the send, while the slow server takes longer than that in all.
    options.delai = std::chrono::seconds(1);
    const auto debut = std::chrono::steady_clock::now();
    const IssueEnvoi issue = Envoie(serveur.adresse(), options);
    ASSERT_TRUE(issue.reussi) << issue.detail;
    // The upload itself took longer than the delay.
    EXPECT_GT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
    ASSERT_EQ(serveur.messages().size(), 1u);
}

TEST_F(EnvoiAuServeur, NoServerListeningIsAFailure)
{
    // Nothing listens on the port given by PortLibre.
    const IssueEnvoi issue = Envoie("127.0.0.1:" + std::to_string(PortLibre()));
    EXPECT_FALSE(issue.reussi);
    EXPECT_FALSE(issue.detail.empty());
}

TEST_F(EnvoiAuServeur, AMissingSettingsFileOrAttachmentEndsTheSending)
{
    ServeurSmtpDeTest serveur(recus(), {});
    // A missing attachment ends the send, and its detail names the file.
    courriel_.FichierJoint = (dossier_ / "absent.pbn").string();
    IssueEnvoi issue = Envoie(serveur.adresse());
    EXPECT_FALSE(issue.reussi);
    EXPECT_NE(issue.detail.find("absent.pbn"), std::string::npos) << issue.detail;

    courriel_.FichierJoint = fichier_.string();
    ASSERT_TRUE(EcritReglagesExpediteur(mail(), courriel_));
    // With the server settings file gone after saving, the send fails and its detail names
    // smtp.txt, before any message reaches the server.
    std::filesystem::remove(CheminsExpediteur(mail()).smtp);
    TCourriel envoi = courriel_;
    issue = EnvoieMail(mail(), envoi, {});
    EXPECT_FALSE(issue.reussi);
    EXPECT_NE(issue.detail.find("smtp.txt"), std::string::npos) << issue.detail;
    EXPECT_TRUE(serveur.messages().empty());
}

} // namespace
} // namespace plio
