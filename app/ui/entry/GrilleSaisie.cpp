/*
 * Implements the keyboard entry grid. Editing by the view is off, so Tape builds each cell's text
 * from key presses and writes it into the items; enCours marks that the current cell has been
 * typed in. A cell can be left by a key (Quitte), by the mouse (the currentCellChanged handler),
 * or by a focus loss or a command (TermineCellule). Each of these calls the window's quitte
 * callback and moves to the cell it returns; otherwise Deplace follows the key. PlaceCurseur
 * raises deplacement around its own moves so the handler ignores them.
 */
#include "app/ui/entry/GrilleSaisie.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace plio {

GrilleSaisie::GrilleSaisie(QWidget* parent, int colonnes)
    : QTableWidget(0, colonnes, parent)
{
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // avantLigne is −1 when no cell was current. The cell that was left is reported with a 1-based
    // line, and a returned target moves the cursor again, away from where the click landed.
    connect(this, &QTableWidget::currentCellChanged, this,
        [this](int, int, int avantLigne, int avantColonne) {
            // A click elsewhere leaves the cell being typed as a key does.
            if (deplacement || !enCours || avantLigne < 0) return;
            enCours = false;
            if (!quitte) return;
            if (const auto vers = quitte({ avantLigne + 1, avantColonne }, Touche::Haut))
                PlaceCurseur(*vers);
        });
}

// A cell with no item reads as empty text.
QString GrilleSaisie::Texte(int ligne, int colonne) const
{
    const QTableWidgetItem* cellule = item(ligne - 1, colonne);
    return cellule ? cellule->text() : QString();
}

// An item is created on the first write, so a cell has an item only once something has been
// written to it.
void GrilleSaisie::Ecrit(int ligne, int colonne, const QString& texte)
{
    QTableWidgetItem* cellule = item(ligne - 1, colonne);
    if (!cellule) {
        cellule = new QTableWidgetItem;
        setItem(ligne - 1, colonne, cellule);
    }
    cellule->setText(texte);
}

Cellule GrilleSaisie::Curseur() const
{
    return { currentRow() + 1, std::max(currentColumn(), 0) };
}

// enCours is cleared after every move, so the next typed character replaces the new cell's text
// instead of appending to it.
void GrilleSaisie::PlaceCurseur(Cellule cellule)
{
    deplacement = true;
    setCurrentCell(cellule.ligne - 1, cellule.colonne);
    deplacement = false;
    enCours = false;
}

// Does nothing when no cell is current or the column is past colonnesSaisies. When remplace is
// false the text is appended: for example, a cell holding "AB" with "c" typed while enCours
// becomes "ABC". Backspace and Delete pass the whole new text with remplace set.
void GrilleSaisie::Tape(const QString& texte, bool remplace)
{
    const Cellule c = Curseur();
    if (currentRow() < 0 || c.colonne >= colonnesSaisies) return;
    const QString nouveau = (remplace ? QString() : Texte(c.ligne, c.colonne)) + texte.toUpper();
    Ecrit(c.ligne, c.colonne, nouveau);
    enCours = true;
    if (tape) tape(c, nouveau.toStdString());
}

// Unlike TermineCellule, this calls quitte even when nothing was typed, so a cell crossed by a key
// is always checked.
void GrilleSaisie::Quitte(Touche touche)
{
    if (currentRow() < 0) return;
    enCours = false;
    const std::optional<Cellule> vers = quitte ? quitte(Curseur(), touche) : std::nullopt;
    if (vers)
        PlaceCurseur(*vers);
    else
        Deplace(touche);
}

void GrilleSaisie::TermineCellule()
{
    if (!enCours || currentRow() < 0) return;
    enCours = false;
    if (quitte) {
        if (const auto vers = quitte(Curseur(), Touche::Haut)) PlaceCurseur(*vers);
    }
}

// Enter and Right advance one column. At the last typed column Enter wraps to column 0 of the next
// line, while Right stays put. For example, with 5 typed columns, Enter in (2, 4) goes to (3, 0).
// No move goes past the first or the last line.
void GrilleSaisie::Deplace(Touche touche)
{
    Cellule c = Curseur();
    const int derniere = std::max(colonnesSaisies, 1) - 1;
    switch (touche) {
    case Touche::Entree:
    case Touche::Droite:
        if (c.colonne < derniere)
            ++c.colonne;
        else if (touche == Touche::Entree && c.ligne < Lignes())
            c = { c.ligne + 1, 0 };
        break;
    case Touche::Gauche:
        if (c.colonne > 0) --c.colonne;
        break;
    case Touche::Haut:
        if (c.ligne > 1) --c.ligne;
        break;
    case Touche::Bas:
        if (c.ligne < Lignes()) ++c.ligne;
        break;
    case Touche::Autre:
        break;
    }
    PlaceCurseur(c);
}

bool GrilleSaisie::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Tab and Backtab would otherwise move the focus to another widget before keyPressEvent
        // sees them.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QTableWidget::event(evenement);
}

void GrilleSaisie::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Quitte(Touche::Entree);
    case Qt::Key_Tab:
    case Qt::Key_Right:
        return Quitte(Touche::Droite);
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        return Quitte(Touche::Gauche);
    case Qt::Key_Up:
        return Quitte(Touche::Haut);
    case Qt::Key_Down:
        return Quitte(Touche::Bas);
    case Qt::Key_Backspace: {
        const Cellule c = Curseur();
        QString texte = Texte(c.ligne, c.colonne);
        texte.chop(1);
        return Tape(texte, true);
    }
    case Qt::Key_Delete:
        return Tape(QString(), true);
    default:
        break;
    }
    // A paste appends to a cell being typed and replaces the text otherwise, the same as a typed
    // character.
    if (evenement->matches(QKeySequence::Paste))
        return Tape(QApplication::clipboard()->text(), !enCours);
    const QString texte = evenement->text();
    // Printable text without Ctrl or Alt is typed into the cell; every other key goes to
    // QTableWidget.
    if (!texte.isEmpty() && texte.at(0).isPrint()
        && !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return Tape(texte, !enCours);
    QTableWidget::keyPressEvent(evenement);
}

void GrilleSaisie::focusOutEvent(QFocusEvent* evenement)
{
    // Typing left unfinished when the user turns to another control is not lost.
    if (evenement->reason() != Qt::PopupFocusReason) TermineCellule();
    // A focus loss caused by a popup keeps the cell open.
    QTableWidget::focusOutEvent(evenement);
}

} // namespace plio
