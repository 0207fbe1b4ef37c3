/*
 * Parses the user's server setting, decides whether encryption is required, and sends one message
 * through a libcurl easy session. EnvoieSmtp sets the session's URL, timeouts, TLS policy and
 * login. It feeds the message through LitMessage from a Lecture over the caller's text and gathers
 * server replies through NoteReponse for the failure detail. The session and the recipient list
 * are held by unique_ptr with deleters, so any return frees them.
 */
#include "mail/ClientSmtp.h"

#include "model/Blancs.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>

namespace plio {

namespace {

std::optional<int> Port(std::string_view texte)
{
    int port = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), port);
    // from_chars refuses a sign or blanks, and the whole text must be digits: "587" passes, while
    // "", "58a" and "70000" fail.
    if (texte.empty() || erreur != std::errc {} || fin != texte.data() + texte.size() || port < 1
        || port > 65535)
        return std::nullopt;
    return port;
}

// What libcurl reads as the message.
struct Lecture {
    std::string_view reste;
};

std::size_t LitMessage(char* tampon, std::size_t taille, std::size_t nombre, void* donnees)
{
    auto* lecture = static_cast<Lecture*>(donnees);
    // Copies at most the buffer's size and advances the view. Once the view is empty it returns 0,
    // which ends the upload.
    const std::size_t n = std::min(taille * nombre, lecture->reste.size());
    std::memcpy(tampon, lecture->reste.data(), n);
    lecture->reste.remove_prefix(n);
    return n;
}

// The server's refusal, or else its last reply, for the failure's detail ("221 Bye" after a
// refusal says nothing). Only what the server says is kept: what the client says includes the
// login.
int NoteReponse(CURL*, curl_infotype type, char* texte, std::size_t taille, void* donnees)
{
    if (type != CURLINFO_HEADER_IN) return 0;
    const std::string_view ligne = SansBlancsAutour(std::string_view(texte, taille));
    const auto refus = [](std::string_view reponse) {
        return !reponse.empty() && (reponse.front() == '4' || reponse.front() == '5');
    };
    auto& retenue = *static_cast<std::string*>(donnees);
    // A refusal (a 4xx or 5xx reply) always replaces what is kept, while other replies only
    // replace a non-refusal. So a "221 Bye" arriving after a refusal leaves the refusal as the
    // detail.
    if (!ligne.empty() && (refus(ligne) || !refus(retenue))) retenue = ligne;
    return 0;
}

void InitialiseCurl()
{
    static std::once_flag fait;
    // call_once ensures that concurrent first sends initialise libcurl's global state only once.
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct LibereListe {
    void operator()(curl_slist* liste) const { curl_slist_free_all(liste); }
};
struct LibereSession {
    void operator()(CURL* session) const { curl_easy_cleanup(session); }
};

} // namespace

