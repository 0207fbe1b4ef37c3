// The result sheet window: what every table did on the current board, typed line by line and
// checked cell by cell, scored as soon as a line is complete, and validated whole with its
// percentages or IMPs; with the five commands that move among the boards. It stays above the
// deal window.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "entry/SaisieFeuille.h"

#include <array>
#include <optional>

class QLabel;
class QTableWidget;

namespace plio {

class GrilleSaisie;

class TForm4 final : public Fenetre, public CommandesFeuille {
public:
    explicit TForm4(Contexte& contexte);

    void FaitLangue() override;
    // The grids emptied, the match's grid hidden.
    void Reinitialise() override;
    // Leaving the window is leaving the entry.
    void Retour() override;

    // The grid's rows and the window's height for the current board.
    void FormateForm4();
    // A cell left by a key: checked, stored, its line scored; where the cursor goes instead.
    std::optional<Cellule> ControleSuivant(Cellule cellule, Touche touche);
    void SpeedButton3Click(); // validate the sheet
    void SpeedButton4Click(); // clear the sheet
    void SpeedButton7Click(); // first board
    void SpeedButton8Click(); // previous board
    void SpeedButton9Click(); // next board
    void SpeedButton10Click(); // last board
    void SpeedButton11Click(); // go to a board
    // Shows the board at that position in every entry window, ending with its state.
    void AfficheDonneCourante(int indice);
    void EcrireLegendeDonne();

    // CommandesFeuille
    void Navigue(CommandeNavigation commande) override;
    void DonneParticuliere() override { SpeedButton11Click(); }
    void NumeroDeLaDonne() override;
    void SpeedButton5Click(int tag) override;
    void VerifiePointsApresChangementDeVulnerabilite() override;

    const GrilleFeuille& Grille() const { return grille; }

    GrilleSaisie* StringGrid1;
    QTableWidget* StringGrid2; // the match's IMPs
    QToolButton* Legende;
    QLabel* LigneEtat; // why the last cell was refused
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    std::array<QToolButton*, 5> BoutonsNavigation {}; // first, previous, go to, next, last

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // The widgets show the grid's cells.
    void AfficheGrille();
    void Montre(const Reaction& reaction);

    GrilleFeuille grille;
};

} // namespace plio
