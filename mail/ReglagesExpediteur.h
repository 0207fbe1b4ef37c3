// The sender's settings: four one-line files under the mail folder, and the folder of the
// recipient lists beside them.
#pragma once

#include "mail/Courriel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plio {

// <mail folder>/Config/Expediteur
std::filesystem::path DossierExpediteur(const std::filesystem::path& repertoireMail);
// <mail folder>/Config/Destinataires
std::filesystem::path DossierDestinataires(const std::filesystem::path& repertoireMail);

// The four settings files, in the order of the configuration window's fields.
struct FichiersExpediteur {
    std::filesystem::path expediteur; // expediteur.txt
    std::filesystem::path motDePasse; // passWord.txt
    std::filesystem::path smtp; // smtp.txt
    std::filesystem::path utilisateur; // userName.txt
};
FichiersExpediteur CheminsExpediteur(const std::filesystem::path& repertoireMail);

// Reads the first line of each file into Expediteur, MotDePasse, Smtp and Utilisateur; a file
// that cannot be read leaves its field empty and is listed in the result.
std::vector<std::filesystem::path> LitReglagesExpediteur(
    const std::filesystem::path& repertoireMail, TCourriel& courriel);

// Writes each of the four fields as its file's single line, creating the folder when needed.
// The password file is readable and writable by its owner only, each time it is written.
// False when a file could not be written.
bool EcritReglagesExpediteur(
    const std::filesystem::path& repertoireMail, const TCourriel& courriel);

} // namespace plio
