/*
 * Moves a card index between card pictures and table places by Qt drag and drop. A PieceCarte
 * starts a move drag on a left press and packs its index as text under FormatCarte. Each
 * ZoneCartes reads that index back with CarteTransportee and asks its accepte callback on enter,
 * move and drop. It then hands an accepted drop to depose through the event loop. An unset accepte
 * refuses every card, and an unset depose makes a drop do nothing.
 */
#include "app/ui/entry/TapisDeCartes.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace plio {

int CarteTransportee(const QDropEvent* evenement)
{
    const QMimeData* donnees = evenement->mimeData();
    if (!donnees || !donnees->hasFormat(QString::fromLatin1(FormatCarte))) return -1;
    bool lu = false;
    const int carte = donnees->data(QString::fromLatin1(FormatCarte)).toInt(&lu);
    // Parsing "17" gives 17, while "52" or "abc" gives -1.
    return lu && carte >= 0 && carte < 52 ? carte : -1;
}

ZoneCartes::ZoneCartes(QWidget* parent, int p)
    : TNLabel(parent)
    , place(p)
{
    setAcceptDrops(true);
}

bool ZoneCartes::Accepte(const QDropEvent* evenement) const
{
    const int carte = CarteTransportee(evenement);
    // A zone whose accepte was never set refuses every card.
    return carte >= 0 && accepte && accepte(carte);
}

void ZoneCartes::dragEnterEvent(QDragEnterEvent* evenement)
{
    if (Accepte(evenement))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void ZoneCartes::dragMoveEvent(QDragMoveEvent* evenement)
{
    if (Accepte(evenement))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void ZoneCartes::dropEvent(QDropEvent* evenement)
{
    if (!Accepte(evenement)) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
    // The drop may complete and validate the deal, which shows a modal notice: that waits until
    // the drag has ended.
    const int carte = CarteTransportee(evenement);
    QMetaObject::invokeMethod(
        this,
        [this, carte] {
            if (depose) depose(carte);
        },
        Qt::QueuedConnection);
}

PieceCarte::PieceCarte(QWidget* parent, int c)
    : QLabel(parent)
    , carte(c)
{
    setCursor(Qt::OpenHandCursor);
}

void PieceCarte::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton) return;
    auto* donnees = new QMimeData;
    donnees->setData(QString::fromLatin1(FormatCarte), QByteArray::number(carte));
    auto* glisse = new QDrag(this);
    glisse->setMimeData(donnees);
    // The hot spot keeps the grabbed point of the picture under the cursor. For example, a press
    // at (10,30) in the card shows the dragged picture offset by that amount.
    glisse->setPixmap(pixmap());
    glisse->setHotSpot(evenement->position().toPoint());
    glisse->exec(Qt::MoveAction);
}

} // namespace plio
