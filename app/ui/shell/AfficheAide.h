// The help window: it holds the command that opens the help document, which the help buttons
// of the other windows pass their clicks on to, and shows the guide's text itself where no
// application can show the document.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

class QTextBrowser;
class QToolButton;

namespace plio {

class TForm15 final : public Fenetre, public Aide {
public:
    explicit TForm15(Contexte& contexte);

    void FaitLangue() override;
    // Opens the help document with the platform's document opener, without waiting for it;
    // when no application can show it, says so, names the file and offers the guide's text in
    // this window.
    void Button2Click();
    void OuvreAide() override { Button2Click(); }
    // Back to the window the help was asked from.
    void Retour() override { hide(); }

    QTextBrowser* Texte1; // the guide, in the interface language
    QToolButton* SpeedButton1; // return
};

} // namespace plio
