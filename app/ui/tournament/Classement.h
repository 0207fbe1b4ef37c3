// The ranking window: every pair of the analysed competition from best to worst average, with
// its averages as declarer and in defence, the percentages its play conceded, its luck and the
// score it would have had without either. A team match ranks its teams by the IMPs won.
#pragma once

#include "app/ui/shell/Fenetre.h"

class QTableWidget;
class QToolButton;

namespace plio {

class TNLabel;

class TForm17 final : public Fenetre {
public:
    explicit TForm17(Contexte& contexte);

    void FaitLangue() override;
    void Reinitialise() override;
    // Closes the window: the analysis window is under it.
    void Retour() override;

    // Fills the grid from the competition as it is now; an empty grid when it has no ranking.
    void AfficheClassement();
    // "Qualité du jeu": the quality window, no pair singled out.
    void SpeedButton1Click();

    TNLabel* Titre;
    QTableWidget* StringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2; // "RETOUR"

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void DimensionneColonnes();
};

} // namespace plio
