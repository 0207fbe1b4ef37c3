// The "current deal" window: the board legend, the five commands that move among the boards,
// and the keyboard box where the hands are typed suit by suit. It stays above the deal window.
#pragma once

#include "app/ui/shell/Fenetre.h"
#include "entry/SaisieDonne.h"

class QLabel;
class QLineEdit;

namespace plio {

class TForm3 final : public Fenetre {
public:
    explicit TForm3(Contexte& contexte);

    void FaitLangue() override;
    void Reinitialise() override;
    // Leaving the window is leaving the entry.
    void Retour() override;

    void PremiereDonne();
    void DonnePrecedente();
    void DonneParticuliere();
    void DonneSuivante();
    void DerniereDonne();

    // The prompt of the entry position, the field emptied and given the focus.
    void AfficheLaBoiteDeSaisie();
    // Entry position back to North's spades.
    void InitialiseLaBoiteDeSaisie();
    // A key in the entry field; true when it was dealt with here.
    bool SortieEdit(int touche, const QString& texte);

    void SpeedButton1click(); // first step: North, spades
    void SpeedButton4Click(); // one step back
    void SpeedButton12Click(); // one step forward
    void SpeedButton2Click(); // last step: West, clubs
    void SpeedButton10Click(); // "Initialiser": every card back in the pool
    void SpeedButton11Click(); // "Valider": the deal validated

    PositionSaisie Position() const { return position; }

    QToolButton* Legende;
    QLabel* Invite;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton11;
    std::array<QToolButton*, 5> BoutonsNavigation {}; // first, previous, go to, next, last

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void EcritLegende();
    // The prompt of the entry position, the field emptied.
    void MontreInvite();

    PositionSaisie position;
};

} // namespace plio
