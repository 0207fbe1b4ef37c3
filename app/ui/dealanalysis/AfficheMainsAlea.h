// The random deals window: every deal of the last estimation's sample, one line each, in a
// fixed-pitch memo.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

class QPlainTextEdit;
class QToolButton;

namespace plio {

class TForm12 final : public Fenetre, public ListeDonnesAleatoires {
public:
    explicit TForm12(Contexte& contexte);

    void FaitLangue() override;
    void MontreEchantillon(const std::vector<std::string>& lignes) override;
    void Button2Click();
    // The return button and the window's close button: back to the deal analysis window.
    void Retour() override { Button2Click(); }

    QPlainTextEdit* Memo1;
    QToolButton* Button2;
};

} // namespace plio
