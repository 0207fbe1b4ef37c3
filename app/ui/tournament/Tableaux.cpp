/*
 * Shared helpers for the tournament grids. PrepareTableau sets a table's look, RemplitTableau
 * fills it from a core Grille with colour and alignment chosen per cell, AjusteColonnes and then
 * AjusteHauteur size it, and ContenuTableau reads back what is shown. TableauFige lays a second
 * view over the same model, showing only its first n columns at the left edge. Fige must run after
 * the table is filled and sized, so that the overlay copies its font, style, column widths and row
 * heights.
 */
#include "app/ui/tournament/Tableaux.h"

#include "tournament/Classement.h"
#include "tournament/NomAffiche.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace plio {

namespace {

// Paints the caption row in the given colour and draws the grid lines light on a white background.
QString StyleEntete(const CouleurRVB& couleur)
{
    return QStringLiteral("QHeaderView::section { background-color: rgb(%1, %2, %3); "
                          "border: none; border-right: 1px solid #a8b0a8; "
                          "border-bottom: 1px solid #a8b0a8; padding: 2px 4px; }"
                          "QTableView { gridline-color: #c8cec8; background-color: white; }")
        .arg(couleur.Rouge)
        .arg(couleur.Vert)
        .arg(couleur.Bleu);
}

// The caption row plus every row, without the frame.
int HauteurRangees(const QTableWidget& tableau)
{
    int hauteur = tableau.horizontalHeader()->sizeHint().height();
    for (int r = 0; r < tableau.rowCount(); ++r)
        hauteur += tableau.rowHeight(r);
    return hauteur;
}

// The room for the columns: the table less its frame, and less a vertical scroll bar when the
// rows are higher than the table.
int LargeurUtile(const QTableWidget& tableau)
{
    const int interieur = tableau.width() - 2 * tableau.frameWidth();
    const bool defile = HauteurRangees(tableau) > tableau.height() - 2 * tableau.frameWidth();
    return interieur - (defile ? tableau.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

// A caption wider than its column's texts is broken at the space that makes its longer line the
// shortest.
QString EnteteSurDeuxLignes(const QString& texte, const QFontMetrics& mesure, int largeurCellules)
{
    // Line breaks left by an earlier pass are removed first, so a caption is measured and broken
    // again from its one-line form.
    const QString uneLigne = QString(texte).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (mesure.horizontalAdvance(uneLigne) <= largeurCellules) return uneLigne;
    QString meilleure = uneLigne;
    int plusLongue = mesure.horizontalAdvance(uneLigne);
    for (int i = uneLigne.indexOf(QLatin1Char(' ')); i > 0;
         i = uneLigne.indexOf(QLatin1Char(' '), i + 1)) {
        // Each line holds a word.
        if (uneLigne.left(i).trimmed().isEmpty() || uneLigne.mid(i + 1).trimmed().isEmpty())
            continue;
        const int longue = std::max(mesure.horizontalAdvance(uneLigne.left(i)),
            mesure.horizontalAdvance(uneLigne.mid(i + 1)));
        // Only a strictly narrower split replaces the best one, so among equal splits the earliest
        // space wins.
        if (longue < plusLongue) {
            plusLongue = longue;
            meilleure = uneLigne.left(i) + QLatin1Char('\n') + uneLigne.mid(i + 1);
        }
    }
    return meilleure;
}

} // namespace

QColor VersCouleur(const CouleurRVB& couleur)
{
    return QColor(couleur.Rouge, couleur.Vert, couleur.Bleu);
}

void PrepareTableau(QTableWidget& tableau, const QFont& police, const CouleurRVB& entete)
{
    tableau.setFont(police);
    tableau.horizontalHeader()->setFont(police);
    tableau.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau.setSelectionMode(QAbstractItemView::NoSelection);
    tableau.setFocusPolicy(Qt::NoFocus);
    tableau.verticalHeader()->hide();
    tableau.horizontalHeader()->setSectionsClickable(false);
    tableau.horizontalHeader()->setHighlightSections(false);
    // Without wrapping each cell stays on one line, which is what the width measures in
    // AjusteColonnes assume.
    tableau.setWordWrap(false);
    tableau.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableau.setStyleSheet(StyleEntete(entete));
}

void BullesEntetes(QTableWidget& tableau, const std::vector<QString>& bulles)
{
    // Stops at the shorter of the columns and the hints; a column with no header item is skipped.
    for (int c = 0; c < tableau.columnCount() && c < static_cast<int>(bulles.size()); ++c)
        if (QTableWidgetItem* entete = tableau.horizontalHeaderItem(c))
            entete->setToolTip(bulles[static_cast<std::size_t>(c)]);
}

void RemplitTableau(QTableWidget& tableau, const Grille& grille, const CouleurCellule& couleur,
    const AlignementCellule& alignement)
{
    // clearContents drops the cells but keeps the header items until the new labels replace them.
    tableau.clearContents();
    // New content is shown from its first row and column.
    tableau.horizontalScrollBar()->setValue(0);
    tableau.verticalScrollBar()->setValue(0);
    // Row 0 of the grid holds the captions, so the table has one row fewer; an empty grid gives no
    // rows and no columns.
    const int rangees = grille.empty() ? 0 : static_cast<int>(grille.size()) - 1;
    int colonnes = 0;
    for (const auto& rangee : grille)
        colonnes = std::max(colonnes, static_cast<int>(rangee.size()));
    // The width is that of the longest grid row; shorter rows are padded with empty cells further
    // down.
    tableau.setColumnCount(colonnes);
    tableau.setRowCount(rangees);
    QStringList entetes;
    if (!grille.empty())
        for (const std::string& texte : grille[0])
            entetes << QString::fromStdString(texte);
    tableau.setHorizontalHeaderLabels(entetes);
    for (int r = 0; r < rangees; ++r) {
        const auto& rangee = grille[static_cast<std::size_t>(r) + 1];
        for (int c = 0; c < colonnes; ++c) {
            const std::string texte
                = c < static_cast<int>(rangee.size()) ? rangee[static_cast<std::size_t>(c)] : "";
            auto* cellule = new QTableWidgetItem(QString::fromStdString(texte));
            // The colour and alignment rules receive grid coordinates, so the first table row is
            // asked for as row 1.
            cellule->setBackground(VersCouleur(couleur(r + 1, c)));
            cellule->setForeground(Qt::black);
            cellule->setTextAlignment(alignement(r + 1, c));
            tableau.setItem(r, c, cellule);
        }
    }
}

void BulleNomsComplets(
    QTableWidget& tableau, int rangee, int colonne, const Ttournoi& tournoi, int numeroPaire)
{
    // The row is given in grid numbering and turned into a table row. An index of 0 means the
    // number is no pair's, and then no hint is set.
    const int index = IndexDePaire(tournoi, numeroPaire);
    QTableWidgetItem* cellule = tableau.item(rangee - 1, colonne);
    if (index == 0 || !cellule) return;
    cellule->setToolTip(QString::fromStdString(
        NomsComplets(tournoi.Paires[static_cast<std::size_t>(index)], Langue)));
}

void AjusteColonnes(QTableWidget& tableau, const std::vector<int>& poids, int marge)
{
    const QFontMetrics mesureCellules(tableau.font());
    const QFontMetrics mesureEntetes(tableau.horizontalHeader()->font());
    std::vector<int> cellules;
    for (int c = 0; c < tableau.columnCount(); ++c) {
        int texte = 0;
        for (int r = 0; r < tableau.rowCount(); ++r)
            if (const QTableWidgetItem* cellule = tableau.item(r, c)) {
                // An icon adds its width plus a 6-pixel gap to the text it precedes.
                const int icone = cellule->icon().isNull() ? 0 : tableau.iconSize().width() + 6;
                texte = std::max(texte, mesureCellules.horizontalAdvance(cellule->text()) + icone);
            }
        cellules.push_back(texte);
    }
    // Captions on one line when the columns fit so, otherwise on two where that narrows them. No
    // column is narrower than the header allows.
    const int minimum = tableau.horizontalHeader()->minimumSectionSize();
    std::vector<int> largeurs;
    int reste = 0;
    // The first pass keeps every caption on one line by allowing unlimited width. Only when the
    // columns then overflow the usable width is a second pass made, which breaks any caption wider
    // than its cells. Captions are rewritten in place on each pass.
    for (const bool deuxLignes : { false, true }) {
        largeurs.clear();
        reste = LargeurUtile(tableau);
        for (int c = 0; c < tableau.columnCount(); ++c) {
            int largeur = cellules[static_cast<std::size_t>(c)];
            if (QTableWidgetItem* entete = tableau.horizontalHeaderItem(c)) {
                entete->setText(EnteteSurDeuxLignes(entete->text(), mesureEntetes,
                    deuxLignes ? largeur : std::numeric_limits<int>::max()));
                for (const QString& ligne : entete->text().split(QLatin1Char('\n')))
                    largeur = std::max(largeur, mesureEntetes.horizontalAdvance(ligne));
            }
            // The margin is added before clamping to the header's minimum section size.
            largeur = std::max(largeur + marge, minimum);
            largeurs.push_back(largeur);
            reste -= largeur;
        }
        // If even the second pass leaves reste negative, the table scrolls sideways and nothing is
        // shared out.
        if (reste >= 0) break;
    }

    // Negative weights count as zero, and columns beyond the weight list get none.
    int total = 0;
    for (std::size_t c = 0; c < largeurs.size() && c < poids.size(); ++c)
        total += std::max(poids[c], 0);
    int donne = 0;
    for (std::size_t c = 0; c < largeurs.size(); ++c) {
        const int part = c < poids.size() ? std::max(poids[c], 0) : 0;
        if (reste > 0 && total > 0) {
            // The last weighted column takes the rounding's remainder.
            const int supplement = reste * part / total;
            donne += supplement;
            largeurs[c] += supplement;
        }
        tableau.setColumnWidth(static_cast<int>(c), largeurs[c]);
    }
    // Walks back from the last column. For example, with 10 pixels left and three columns of
    // weight 1, each column gets 10 * 1 / 3 = 3, so donne is 9, and the last weighted column is
    // set 1 pixel wider than its share.
    for (std::size_t c = largeurs.size(); c-- > 0 && reste > 0 && total > 0;)
        if (c < poids.size() && poids[c] > 0) {
            tableau.setColumnWidth(static_cast<int>(c), largeurs[c] + reste - donne);
            break;
        }
}

void AjusteHauteur(QTableWidget& tableau, int hauteurMax)
{
    // Frame, caption row and rows. Columns wider than the usable width add a horizontal scroll
    // bar's height.
    int hauteur = 2 * tableau.frameWidth() + HauteurRangees(tableau);
    int largeur = 0;
    for (int c = 0; c < tableau.columnCount(); ++c)
        largeur += tableau.columnWidth(c);
    if (largeur > LargeurUtile(tableau))
        hauteur += tableau.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Only the height changes; the cap makes the rows scroll.
    tableau.resize(tableau.width(), std::min(hauteur, hauteurMax));
}

Grille ContenuTableau(const QTableWidget& tableau)
{
    // One caption row. A caption broken over two lines is joined back with a space.
    Grille grille(1);
    for (int c = 0; c < tableau.columnCount(); ++c) {
        const QTableWidgetItem* entete = tableau.horizontalHeaderItem(c);
        grille[0].push_back(entete
                ? entete->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString()
                : std::string());
    }
    for (int r = 0; r < tableau.rowCount(); ++r) {
        std::vector<std::string> rangee;
        for (int c = 0; c < tableau.columnCount(); ++c) {
            const QTableWidgetItem* cellule = tableau.item(r, c);
            if (!cellule) {
                rangee.emplace_back();
                continue;
            }
            // A cell drawn partly as a picture keeps its text in its data.
            const QVariant texte = cellule->data(Qt::UserRole);
            // The UserRole data wins when it is set; otherwise the cell's own text is read.
            rangee.push_back((texte.isValid() ? texte.toString() : cellule->text()).toStdString());
        }
        grille.push_back(std::move(rangee));
    }
    return grille;
}

TableauFige::TableauFige(int n, QWidget* parent)
    : QTableWidget(parent)
    , colonnesFigees(n)
    , figees(new QTableView(this))
{
    // Sharing the model means the overlay shows the very same items as the table.
    figees->setModel(model());
    figees->setFocusPolicy(Qt::NoFocus);
    figees->setSelectionMode(QAbstractItemView::NoSelection);
    figees->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figees->verticalHeader()->hide();
    figees->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figees->horizontalHeader()->setSectionsClickable(false);
    figees->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figees->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figees->setVerticalScrollMode(ScrollPerPixel);
    figees->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    // The scrolling viewport goes under the overlay, so the fixed columns are drawn over the cells
    // that slide beneath them.
    viewport()->stackUnder(figees);
    // Resizing a fixed column copies the widths again; resizing a column that scrolls leaves the
    // overlay as it is.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int colonne, int, int) {
        if (colonne < colonnesFigees) Fige();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
        [this](int rangee, int, int hauteur) { figees->setRowHeight(rangee, hauteur); });
    // The two vertical scroll bars drive each other; the echo stops because setting an unchanged
    // value emits nothing.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, figees->verticalScrollBar(),
        &QAbstractSlider::setValue);
    connect(figees->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
        &QAbstractSlider::setValue);
    // Both views scroll per pixel, so their vertical offsets stay equal.
    setVerticalScrollMode(ScrollPerPixel);
}

