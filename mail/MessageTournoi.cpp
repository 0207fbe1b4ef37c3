/*
 * Builds the raw text of a message that carries a competition file. NouvelleEmpreinte makes the
 * values that change from one message to the next: a UTC date, a part boundary and a Message-ID in
 * the sender's domain. ComposeMessage writes the headers, a quoted-printable body made from
 * LignesCorps and a base64 attachment, with the boundary between them. ComposeMessage takes the
 * fingerprint as given, so the same inputs always give the same text.
 */
#include "mail/MessageTournoi.h"

#include "mail/Adresses.h"
#include "mail/EncodagesMime.h"

#include <ctime>
#include <random>

namespace plio {

namespace {

constexpr std::string_view Sujet = "tournoi";

// A box without a name is just the address; otherwise the name goes through PhraseEnTete before
// the bracketed address.
std::string BoiteEnTete(std::string_view texte)
{
    const BoiteMail boite = LitBoiteMail(texte);
    if (boite.nom.empty()) return boite.adresse;
    return PhraseEnTete(boite.nom) + " <" + boite.adresse + ">";
}

// "To:" with every recipient, folded before a line grows past 78 characters.
std::string EnTeteDestinataires(const std::vector<std::string>& destinataires)
{
    std::string entete = "To:";
    std::size_t longueurLigne = entete.size();
    for (std::size_t i = 0; i < destinataires.size(); ++i) {
        const std::string boite = BoiteEnTete(destinataires[i]);
        if (i > 0) {
            entete += ',';
            ++longueurLigne;
        }
        // The first recipient is never moved, so a single box longer than 78 stays on the "To:"
        // line.
        if (i > 0 && longueurLigne + 1 + boite.size() > 78) {
            // The space appended next begins the new line, which makes it a continuation of the
            // header.
            entete += "\r\n";
            longueurLigne = 0;
        }
        entete += ' ' + boite;
        longueurLigne += 1 + boite.size();
    }
    // An empty list gives just "To:" and CR LF.
    return entete + "\r\n";
}

std::string Hexadecimal(std::mt19937_64& generateur)
{
    constexpr std::string_view Chiffres = "0123456789abcdef";
    std::string texte;
    // One 64-bit draw, shifted 4 bits per digit, fills all 16 digits, lowest nibble first.
    for (std::uint64_t n = generateur(), k = 0; k < 16; ++k, n >>= 4)
        texte += Chiffres[n & 15];
    return texte;
}

} // namespace

std::array<std::string, 9> LignesCorps(std::string_view nomFichier, std::string_view signature)
{
    // The file name is entry 2 and the signature entry 8; the empty entries become blank lines.
    return { "Vous trouverez en fichier joint le tournoi suivant: ", "", std::string(nomFichier),
        "",
        "Mettez-le dans votre dossier C:\\users\\...\\Appdata\\Roaming\\Plioscope\\Files et vous "
        "pourrez l'analyser.",
        "", "Cordialement.", "", std::string(signature) };
}

EmpreinteMessage NouvelleEmpreinte(
    std::string_view adresseExpediteur, std::chrono::system_clock::time_point instant)
{
    const std::time_t secondes = std::chrono::system_clock::to_time_t(instant);
    std::tm utc {};
    ::gmtime_r(&secondes, &utc);
    // The names of RFC 5322, whatever the locale.
    static constexpr const char* Jours[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    static constexpr const char* Mois[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    char date[40];
    std::snprintf(date, sizeof date, "%s, %02d %s %04d %02d:%02d:%02d +0000", Jours[utc.tm_wday],
        utc.tm_mday, Mois[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);

    std::random_device source;
    // The first random draw is shifted into the high half, and the clock count is mixed in, so
    // each call seeds a new generator.
    std::mt19937_64 generateur((std::uint64_t { source() } << 32) ^ source()
        ^ static_cast<std::uint64_t>(instant.time_since_epoch().count()));
    const std::string adresse = LitBoiteMail(adresseExpediteur).adresse;
    const auto arobase = adresse.rfind('@');
    const std::string domaine
        = arobase == std::string::npos ? "plioscope.invalid" : adresse.substr(arobase + 1);
    // "=_" never occurs in base64 or quoted-printable text, so no part can hold the separator.
    return { date, "=_plioscope_" + Hexadecimal(generateur) + Hexadecimal(generateur),
        "<" + Hexadecimal(generateur) + Hexadecimal(generateur) + "@" + domaine + ">" };
}

std::string ComposeMessage(const MessageTournoi& message, const EmpreinteMessage& empreinte)
{
    std::string corps;
    for (const std::string& ligne : LignesCorps(message.nomFichier, message.signature))
        corps += ligne + "\n";

    // Each part starts with "--" plus the boundary; the closing line adds a further "--".
    const std::string separateur = "--" + empreinte.frontiere;
    std::string texte;
    texte += "From: " + BoiteEnTete(message.expediteur) + "\r\n";
    texte += EnTeteDestinataires(message.destinataires);
    texte += "Subject: " + std::string(Sujet) + "\r\n";
    texte += "Date: " + empreinte.date + "\r\n";
    texte += "Message-ID: " + empreinte.identifiant + "\r\n";
    texte += "MIME-Version: 1.0\r\n";
    texte += "Content-Type: multipart/mixed; boundary=\"" + empreinte.frontiere + "\"\r\n";
    // The blank line ends the headers; the first delimiter follows at once, with no preamble.
    texte += "\r\n";
    texte += separateur + "\r\n";
    texte += "Content-Type: text/plain; charset=UTF-8\r\n";
    texte += "Content-Transfer-Encoding: quoted-printable\r\n";
    texte += "\r\n";
    // The delimiter is appended straight after the encoded body, with no CR LF added here, so it
    // starts a line only if QuotedPrintable's output ends with one.
    texte += QuotedPrintable(corps);
    texte += separateur + "\r\n";
    // The file name is given both as the type's name parameter and as the disposition's filename.
    texte += "Content-Type: application/octet-stream; "
        + ParametreEnTete("name", message.nomFichier) + "\r\n";
    texte += "Content-Disposition: attachment; " + ParametreEnTete("filename", message.nomFichier)
        + "\r\n";
    texte += "Content-Transfer-Encoding: base64\r\n";
    texte += "\r\n";
    // As with the body, the closing delimiter starts a line only if Base64EnLignes ends its output
    // with a line end.
    texte += Base64EnLignes(message.octetsFichier);
    texte += separateur + "--\r\n";
    return texte;
}

} // namespace plio
