// plioscope-cli send: the sending window's work from the command line, with the settings and
// recipient lists the program keeps in its mail folder.
#include "cli/CommandeSend.h"

#include "cli/DossierProgramme.h"
#include "mail/Adresses.h"
#include "mail/EnvoieMail.h"
#include "mail/ListeDestinataires.h"
#include "mail/ReglagesExpediteur.h"
#include "mail/TextesMail.h"
#include "model/Textes.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Returned when the recipient list cannot be read or the server refuses the message; the user sees
// message 37 and the detail.
constexpr int EnvoiRate = 1;
// Returned for a --list name that stays invalid even after its extension is added.
constexpr int MauvaisUsage = 2;

// Only one of adresses (--to) and liste (--list) is set, because the option group requires exactly
// one of them; autorites comes from --ca-file.
struct OptionsSend {
    std::string fichier;
    std::string adresses;
    std::string liste;
    std::string autorites;
};

// A list named without its extension is the list of that name.
std::string NomDeListe(std::string nom)
{
    const auto point = nom.rfind('.');
    // The part from the last dot is kept only if NomListeValide accepts it as a name. For example,
    // "club" has no dot and becomes "club.txt".
    if (point == std::string::npos || !plio::NomListeValide(nom.substr(point))) nom += ".txt";
    return nom;
}

int Send(const OptionsSend& options)
{
    // The language always comes from the program's language file; send has no --lang option.
    const std::string langue = LangueDuProgramme();
    const fs::path repertoireMail = RepertoireDonneesProgramme() / "Mail";
    // Prints the program's "sending failed" message followed by the detail, and gives exit code 1,
    // so every failure looks the same.
    const auto echec = [&langue](const std::string& detail) {
        std::cerr << plio::Message(37, langue) << '\n' << detail << '\n';
        return EnvoiRate;
    };

    plio::TCourriel courriel;
    std::error_code erreur;
    // Uses the error_code overload so it does not throw; if it fails, the path is attached as
    // typed.
    const fs::path fichier = fs::absolute(options.fichier, erreur);
    courriel.FichierJoint = (erreur ? fs::path(options.fichier) : fichier).string();
    // --list and --to cannot both be given, so the else branch always uses the --to addresses as
    // they are.
    if (!options.liste.empty()) {
        const std::string nom = NomDeListe(options.liste);
        // Checked after the extension is added: a name that is still invalid is wrong usage (2),
        // not a failed send.
        if (!plio::NomListeValide(nom)) {
            std::cerr << plio::Message(67, langue) << ": " << options.liste << '\n';
            return MauvaisUsage;
        }
        const fs::path liste = plio::DossierDestinataires(repertoireMail) / nom;
        const auto destinataires = plio::LitListeDestinataires(liste);
        // An unreadable list gives exit code 1, the same as a failed send.
        if (!destinataires)
            return echec("cannot read the recipient list \"" + liste.string() + "\"");
        courriel.Destinataires = *destinataires;
    } else {
        courriel.Destinataires = options.adresses;
    }

    plio::OptionsEnvoi envoi;
    envoi.fichierAutorites = options.autorites;
    // EnvoieMail takes the sender settings from the Mail folder; an empty autorites field is
    // passed when --ca-file is not given.
    const plio::IssueEnvoi issue = plio::EnvoieMail(repertoireMail, courriel, envoi);
    if (!issue.reussi) return echec(issue.detail);
    std::cout << plio::TextesMail::Envoye.Texte(langue) << '\n';
    return 0;
}

} // namespace

void EnregistreCommandeSend(CLI::App& app)
{
    auto* commande = app.add_subcommand("send",
        "Send a competition file by mail with the program's sender settings "
        "(<appdata>/Plioscope/Mail/Config/Expediteur). Exit 0 when the server accepted the "
        "message, 1 when sending failed, 2 on wrong usage.");
    auto options = std::make_shared<OptionsSend>();
    commande->add_option("FILE", options->fichier, "The file to attach")->required();
    // require_option(1) makes it a parse error, and so exit 2, to give neither or both of --to and
    // --list.
    auto* destinataires = commande->add_option_group("recipients", "Who receives the file");
    destinataires->add_option(
        "--to", options->adresses, "Recipients' addresses, separated by commas");
    destinataires->add_option("--list", options->liste,
        "A recipient list of the program (<appdata>/Plioscope/Mail/Config/Destinataires/NAME)");
    destinataires->require_option(1);
    // CLI::ExistingFile rejects a missing certificate file at parse time, before any sending
    // starts.
    commande
        ->add_option("--ca-file", options->autorites,
            "Certificate authorities (PEM) to trust instead of the system's, for a server with "
            "a private certificate")
        ->check(CLI::ExistingFile);
    commande->callback([options] {
        const int code = Send(*options);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
