#include "pbn/FichierTexte.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plio {

std::optional<std::string> LitOctets(const std::filesystem::path& chemin)
{
    // A folder opens as a stream on some systems and reads as nothing: it is no file.
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) return std::nullopt;
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    if (entree.bad()) return std::nullopt;
    return octets;
}

std::optional<std::string> LitPremiereLigne(const std::filesystem::path& chemin)
{
    const auto octets = LitOctets(chemin);
    if (!octets) return std::nullopt;
    const auto lignes = DecoupeLignes(*octets);
    return lignes.empty() ? std::string() : lignes.front();
}

std::vector<std::string> DecoupeLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        lignes.emplace_back(texte.substr(debut, fin - debut));
        const bool crlf = fin + 1 < texte.size() && texte[fin] == '\r' && texte[fin + 1] == '\n';
        debut = fin + (crlf ? 2 : 1);
    }
    return lignes;
}

namespace {

// Writes the whole text into a new file created with these permission bits (less the umask),
// so that a private file is never readable by others, not even for a moment.
bool EcritNouveauFichier(
    const std::filesystem::path& chemin, std::string_view octets, ::mode_t droits)
{
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
    if (fd < 0) return false;
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ::ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrits += static_cast<std::size_t>(n);
    }
    const bool ferme = ::close(fd) == 0;
    if (ecrits == octets.size() && ferme) return true;
    ::unlink(chemin.c_str());
    return false;
}

bool EcritParTemporaire(const std::filesystem::path& chemin, std::string_view octets,
    const std::optional<std::filesystem::perms>& droits)
{
    // A name no other writer of this folder uses at the same moment.
    static std::atomic<unsigned> compteur { 0 };
    std::filesystem::path temporaire = chemin;
    temporaire += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(compteur++);
    const auto bits = droits ? static_cast<::mode_t>(*droits) : ::mode_t { 0666 };
    if (!EcritNouveauFichier(temporaire, octets, bits)) return false;
    // Unless told otherwise, the new file takes the place of the old one with its permissions,
    // not the defaults a new file gets.
    std::error_code erreur;
    const auto ancien = std::filesystem::status(chemin, erreur);
    erreur.clear(); // no old file: the new one has the defaults
    if (!droits && std::filesystem::exists(ancien))
        std::filesystem::permissions(temporaire, ancien.permissions(), erreur);
    if (!erreur) std::filesystem::rename(temporaire, chemin, erreur);
    if (erreur) {
        std::error_code ignore;
        std::filesystem::remove(temporaire, ignore);
        return false;
    }
    return true;
}

} // namespace

bool EcritAtomiquement(const std::filesystem::path& chemin, std::string_view octets)
{
    return EcritParTemporaire(chemin, octets, std::nullopt);
}

bool EcritAtomiquement(
    const std::filesystem::path& chemin, std::string_view octets, std::filesystem::perms droits)
{
    return EcritParTemporaire(chemin, octets, droits);
}

std::filesystem::path FichierCompagnon(
    const std::filesystem::path& chemin, std::string_view suffixe)
{
    std::filesystem::path compagnon = chemin;
    std::string nom = chemin.stem().string();
    nom += suffixe;
    nom += ".pbn";
    compagnon.replace_filename(nom);
    return compagnon;
}

} // namespace plio
