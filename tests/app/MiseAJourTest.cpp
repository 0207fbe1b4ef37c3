/*
 * Checks the update check made when a file is opened from the title window. A small loopback HTTP
 * server stands for the update site: the tests point the context's site root at it and count its
 * requests. The messages and modal windows recorded by the fixture show what the user saw. The
 * address built from the site root, the download time limit and the empty-site case are tested
 * directly.
 */
#include "FenetresFixture.h"
#include "PortSansServeur.h"

#include "app/TelechargeTexte.h"
#include "app/ui/shell/PageDeGarde.h"
#include "help/MiseAJour.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

namespace plio::test {
namespace {

// A one-page web site on the loopback address, on a port the system picks: answers every GET
// with a fixed status and body, and counts the requests.
class SiteLocal {
public:
    // Each accepted socket is answered once the data just read holds the blank line that ends
    // request headers. The answer is one whole response with a matching Content-Length, then a
    // disconnect, and the disconnect signal frees the socket.
    SiteLocal(QByteArray corps, int statut = 200)
    {
        if (!serveur.listen(QHostAddress::LocalHost))
            throw std::runtime_error("the test web site cannot listen");
        QObject::connect(&serveur, &QTcpServer::newConnection, [this, corps, statut] {
            while (QTcpSocket* client = serveur.nextPendingConnection()) {
                QObject::connect(client, &QTcpSocket::readyRead, client, [=, this] {
                    if (!client->readAll().contains("\r\n\r\n")) return;
                    ++requetes;
                    client->write("HTTP/1.1 " + QByteArray::number(statut)
                        + " X\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                          "Content-Length: "
                        + QByteArray::number(corps.size()) + "\r\n\r\n" + corps);
                    client->disconnectFromHost();
                });
                QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    // The port comes from listen without a port, so the system chose it; every path gets the same
    // answer, so "/site/" only serves as a root.
    std::string Racine() const
    {
        return "http://127.0.0.1:" + std::to_string(serveur.serverPort()) + "/site/";
    }

    QTcpServer serveur;
    int requetes = 0;
};

class MiseAJourTest : public FenetresFixture {
protected:
    void OuvreUnFichier() { Titre().SpeedButton11->click(); }
    // Copied into a std::string so it compares directly with the recorded messages.
    const std::string annonce { MessageMiseAJour };
};

TEST_F(MiseAJourTest, OfflineShowsNothingAndTheChooserOpens)
{
    Demarre();
    const PortSansServeur horsLigne;
    // With the site on a port that has no server, the test expects no message, the chooser alone,
    // and the check still marked as done.
    contexte.siteMiseAJour = "http://127.0.0.1:" + std::to_string(horsLigne.port()) + "/";
    OuvreUnFichier();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm5 });
    EXPECT_TRUE(contexte.MiseAJourVerifiee);
}

struct CasDate {
    const char* corps;
    int statut;
    bool annonce;
};

class DatePubliee : public MiseAJourTest, public testing::WithParamInterface<CasDate> { };

TEST_P(DatePubliee, OnlyAnExactlyEqualDateIsSilent)
{
    const CasDate& cas = GetParam();
    SiteLocal site(cas.corps, cas.statut);
    Demarre();
    contexte.siteMiseAJour = site.Racine();
    OuvreUnFichier();
    EXPECT_EQ(site.requetes, 1);
    EXPECT_EQ(dialogues.messages,
        cas.annonce ? std::vector<std::string> { annonce } : std::vector<std::string> {});
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm5 });

    OuvreUnFichier(); // once per run
    // The second opening finds the check already done: no new request, yet the chooser opens
    // again.
    EXPECT_EQ(site.requetes, 1);
    EXPECT_EQ(modales.size(), 2u);
}

// Of the 200 answers only the byte-exact "12-08-2013" is silent; a trailing "\n" or "\r\n" counts
// as a different date, and a 404 or 500 answer shows nothing whatever its body.
INSTANTIATE_TEST_SUITE_P(Reponses, DatePubliee,
    testing::Values(CasDate { "12-08-2013", 200, false }, CasDate { "12-08-2013\n", 200, true },
        CasDate { "12-08-2013\r\n", 200, true }, CasDate { "01-02-2020", 200, true },
        CasDate { "12-08-2013", 404, false }, CasDate { "", 500, false }));

TEST(AdresseMiseAJour, FollowsTheSiteRoot)
{
    // The file path goes after the root, with a slash added when the root has none.
    EXPECT_EQ(AdresseMiseAJour("http://h/p/"), "http://h/p/Fichiers_TXT/PlioscopeDate.txt");
    EXPECT_EQ(AdresseMiseAJour("http://h"), "http://h/Fichiers_TXT/PlioscopeDate.txt");
}

TEST(TelechargeTexte, GivesUpAfterTheTimeLimit)
{
    // A server that accepts the connection and never answers.
    QTcpServer muet;
    // Listening without ever taking the pending connection lets the client connect but never
    // answers it, so only the time limit given below can end the download.
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost));
    const auto reponse
        = TelechargeTexte("http://127.0.0.1:" + std::to_string(muet.serverPort()) + "/x", 200);
    EXPECT_EQ(reponse, std::nullopt);
}

TEST(VerifieUpdate, NoSiteMeansNoRequest)
{
    bool verifiee = false;
    int appels = 0;
    DialoguesScriptes d;
    // An empty site root must still mark the check as done, without calling the downloader or
    // showing a message.
    VerifieUpdate(
        verifiee, "",
        [&](const std::string&) {
            ++appels;
            return std::optional<std::string> { "x" };
        },
        d);
    EXPECT_TRUE(verifiee);
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(d.messages.empty());
}

} // namespace
} // namespace plio::test
