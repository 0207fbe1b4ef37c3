/*
 * Runs serveur_smtp.py as a child process linked by two pipes, and turns its output into a port
 * number and its message files into JSON. The constructor blocks until the child writes its first
 * line, which must begin with PORT. The destructor closes the child's standard input, which stops
 * the server, then waits for the child to exit. messages() reads message_1.json, message_2.json
 * and so on until the first missing number.
 */
#include "ServeurSmtpDeTest.h"

#include "pbn/FichierTexte.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plio::test {

namespace fs = std::filesystem;

ServeurSmtpDeTest::ServeurSmtpDeTest(
    const fs::path& dossier, const std::vector<std::string>& options)
    : dossier_(dossier)
{
    fs::create_directories(dossier_);
    int versServeur[2];
    int depuisServeur[2];
    if (::pipe(versServeur) != 0 || ::pipe(depuisServeur) != 0) throw std::runtime_error("pipe");
    // Debian's interpreter, which has aiosmtpd, whatever python3 comes first on the PATH.
    std::vector<std::string> arguments { "/usr/bin/python3",
        std::string(PLIO_SOURCE_DIR) + "/tests/mail/serveur_smtp.py", dossier_.string() };
    arguments.insert(arguments.end(), options.begin(), options.end());
    pid_ = ::fork();
    // In the child, standard input reads from the parent and standard output writes to it; the
    // unused ends are closed so that end of stream can be seen. If execv fails the child exits
    // with 127, the parent then reads no PORT line and throws.
    if (pid_ == 0) {
        ::dup2(versServeur[0], 0);
        ::dup2(depuisServeur[1], 1);
        ::close(versServeur[1]);
        ::close(depuisServeur[0]);
        std::vector<char*> argv;
        // execv needs writable char pointers ending with a null; they point into arguments, which
        // outlives the exec call.
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(versServeur[0]);
    ::close(depuisServeur[1]);
    entree_ = versServeur[1];
    std::string ligne;
    char c = 0;
    // Reads one byte at a time up to the first newline or end of stream; for a line PORT 2525,
    // substr(5) gives 2525.
    while (::read(depuisServeur[0], &c, 1) == 1 && c != '\n')
        ligne += c;
    ::close(depuisServeur[0]);
    if (ligne.rfind("PORT ", 0) != 0)
        throw std::runtime_error("the test SMTP server did not start");
    port_ = std::stoi(ligne.substr(5));
}

ServeurSmtpDeTest::~ServeurSmtpDeTest()
{
    if (entree_ >= 0) ::close(entree_);
    if (pid_ > 0) {
        int etat = 0;
        ::waitpid(pid_, &etat, 0);
    }
}

std::string ServeurSmtpDeTest::adresse() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

std::vector<nlohmann::json> ServeurSmtpDeTest::messages() const
{
    std::vector<nlohmann::json> recus;
    for (int n = 1;; ++n) {
        const auto texte = LitOctets(dossier_ / ("message_" + std::to_string(n) + ".json"));
        // Stops at the first missing number, so any file after a gap is not read.
        if (!texte) return recus;
        recus.push_back(nlohmann::json::parse(*texte));
    }
}

std::string OctetsHexadecimaux(const std::string& hexadecimal)
{
    std::string octets;
    // Takes two digits per byte and drops a trailing odd digit: 4142 gives AB.
    for (std::size_t i = 0; i + 1 < hexadecimal.size(); i += 2)
        octets += static_cast<char>(std::stoi(hexadecimal.substr(i, 2), nullptr, 16));
    return octets;
}

} // namespace plio::test
