// What a mail sending needs: the sender's settings, the recipients and the file to attach.
#pragma once

#include <cstdint>
#include <string>

namespace plio {

struct TCourriel {
    std::string Expediteur; // sender's address
    std::string Destinataires; // the chosen recipient list: addresses separated by ","
    std::int32_t Reserve = 0;
    std::string Smtp; // host name, optionally ":" and a port number
    std::string FichierJoint; // full path of the competition file to send
    std::string Utilisateur; // user name of the mail account
    std::string MotDePasse;

    bool operator==(const TCourriel&) const = default;
};

} // namespace plio