std::optional<ServeurSmtp> LitServeurSmtp(std::string_view smtp)
{
    smtp = SansBlancsAutour(smtp);
    ServeurSmtp serveur;
    std::size_t finHote = 0;
    if (!smtp.empty() && smtp.front() == '[') {
        // An IPv6 address keeps its brackets, as URLs want it.
        finHote = smtp.find(']');
        // A "]" is required with at least one character inside, and finHote then moves past it so
        // the host keeps both brackets. "[::1]:2525" gives the host "[::1]", the inside "::1" and
        // the port 2525.
        if (finHote == std::string_view::npos || finHote < 2) return std::nullopt;
        ++finHote;
        if (smtp.substr(1, finHote - 2).find_first_not_of("0123456789abcdefABCDEF:.")
            != std::string_view::npos)
            return std::nullopt;
    } else {
        finHote = std::min(smtp.find(':'), smtp.size());
        if (finHote == 0
            || smtp.substr(0, finHote)
                    .find_first_not_of(
                        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_")
                != std::string_view::npos)
            return std::nullopt;
    }
    serveur.hote = smtp.substr(0, finHote);
    const std::string_view suite = smtp.substr(finHote);
    if (!suite.empty()) {
        // Anything after the host must be ":" followed by a valid port; when nothing follows, the
        // default port 25 stays.
        const auto port = suite.front() == ':' ? Port(suite.substr(1)) : std::nullopt;
        if (!port) return std::nullopt;
        serveur.port = *port;
    }
    serveur.tlsImplicite = serveur.port == 465;
    return serveur;
}

bool HoteLocal(std::string_view hote)
{
    if (hote == "localhost" || hote == "[::1]") return true;
    // 127.0.0.0/8, written as four numbers.
    if (!hote.starts_with("127.")) return false;
    int nombres = 0;
    for (std::size_t debut = 0; debut <= hote.size();) {
        const std::size_t fin = std::min(hote.find('.', debut), hote.size());
        const std::string_view nombre = hote.substr(debut, fin - debut);
        int valeur = 0;
        const auto [p, erreur]
            = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
        if (nombre.empty() || erreur != std::errc {} || p != nombre.data() + nombre.size()
            || valeur > 255)
            return false;
        ++nombres;
        debut = fin + 1;
    }
    return nombres == 4;
}

bool TlsExige(const ServeurSmtp& serveur, const CompteSmtp& compte)
{
    // A login to a local host may go in clear; a login to any other host forces TLS.
    return serveur.tlsImplicite || (!compte.utilisateur.empty() && !HoteLocal(serveur.hote));
}

IssueEnvoi EnvoieSmtp(const ServeurSmtp& serveur, const CompteSmtp& compte,
    std::string_view expediteur, const std::vector<std::string>& destinataires,
    std::string_view message, const OptionsEnvoi& options)
{
    if (destinataires.empty()) return { false, "no recipient" };
    InitialiseCurl();
    const std::unique_ptr<CURL, LibereSession> session(curl_easy_init());
    if (!session) return { false, "the mail library cannot start" };
    CURL* s = session.get();

    const std::string url = std::string(serveur.tlsImplicite ? "smtps://" : "smtp://")
        + serveur.hote + ":" + std::to_string(serveur.port);
    curl_easy_setopt(s, CURLOPT_URL, url.c_str());
    curl_easy_setopt(s, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // NOSIGNAL stops libcurl from using signals for its timeouts, which matters when sending
    // outside the main thread.
    curl_easy_setopt(s, CURLOPT_NOSIGNAL, 1L);
    const long secondes = static_cast<long>(options.delai.count());
    curl_easy_setopt(s, CURLOPT_CONNECTTIMEOUT, secondes);
    // A server gone silent fails after the delay; a large file still going up never does.
    curl_easy_setopt(s, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The transfer fails when less than 1 byte per second flows for the whole delay, for example
    // 30 s of silence with the default options.
    curl_easy_setopt(s, CURLOPT_LOW_SPEED_TIME, secondes);

    // On port 465 TLS is already on. Otherwise CURLUSESSL_ALL makes a missing STARTTLS a failure,
    // while CURLUSESSL_TRY goes on in clear.
    if (!serveur.tlsImplicite)
        curl_easy_setopt(s, CURLOPT_USE_SSL,
            TlsExige(serveur, compte) ? static_cast<long>(CURLUSESSL_ALL)
                                      : static_cast<long>(CURLUSESSL_TRY));
    if (!options.fichierAutorites.empty())
        curl_easy_setopt(s, CURLOPT_CAINFO, options.fichierAutorites.c_str());
    if (!compte.utilisateur.empty()) {
        curl_easy_setopt(s, CURLOPT_USERNAME, compte.utilisateur.c_str());
        curl_easy_setopt(s, CURLOPT_PASSWORD, compte.motDePasse.c_str());
    }

    const std::string enveloppe = "<" + std::string(expediteur) + ">";
    curl_easy_setopt(s, CURLOPT_MAIL_FROM, enveloppe.c_str());
    std::unique_ptr<curl_slist, LibereListe> liste;
    for (const std::string& destinataire : destinataires) {
        curl_slist* suite = curl_slist_append(liste.get(), ("<" + destinataire + ">").c_str());
        if (!suite) return { false, "out of memory" };
        // curl_slist_append returns the list's head, which may be the pointer liste already holds,
        // so releasing first keeps reset from freeing the list just extended. When an append
        // fails, liste still owns the old list and frees it on return.
        liste.release();
        liste.reset(suite);
    }
    curl_easy_setopt(s, CURLOPT_MAIL_RCPT, liste.get());

    Lecture lecture { message };
    curl_easy_setopt(s, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s, CURLOPT_READFUNCTION, LitMessage);
    curl_easy_setopt(s, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(s, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));

    std::string derniereReponse;
    curl_easy_setopt(s, CURLOPT_DEBUGFUNCTION, NoteReponse);
    curl_easy_setopt(s, CURLOPT_DEBUGDATA, &derniereReponse);
    // VERBOSE is needed for libcurl to call the debug function at all.
    curl_easy_setopt(s, CURLOPT_VERBOSE, 1L);
    char erreur[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(s, CURLOPT_ERRORBUFFER, erreur);

    const CURLcode code = curl_easy_perform(s);
    if (code == CURLE_OK) return { true, {} };
    std::string detail = url + ": " + (*erreur ? erreur : curl_easy_strerror(code));
    if (!derniereReponse.empty()) detail += " (server: " + derniereReponse + ")";
    return { false, detail };
}

} // namespace plio
