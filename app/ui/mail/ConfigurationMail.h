// The sender configuration window: the four sender settings, with a list of common providers'
// SMTP servers.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace plio {

class TForm14 final : public Fenetre, public ConfigurationCourriel {
public:
    explicit TForm14(Contexte& contexte);

    void FaitLangue() override;
    // Reads the four settings files into the fields and shows the window modally.
    void ModifieConfiguration() override;

    // The provider list's selection: copied into the SMTP field.
    void EcritEdit(int index);
    void SpeedButton1Click(); // validate: write the four files and close
    void SpeedButton2Click(); // cancel

    TNLabel* Titre;
    std::array<QLabel*, 4> Legendes {};
    QLineEdit* Edit1; // sender's address
    QLineEdit* Edit2; // password
    QLineEdit* Edit3; // SMTP server
    QLineEdit* Edit4; // user name
    QComboBox* ComboBox1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
};

} // namespace plio
