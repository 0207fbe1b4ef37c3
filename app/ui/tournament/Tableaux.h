// The grids of the tournament windows: read-only tables filled from the core's grids (row 0 as
// the column captions, which stay in view while the rows scroll), each cell painted by the
// window's colour rule. Columns are never narrower than their texts: a grid too wide for its
// place scrolls rather than cutting a text.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CouleursGrilles.h"
#include "tournament/Grille.h"

#include <QColor>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace plio {

QColor VersCouleur(const CouleurRVB& couleur);

// A grid without row headers, selection or editing; its caption row is painted `entete`.
void PrepareTableau(QTableWidget& tableau, const QFont& police, const CouleurRVB& entete);

using CouleurCellule = std::function<CouleurRVB(int rangee, int colonne)>;
using AlignementCellule = std::function<Qt::Alignment(int rangee, int colonne)>;

// Replaces the table's content with the grid: row r of the table is row r + 1 of the grid.
void RemplitTableau(QTableWidget& tableau, const Grille& grille, const CouleurCellule& couleur,
    const AlignementCellule& alignement);

// The hint of each column's caption, in order (a caption beyond the list keeps none).
void BullesEntetes(QTableWidget& tableau, const std::vector<QString>& bulles);

// The whole names of a pair (or team) as the hint of a cell (row 1 is the table's first row),
// where its display names may be cut; nothing for a number that is no pair's.
void BulleNomsComplets(
    QTableWidget& tableau, int rangee, int colonne, const Ttournoi& tournoi, int numeroPaire);

// Each column as wide as its texts (a caption of several words may take two lines rather than
// widen its column); the room left in the table is shared among the columns by their weights.
void AjusteColonnes(QTableWidget& tableau, const std::vector<int>& poids, int marge = 16);

// The table as high as its rows, but no higher than `hauteurMax` pixels (it scrolls then).
void AjusteHauteur(QTableWidget& tableau, int hauteurMax);

// The texts of a table as a grid, captions first (a caption on two lines is read as one; a cell
// drawn partly as a picture gives the text it stands for, kept as its Qt::UserRole data): what
// the window shows.
Grille ContenuTableau(const QTableWidget& tableau);

// A grid whose first columns stay in place while the others scroll sideways, so that each row
// keeps its pair number in view.
class TableauFige : public QTableWidget {
public:
    TableauFige(int colonnesFigees, QWidget* parent);
    void Fige();

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void scrollTo(const QModelIndex& index, ScrollHint indice) override;

private:
    void PlaceFigees();

    int colonnesFigees;
    QTableView* figees;
};

} // namespace plio
