// The program's message boxes, input boxes and questions, on Qt widgets.
#pragma once

#include "model/Dialogues.h"

namespace plio {

// Qt implementation of the Dialogues interface that the windows reach through contexte.dialogues;
// each method opens a standard Qt box and waits for the user's answer.
class DialoguesQt final : public Dialogues {
public:
    void AfficheMessage(const std::string& texte) override;
    std::optional<std::string> Saisie(
        const std::string& titre, const std::string& invite, const std::string& defaut) override;
    std::optional<int> SaisieEntier(const std::string& titre, const std::string& invite, int defaut,
        int minimum, int maximum) override;
    bool Question(const std::string& texte) override;
    std::optional<std::string> ChoisitDossier(
        const std::string& titre, const std::string& depart) override;
    Reponse QuestionOuiNonAnnuler(const std::string& texte) override;
};

} // namespace plio