void TableauFige::Fige()
{
    figees->setFont(font());
    figees->horizontalHeader()->setFont(horizontalHeader()->font());
    // Both headers as high as the captions of all the columns need.
    figees->horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    // The table's own style sheet comes first, so the overlay's no-border rule is applied after
    // it.
    figees->setStyleSheet(styleSheet() + QStringLiteral("QTableView { border: none; }"));
    for (int c = 0; c < columnCount(); ++c) {
        figees->setColumnHidden(c, c >= colonnesFigees);
        if (c < colonnesFigees) figees->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r)
        figees->setRowHeight(r, rowHeight(r));
    // With no column beyond the fixed ones nothing moves sideways, so the overlay is hidden.
    figees->setVisible(columnCount() > colonnesFigees);
    PlaceFigees();
}

void TableauFige::resizeEvent(QResizeEvent* evenement)
{
    QTableWidget::resizeEvent(evenement);
    PlaceFigees();
}

void TableauFige::scrollTo(const QModelIndex& index, ScrollHint indice)
{
    // A cell under the fixed columns is already in view.
    if (index.column() >= colonnesFigees) QTableWidget::scrollTo(index, indice);
}

void TableauFige::PlaceFigees()
{
    int largeur = 0;
    for (int c = 0; c < std::min(colonnesFigees, columnCount()); ++c)
        largeur += columnWidth(c);
    // Placed inside the frame at the top left, as wide as the fixed columns and as tall as the
    // caption row plus the viewport.
    figees->setGeometry(
        frameWidth(), frameWidth(), largeur, viewport()->height() + horizontalHeader()->height());
}

} // namespace plio
