/*
 * Places the sender's four settings files and the recipient lists under the mail folder's Config
 * folder, and reads and writes those settings. Reading fills every field even when some files
 * fail, and returns the paths that could not be read. Writing first makes the sender folder
 * accessible only to its owner. It then writes the three plain files and, only if they all
 * succeed, the password file.
 */
#include "mail/ReglagesExpediteur.h"

#include "pbn/FichierTexte.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace plio {

namespace fs = std::filesystem;

fs::path DossierExpediteur(const fs::path& repertoireMail)
{
    return repertoireMail / "Config" / "Expediteur";
}

fs::path DossierDestinataires(const fs::path& repertoireMail)
{
    return repertoireMail / "Config" / "Destinataires";
}

FichiersExpediteur CheminsExpediteur(const fs::path& repertoireMail)
{
    const fs::path dossier = DossierExpediteur(repertoireMail);
    // These names are exact, mixed case included, so on a case-sensitive file system an existing
    // file must match them letter for letter.
    return { dossier / "expediteur.txt", dossier / "passWord.txt", dossier / "smtp.txt",
        dossier / "userName.txt" };
}

std::vector<fs::path> LitReglagesExpediteur(const fs::path& repertoireMail, TCourriel& courriel)
{
    const FichiersExpediteur fichiers = CheminsExpediteur(repertoireMail);
    std::vector<fs::path> illisibles;
    // Each field is always overwritten: a file that cannot be read empties its field instead of
    // keeping the old value.
    const auto lit = [&illisibles](const fs::path& fichier, std::string& champ) {
        const auto ligne = LitPremiereLigne(fichier);
        if (!ligne) illisibles.push_back(fichier);
        champ = ligne.value_or(std::string());
    };
    lit(fichiers.expediteur, courriel.Expediteur);
    lit(fichiers.motDePasse, courriel.MotDePasse);
    lit(fichiers.smtp, courriel.Smtp);
    lit(fichiers.utilisateur, courriel.Utilisateur);
    return illisibles;
}

bool EcritReglagesExpediteur(const fs::path& repertoireMail, const TCourriel& courriel)
{
    // The folder of the password is its owner's alone, from the moment it exists.
    const fs::path dossier = DossierExpediteur(repertoireMail);
    std::error_code erreur;
    // Only the parent gets default permissions; the sender folder itself is made by mkdir with
    // mode 0700, which the umask can only narrow.
    fs::create_directories(dossier.parent_path(), erreur);
    if (erreur) return false;
    // EEXIST accepts a folder left by an earlier run; its mode is then replaced by owner_all,
    // which narrows any wider one.
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return false;
    fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::replace, erreur);
    if (erreur) return false;
    const FichiersExpediteur fichiers = CheminsExpediteur(repertoireMail);
    const auto ligne = [](const std::string& valeur) { return valeur + "\n"; };
    // The && chain stops at the first failed write, so the files after it are not written.
    const bool ecrits = EcritAtomiquement(fichiers.expediteur, ligne(courriel.Expediteur))
        && EcritAtomiquement(fichiers.smtp, ligne(courriel.Smtp))
        && EcritAtomiquement(fichiers.utilisateur, ligne(courriel.Utilisateur));
    // The password file is written last, and only after the other three have succeeded.
    return ecrits
        && EcritAtomiquement(fichiers.motDePasse, ligne(courriel.MotDePasse),
            fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace plio
