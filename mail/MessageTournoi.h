// The message that carries a competition file: a "mixed" multipart with the French body as a
// text part and the file as an attachment part, subject "tournoi".
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct MessageTournoi {
    std::string expediteur; // "jean@club.fr" or "Jean Dupré <jean@club.fr>"
    std::vector<std::string> destinataires;
    std::string signature; // the account's user name
    std::string nomFichier; // the attached file's name, without its folder
    std::string octetsFichier;
};

// The nine lines of the body, French whatever the interface language.
std::array<std::string, 9> LignesCorps(std::string_view nomFichier, std::string_view signature);

// What makes each message unique: its date, the separator of its parts and its identifier.
struct EmpreinteMessage {
    std::string date; // e.g. "Thu, 12 Mar 2026 18:30:00 +0000"
    std::string frontiere;
    std::string identifiant; // e.g. "<1f2e...@club.fr>"
};
EmpreinteMessage NouvelleEmpreinte(
    std::string_view adresseExpediteur, std::chrono::system_clock::time_point instant);

// The whole message as it goes after SMTP's DATA: headers and parts, lines ended by CR LF.
std::string ComposeMessage(const MessageTournoi& message, const EmpreinteMessage& empreinte);

} // namespace plio
