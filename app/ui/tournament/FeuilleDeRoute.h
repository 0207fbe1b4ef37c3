// The route sheet window: the boards one pair played, in order, with the par, the contract, the
// scores and its percentage, the opponents of each run of boards and the run's mean; under them
// the pair's quality-of-play figures and ranks.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

class QLabel;
class QTableWidget;
class QToolButton;

namespace plio {

class TNLabel;

class TForm18 final : public Fenetre, public FeuillesDeRoute {
public:
    explicit TForm18(Contexte& contexte);

    void FaitLangue() override;
    void Reinitialise() override;
    // Closes the window: the analysis window is under it.
    void Retour() override;

    void AfficheFeuilleDeRoute(int numeroPaire) override;
    // Builds the sheet of the pair from the competition as it is now.
    void FaitFeuilleDeRoute(int numeroPaire);
    // "QUALITÉ DU JEU": the quality window with this pair's rows highlighted.
    void SpeedButton1Click();

    int NumeroPaire() const { return numeroPaire; }

    TNLabel* Titre;
    QTableWidget* StringGrid1; // the boards
    QTableWidget* StringGrid2; // the summary
    QLabel* Explication1; // one line under each table saying what its figures are
    QLabel* Explication2;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2; // "RETOUR"

private:
    void InitialiseFiche();

    int numeroPaire = 0;
};

} // namespace plio
