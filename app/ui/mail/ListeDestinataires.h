// The recipient list editor: one address a line and the list's file name.
#pragma once

#include "app/ui/shell/Fenetre.h"

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace plio {

class TForm20 final : public Fenetre {
public:
    explicit TForm20(Contexte& contexte);

    void FaitLangue() override;
    // Each time the editor is shown: no address, and the name ".txt" to be completed.
    void Reinitialise() override;

    void SpeedButton1Click(); // cancel
    void SpeedButton2Click(); // save the list

    TNLabel* TitreAdresses;
    TNLabel* TitreNom;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
};

} // namespace plio
