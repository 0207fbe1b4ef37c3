// A loopback port where no server listens, for as long as the object lives: the system picks it,
// and it stays bound without listening, so every connection to it is refused and no other program
// can take it meanwhile.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace plio::test {

class PortSansServeur {
public:
    PortSansServeur()
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in adresse {};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof adresse;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&adresse), taille) != 0
            || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
            if (socket_ >= 0) ::close(socket_);
            throw std::runtime_error("no loopback port could be bound");
        }
        port_ = ntohs(adresse.sin_port);
    }
    ~PortSansServeur() { ::close(socket_); }
    PortSansServeur(const PortSansServeur&) = delete;
    PortSansServeur& operator=(const PortSansServeur&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:<port>", as the SMTP setting.
    std::string adresse() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int socket_;
    int port_ = 0;
};

} // namespace plio::test
