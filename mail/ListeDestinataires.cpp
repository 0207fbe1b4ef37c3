/*
 * Turns the editor's memo into a recipient list file, and reads such a file back. The memo is
 * split into trimmed lines, and each line is checked as an address and stripped of a final
 * separator. TexteListe then joins the addresses into one line. Next the name is trimmed and
 * checked, and only then is the list folder created and the file written. Each refusal shows a
 * message and returns false before anything is written, so the order of the checks decides which
 * message the user sees.
 */
#include "mail/ListeDestinataires.h"

#include "mail/Adresses.h"
#include "mail/ReglagesExpediteur.h"
#include "mail/TextesMail.h"
#include "model/Blancs.h"
#include "model/Legendes.h"
#include "model/Textes.h"
#include "pbn/FichierTexte.h"

#include <system_error>

namespace plio {

namespace {

// The memo's lines without the blanks nobody sees: around each line, and empty lines at the end.
std::vector<std::string> LignesDuMemo(std::string_view memo)
{
    // Blank lines at the end are dropped, so a final Enter adds no address; a blank line between
    // two addresses stays and reaches the address check.
    std::vector<std::string> lignes;
    for (const std::string& ligne : DecoupeLignes(memo))
        lignes.emplace_back(SansBlancsAutour(ligne));
    while (!lignes.empty() && lignes.back().empty())
        lignes.pop_back();
    return lignes;
}

// The check ignores a final "," or ";": the list keeps the address without it, since a ";" left
// there would reach the server as part of the address.
std::string AdresseSansSeparateur(std::string adresse)
{
    if (!adresse.empty() && (adresse.back() == ',' || adresse.back() == ';')) adresse.pop_back();
    return adresse;
}

constexpr Legende ListeExistante { "Une liste porte déjà ce nom. Remplacer la liste ",
    "A list of this name already exists. Replace the list " };

} // namespace

// An empty vector gives an empty text; the last address also gets its ",".
std::string TexteListe(const std::vector<std::string>& adresses)
{
    std::string texte;
    for (const std::string& adresse : adresses)
        texte += adresse + ",";
    return texte;
}

std::optional<std::string> LitListeDestinataires(const std::filesystem::path& fichier)
{
    // A list is a single line, so the first line is the whole list.
    return LitPremiereLigne(fichier);
}

bool EnregistreListeDestinataires(const std::filesystem::path& repertoireMail,
    std::string_view memo, std::string_view nom, Dialogues& dialogues, std::string_view langue)
{
    const std::vector<std::string> lignes = LignesDuMemo(memo);
    // An empty memo, or one whose first line is blank, is refused before any address is checked.
    if (lignes.empty() || lignes.front().empty()) {
        dialogues.AfficheMessage(Message(64, langue));
        return false;
    }
    std::vector<std::string> adresses;
    // The first invalid line ends the save, so no partial list is ever written.
    for (const std::string& ligne : lignes) {
        if (!AdresseValide(ligne)) {
            dialogues.AfficheMessage(Message(65, langue));
            return false;
        }
        adresses.push_back(AdresseSansSeparateur(ligne));
    }
    // The view now covers the trimmed part of the caller's text; a name that is only ".txt" is
    // refused like an empty one.
    nom = SansBlancsAutour(nom);
    if (nom.empty() || nom == ".txt") {
        dialogues.AfficheMessage(Message(66, langue));
        return false;
    }
    if (!NomListeValide(nom)) {
        dialogues.AfficheMessage(Message(67, langue));
        return false;
    }
    const std::filesystem::path dossier = DossierDestinataires(repertoireMail);
    std::error_code erreur;
    // A failure here is kept in erreur; the existence check and the question are then skipped, and
    // the write step below reports it.
    std::filesystem::create_directories(dossier, erreur);
    const std::filesystem::path fichier = dossier / std::string(nom);
    // Answering No returns false without any message; exists() can also set erreur, which leads to
    // the failure message.
    if (!erreur && std::filesystem::exists(fichier, erreur)
        && !dialogues.Question(ListeExistante.Texte(langue) + std::string(nom) + " ?"))
        return false;
    // erreur comes from either create_directories or exists; both cases show the path that could
    // not be written.
    if (erreur || !EcritAtomiquement(fichier, TexteListe(adresses))) {
        dialogues.AfficheMessage(TextesMail::EcritureImpossible.Texte(langue) + fichier.string());
        return false;
    }
    dialogues.AfficheMessage(Message(68, langue) + " " + dossier.string());
    return true;
}

} // namespace plio
