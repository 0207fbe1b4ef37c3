/*
 * Tests how a "host[:port]" server setting is read, when a login needs TLS, and the built-in list
 * of providers. LitServeurSmtp yields the host, port and whether TLS starts with the connection.
 * TlsExige takes that result and an account, and the provider test runs each listed entry through
 * the same parser.
 */
#include "mail/ClientSmtp.h"
#include "mail/FournisseursSmtp.h"

#include <gtest/gtest.h>

#include <set>

namespace plio {
namespace {

TEST(LitServeurSmtp, HostAndOptionalPort)
{
    struct Cas {
        const char* texte;
        const char* hote; // nullptr: refused
        int port;
        bool tlsImplicite;
    };
    // The port defaults to 25, and only 465 marks implicit TLS. A bracketed IPv6 host keeps its
    // brackets. An empty host or port, a non-numeric port, 0 or above 65535, a blank, "/" or "@"
    // is refused.
    const Cas cas[] = {
        { "smtp.club.fr", "smtp.club.fr", 25, false },
        { " smtp.club.fr:587 ", "smtp.club.fr", 587, false },
        { "smtp.club.fr:465", "smtp.club.fr", 465, true },
        { "[::1]:2525", "[::1]", 2525, false },
        { "127.0.0.1:1025", "127.0.0.1", 1025, false },
        { "", nullptr, 0, false },
        { ":587", nullptr, 0, false },
        { "smtp.club.fr:", nullptr, 0, false },
        { "smtp.club.fr:0", nullptr, 0, false },
        { "smtp.club.fr:65536", nullptr, 0, false },
        { "smtp.club.fr:58a", nullptr, 0, false },
        { "smtp club.fr", nullptr, 0, false },
        { "smtp.club.fr/x", nullptr, 0, false },
        { "user@smtp.club.fr", nullptr, 0, false },
        { "[::1", nullptr, 0, false },
    };
    for (const Cas& c : cas) {
        const auto serveur = LitServeurSmtp(c.texte);
        ASSERT_EQ(serveur.has_value(), c.hote != nullptr) << '"' << c.texte << '"';
        if (!serveur) continue;
        EXPECT_EQ(serveur->hote, c.hote);
        EXPECT_EQ(serveur->port, c.port);
        EXPECT_EQ(serveur->tlsImplicite, c.tlsImplicite);
    }
}

TEST(TlsExige, NoLoginInClearToAnotherMachine)
{
    struct Cas {
        const char* smtp;
        const char* utilisateur;
        bool exige;
    };
    // A login to a host other than loopback needs TLS, and port 465 always does. localhost, a
    // four-part 127 address and [::1] are loopback. A name that only begins like one, or a
    // three-part 127 address, is another machine.
    const Cas cas[] = {
        { "smtp.club.fr:587", "jean", true },
        { "smtp.club.fr:587", "", false }, // no login: STARTTLS only when offered
        { "smtp.club.fr:465", "", true },
        { "localhost:25", "jean", false },
        { "127.0.0.1:25", "jean", false },
        { "127.1.2.3:25", "jean", false },
        { "[::1]:25", "jean", false },
        { "127.0.0.1.club.fr:25", "jean", true },
        { "127.0.0:25", "jean", true },
        { "localhost.club.fr:25", "jean", true },
        { "10.0.0.1:25", "jean", true },
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TlsExige(*LitServeurSmtp(c.smtp), { c.utilisateur, "secret" }), c.exige)
            << c.smtp << " " << c.utilisateur;
}

} // namespace
} // namespace plio

namespace plio {
namespace {

TEST(FournisseursSmtp, EachIsASubmissionServerWithItsPortAndNoneTwice)
{
    std::set<std::string> hotes;
    // Each provider must parse and use port 587 or 465. insert's second value is false on a
    // repeated host, so none may appear twice.
    for (std::string_view fournisseur : FournisseursSmtp) {
        const auto serveur = LitServeurSmtp(fournisseur);
        ASSERT_TRUE(serveur) << fournisseur;
        EXPECT_TRUE(serveur->port == 587 || serveur->port == 465) << fournisseur;
        EXPECT_TRUE(hotes.insert(serveur->hote).second) << fournisseur;
    }
}

} // namespace
} // namespace plio
