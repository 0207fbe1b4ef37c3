// A grid typed in cell by cell, as the entry windows' grids are: typed characters go upper
// case into the current cell (the first one replaces what it held), and a cell is handed over
// to its window's rules when it is left, by Enter, Tab, an arrow, the mouse or the focus going
// elsewhere. Lines are numbered from 1, as the model's lists; columns from 0.
#pragma once

#include "entry/SaisieFeuille.h"

#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>

namespace plio {

class GrilleSaisie final : public QTableWidget {
public:
    GrilleSaisie(QWidget* parent, int colonnes);

    // Columns 0 .. colonnesSaisies - 1 can be typed in.
    int colonnesSaisies = 0;
    // The cell's text changed by typing.
    std::function<void(Cellule cellule, const std::string& texte)> tape;
    // The cell is left: the window checks and stores it, and may send the cursor elsewhere
    // (a refused cell, the next line) rather than where the key goes.
    std::function<std::optional<Cellule>(Cellule cellule, Touche touche)> quitte;

    int Lignes() const { return rowCount(); }
    QString Texte(int ligne, int colonne) const;
    void Ecrit(int ligne, int colonne, const QString& texte);
    Cellule Curseur() const;
    void PlaceCurseur(Cellule cellule);
    // Hands the cell being typed to the window, as if it were left (before a command).
    void TermineCellule();

protected:
    // Tab leaves the cell rather than the grid.
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    void Tape(const QString& texte, bool remplace);
    void Quitte(Touche touche);
    void Deplace(Touche touche);

    bool enCours = false; // typed in since the cursor came
    bool deplacement = false; // the cursor is moved by the grid itself
};

} // namespace plio
