// A real SMTP server on the loopback address (tests/mail/serveur_smtp.py, Debian's own Python
// with aiosmtpd), started on a free port and stopped with the test.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace plio::test {

class ServeurSmtpDeTest {
public:
    // Options of the script: "--tls", "--auth USER PASSWORD", "--refuse ADDRESS".
    ServeurSmtpDeTest(
        const std::filesystem::path& dossier, const std::vector<std::string>& options);
    ~ServeurSmtpDeTest();
    ServeurSmtpDeTest(const ServeurSmtpDeTest&) = delete;
    ServeurSmtpDeTest& operator=(const ServeurSmtpDeTest&) = delete;

    int port() const { return port_; }
    // With "--tls": the certificate of the authority that signed the server's.
    std::filesystem::path autorite() const { return dossier_ / "autorite.pem"; }
    // "127.0.0.1:<port>", as the SMTP setting.
    std::string adresse() const;
    // What the server received, one description per accepted message, in order.
    std::vector<nlohmann::json> messages() const;

private:
    std::filesystem::path dossier_;
    int pid_ = -1;
    int entree_ = -1; // the server's standard input: closing it stops the server
    int port_ = 0;
};

// The bytes of a part described by the server, from their hexadecimal digits.
std::string OctetsHexadecimaux(const std::string& hexadecimal);

} // namespace plio::test
