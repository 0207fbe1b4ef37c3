// The pair and team names window: each pair's or team's number and its two players, each typed
// in a woman's or a man's column. A cell is stored as soon as it is left.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "entry/NomsJoueurs.h"

#include <optional>

class QLabel;

namespace plio {

class GrilleSaisie;

class Tform16 final : public Fenetre, public NomsDesJoueurs {
public:
    explicit Tform16(Contexte& contexte);

    void FaitLangue() override;
    // Empty rows for the competition's pairs (after its creation): Initialise.
    void Reinitialise() override;
    // Closing the window is cancelling it.
    void Retour() override { SpeedButton1Click(); }

    // The names the pair list holds, shown modally ("Compléter [joueurs]").
    void Complete() override;

    // A cell left: checked and stored at once; where the cursor goes instead.
    std::optional<Cellule> ControleSuivant(Cellule cellule);
    void SpeedButton3Click(); // validate
    void SpeedButton1Click(); // cancel
    void SpeedButton2Click(); // save and continue later

    const GrilleNoms& Grille() const { return grille; }

    GrilleSaisie* StringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;

private:
    // The window sized to the rows, the grid shown from the names grid.
    void Dimensionne();
    void AfficheGrille();

    GrilleNoms grille;
    QLabel* consigne;
};

} // namespace plio
