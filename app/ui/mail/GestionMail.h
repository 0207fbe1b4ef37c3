// The mail management window: the file to send, the recipients, the sender settings, and the
// send command. The choices stay for the whole run.
#pragma once

#include "app/ui/shell/Fenetre.h"
#include "mail/Courriel.h"

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace plio {

class TForm13 final : public Fenetre {
public:
    explicit TForm13(Contexte& contexte);

    void FaitLangue() override;

    void SpeedButton1Click(); // choose the file
    void SpeedButton2Click(); // choose the recipients' list
    void SpeedButton3Click(); // sender settings
    void SpeedButton5Click(); // send
    void SpeedButton6Click(); // create a list

    const TCourriel& Courriel() const { return courriel; }

    TNLabel* Titre;
    QLineEdit* Edit1; // the chosen file
    QPlainTextEdit* Memo1; // the recipients
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;

private:
    // What sending still needs (a file, recipients), nothing when it can go.
    const Legende* CeQuiManque() const;
    void MetAJourEnvoi();

    TCourriel courriel; // only FichierJoint and Destinataires: the settings are read when sending
};

} // namespace plio
