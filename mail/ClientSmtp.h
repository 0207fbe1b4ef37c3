// One message handed to an SMTP server with libcurl: STARTTLS whenever the server offers it, and
// never a password in clear to another machine.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct ServeurSmtp {
    std::string hote;
    int port = 25;
    bool tlsImplicite = false; // port 465: TLS from the first byte
};

// "smtp.club.fr", "smtp.club.fr:587", "[::1]:2525"; blanks around are ignored. nullopt for an
// empty host, a port that is no number from 1 to 65535, or characters no host name has.
std::optional<ServeurSmtp> LitServeurSmtp(std::string_view smtp);

// A host on this machine: "localhost", 127.x.x.x or ::1. Only these may see a password in clear.
bool HoteLocal(std::string_view hote);

struct OptionsEnvoi {
    // Certificate authorities (PEM) trusted instead of the system's, for a server with a
    // private certificate; empty: the system's authorities.
    std::string fichierAutorites;
    // A server that stops answering fails after this long.
    std::chrono::seconds delai { 30 };
};

struct CompteSmtp {
    std::string utilisateur; // empty: no login
    std::string motDePasse;
};

// Whether the connection must be encrypted before anything else is said: always on port 465, and
// when a login is sent to another machine. Otherwise STARTTLS is used whenever offered.
bool TlsExige(const ServeurSmtp& serveur, const CompteSmtp& compte);

struct IssueEnvoi {
    bool reussi = false;
    std::string detail; // on failure: what failed and the server's last reply, never a password
};

// Sends the message (headers and body, lines ended by CR LF) from the envelope sender to every
// envelope recipient. It succeeds only when the server accepted every recipient and the message.
IssueEnvoi EnvoieSmtp(const ServeurSmtp& serveur, const CompteSmtp& compte,
    std::string_view expediteur, const std::vector<std::string>& destinataires,
    std::string_view message, const OptionsEnvoi& options);

} // namespace plio
