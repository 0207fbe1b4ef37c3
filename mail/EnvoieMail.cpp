/*
 * Sends a competition file from the settings of a TCourriel. EnvoieMail first reads the sender
 * settings into the courriel. Envoie then checks the server and each address, reads the
 * attachment, composes the message and hands it to EnvoieSmtp. The password is removed from the
 * failure detail last.
 */
#include "mail/EnvoieMail.h"

#include "mail/Adresses.h"
#include "mail/MessageTournoi.h"
#include "mail/ReglagesExpediteur.h"
#include "pbn/FichierTexte.h"

#include <algorithm>

namespace plio {

namespace {

// An address as it goes into the SMTP envelope: nothing that could end a command line or
// close the angle brackets around it.
bool AdresseEnveloppe(std::string_view adresse)
{
    // Bytes up to space (CR, LF and other controls) and DEL could end the SMTP command, and "<" or
    // ">" could close its brackets; bytes from 0x80 up pass.
    return !adresse.empty() && std::none_of(adresse.begin(), adresse.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '\x7f';
    });
}

IssueEnvoi Envoie(const TCourriel& courriel, const OptionsEnvoi& options)
{
    const auto serveur = LitServeurSmtp(courriel.Smtp);
    if (!serveur) return { false, "the SMTP server \"" + courriel.Smtp + "\" is not valid" };
    const std::string expediteur = LitBoiteMail(courriel.Expediteur).adresse;
    if (!AdresseEnveloppe(expediteur))
        return { false, "the sender's address \"" + courriel.Expediteur + "\" is not valid" };

    MessageTournoi message;
    message.expediteur = courriel.Expediteur;
    std::vector<std::string> enveloppe;
    for (const std::string& destinataire : DecoupeAdresses(courriel.Destinataires)) {
        // The envelope takes only the bare address, while the message headers keep the sender and
        // each recipient as typed, display names included.
        enveloppe.push_back(LitBoiteMail(destinataire).adresse);
        if (!AdresseEnveloppe(enveloppe.back()))
            return { false, "the recipient's address \"" + destinataire + "\" is not valid" };
        message.destinataires.push_back(destinataire);
    }
    if (enveloppe.empty()) return { false, "no recipient" };

    const std::filesystem::path fichier(courriel.FichierJoint);
    // An empty path is refused without trying to read it.
    const auto octets = courriel.FichierJoint.empty() ? std::nullopt : LitOctets(fichier);
    if (!octets) return { false, "cannot read the file \"" + courriel.FichierJoint + "\"" };
    message.octetsFichier = *octets;
    message.nomFichier = fichier.filename().string();
    message.signature = courriel.Utilisateur;

    const std::string texte
        = ComposeMessage(message, NouvelleEmpreinte(expediteur, std::chrono::system_clock::now()));
    return EnvoieSmtp(*serveur, { courriel.Utilisateur, courriel.MotDePasse }, expediteur,
        enveloppe, texte, options);
}

} // namespace

IssueEnvoi EnvoieMail(
    const std::filesystem::path& repertoireMail, TCourriel& courriel, const OptionsEnvoi& options)
{
    // The settings must be read before Envoie, since they fill the courriel fields it uses; only
    // the first unreadable file is reported.
    const auto illisibles = LitReglagesExpediteur(repertoireMail, courriel);
    if (!illisibles.empty())
        return { false, "cannot read the settings file \"" + illisibles.front().string() + "\"" };
    IssueEnvoi issue = Envoie(courriel, options);
    // Whatever a server echoes back, the password never reaches a log or a terminal.
    if (const std::string& mot = courriel.MotDePasse; !mot.empty())
        for (auto p = issue.detail.find(mot); p != std::string::npos; p = issue.detail.find(mot, p))
            issue.detail.replace(p, mot.size(), "***");
    return issue;
}

} // namespace plio
