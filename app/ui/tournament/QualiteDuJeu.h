// The quality of play window: six grids (bidding, declarer play, defence, leads, opportunity,
// chance), each listing the pairs from best to worst with their figure on every deal; the rows
// of one pair can be highlighted.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

#include <array>

class QLabel;
class QToolButton;

namespace plio {

class TableauFige;

class TForm19 final : public Fenetre, public QualitesDuJeu {
public:
    explicit TForm19(Contexte& contexte);

    void FaitLangue() override;
    void Reinitialise() override;
    // Closes the window: the window that opened it is under it.
    void Retour() override;

    void AfficheQualites(int paireSelectionnee) override;
    // Fills the grids from the competition as it is now.
    void Remplit();

    int PaireSelectionnee() const { return paireSelectionnee; }
    // Grid i (0..5) and its title; a team match has no chance grid (hidden).
    TableauFige* Grille(int i) const { return grilles.at(static_cast<std::size_t>(i)); }
    QLabel* TitreGrille(int i) const { return titres.at(static_cast<std::size_t>(i)); }

    QToolButton* SpeedButton1; // "RETOUR"

private:
    // Grid i and its title in their place: three a row, two rows; the grid as high as the block.
    void PlaceBloc(std::size_t i);

    int paireSelectionnee = 0;
    std::array<TableauFige*, 6> grilles {};
    std::array<QLabel*, 6> titres {};
    std::array<QLabel*, 6> explications {}; // one line under each grid
};

} // namespace plio
