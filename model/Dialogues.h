// The one door through which the program talks to the user: message boxes, input boxes and
// Yes/No questions. The windows supply a widget implementation; tests script the answers.
#pragma once

#include "model/Textes.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plio {

class Dialogues {
public:
    virtual ~Dialogues() = default;
    virtual void AfficheMessage(const std::string& texte) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<std::string> Saisie(
        const std::string& titre, const std::string& invite, const std::string& defaut)
        = 0;
    virtual bool Question(const std::string& texte) = 0;
    // A folder the user chooses, the chooser opened on `depart`; nullopt when the user cancels.
    virtual std::optional<std::string> ChoisitDossier(
        const std::string& titre, const std::string& depart)
    {
        return Saisie(titre, titre, depart);
    }

    // A whole number from minimum to maximum asked in an input box (the proposal brought into
    // that range); nullopt when the user cancels. An answer that is no number, or out of the
    // range, is refused (message 11, in the language of the message table) and asked again
    // rather than ending the command that asked: no box lets through a number the competition
    // cannot hold.
    virtual std::optional<int> SaisieEntier(
        const std::string& titre, const std::string& invite, int defaut, int minimum, int maximum)
    {
        defaut = std::clamp(defaut, minimum, maximum);
        for (;;) {
            const auto reponse = Saisie(titre, invite, std::to_string(defaut));
            if (!reponse) return std::nullopt;
            const auto n = EntierDe(*reponse);
            if (n && *n >= minimum && *n <= maximum) return n;
            AfficheMessage(Messages[11]);
        }
    }

    enum class Reponse { Oui, Non, Annuler };
    virtual Reponse QuestionOuiNonAnnuler(const std::string& texte)
    {
        return Question(texte) ? Reponse::Oui : Reponse::Non;
    }

    // The whole text as an integer, surrounding spaces allowed; nullopt for anything else.
    static std::optional<int> EntierDe(std::string_view texte)
    {
        while (!texte.empty() && texte.front() == ' ')
            texte.remove_prefix(1);
        while (!texte.empty() && texte.back() == ' ')
            texte.remove_suffix(1);
        int n = 0;
        const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
        if (texte.empty() || erreur != std::errc {} || fin != texte.data() + texte.size())
            return std::nullopt;
        return n;
    }
};

// Answers from a script, records every message: for tests and for batch work.
class DialoguesScriptes final : public Dialogues {
public:
    std::deque<std::optional<std::string>> saisies; // answers to input boxes, in order
    std::deque<bool> reponses; // answers to questions, in order
    std::vector<std::string> messages; // every message shown
    std::vector<std::string> invites; // every input-box prompt shown
    std::deque<std::optional<std::string>> dossiers; // answers to folder choices, in order

    void AfficheMessage(const std::string& texte) override { messages.push_back(texte); }
    std::optional<std::string> Saisie(
        const std::string& titre, const std::string& invite, const std::string& defaut) override
    {
        invites.push_back(invite);
        if (saisies.empty()) return defaut;
        auto reponse = saisies.front();
        saisies.pop_front();
        return reponse;
    }
    std::optional<std::string> ChoisitDossier(
        const std::string& titre, const std::string& depart) override
    {
        invites.push_back(titre);
        if (dossiers.empty()) return depart;
        auto reponse = dossiers.front();
        dossiers.pop_front();
        return reponse;
    }
    bool Question(const std::string& texte) override
    {
        messages.push_back(texte);
        if (reponses.empty()) return false;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

} // namespace plio
