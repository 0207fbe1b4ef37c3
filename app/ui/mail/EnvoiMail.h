// The sending window: a " Patience..." notice over a picture while the file goes to the SMTP
// server on a thread of its own, so that the window keeps being drawn.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "mail/ClientSmtp.h"

#include <functional>
#include <optional>

class QLabel;

namespace plio {

class TForm6 final : public Fenetre, public EnvoiDeCourriel {
public:
    explicit TForm6(Contexte& contexte);

    void FaitLangue() override;
    bool EnvoieCourriel(const TCourriel& courriel) override;

    // True from the start of a sending until the window has closed after it.
    bool EnCours() const { return enCours; }

    QLabel* Image1;
    TNLabel* Label1;

protected:
    // The window stays until the sending ends: closing it could not stop the server's exchange.
    void closeEvent(QCloseEvent* evenement) override;

private:
    void EnvoieMail(const TCourriel& courriel);
    void Termine();

    bool enCours = false;
    std::function<void()> finAttente; // ends the wait for the answer, when one is under way
    std::optional<IssueEnvoi> issue;
};

} // namespace plio
