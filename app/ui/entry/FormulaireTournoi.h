// The competition creation window: the kind of competition, its name, place and date, the
// numbers of East-West pairs and of deals, and whether the deals are typed in or dealt at
// random. Validating it builds the empty competition in memory; the title window's creating
// sequence goes on from there.
#pragma once

#include "app/ui/shell/Fenetre.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plio {

class TForm9 final : public Fenetre {
public:
    explicit TForm9(Contexte& contexte);

    void FaitLangue() override;

    // A match is played at two tables: the pairs field follows the kind chosen.
    void VerifieMatch();
    // Validation: the competition is created, or the window stays open with the reason.
    void SpeedButton1Click();
    // Cancel: nothing is created.
    void SpeedButton2Click();

    QGroupBox* RadioGroup1; // kind of competition
    QRadioButton* BoutonPaires;
    QRadioButton* BoutonMatch;
    QGroupBox* RadioGroup2; // where the deals come from
    QRadioButton* BoutonSaisies;
    QRadioButton* BoutonAleatoires;
    QLineEdit* Edit1; // name
    QLineEdit* Edit2; // place
    QLineEdit* Edit3; // date
    QLineEdit* Edit4; // East-West pairs
    QLineEdit* Edit5; // deals
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    // Closing the window is cancelling it.
    void closeEvent(QCloseEvent* evenement) override;

private:
    QLineEdit* Champ(const char* image, int y, int largeur, QLabel*& legende);
    QRadioButton* Choix(QGroupBox* groupe, const char* image, int y);

    QLabel* titre;
    QLabel* consigne;
    std::array<QLabel*, 5> legendes {};
};

} // namespace plio
