// The card table of the deal window: the five places (four hands and the pool) that accept a
// dragged card, and the card pictures that can be dragged from one place to another.
#pragma once

#include "app/ui/shell/NLabel.h"

#include <QLabel>
#include <functional>

namespace plio {

// The drag format of a card: its index 0..51, as text.
inline constexpr const char* FormatCarte = "application/x-plioscope-carte";

// A place of the card table (1..4 the hands, 5 the pool). The cards shown there are its
// children, so that a card dropped on another card lands in the place below it.
class ZoneCartes final : public TNLabel {
public:
    ZoneCartes(QWidget* parent, int place);

    int Place() const { return place; }
    // Whether a card may be dropped here now, and what dropping it does.
    std::function<bool(int carte)> accepte;
    std::function<void(int carte)> depose;

protected:
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dragMoveEvent(QDragMoveEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    bool Accepte(const QDropEvent* evenement) const;

    int place;
};

// One card's picture, dragged with the mouse.
class PieceCarte final : public QLabel {
public:
    PieceCarte(QWidget* parent, int carte);

    int Carte() const { return carte; }

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    int carte;
};

// The card index a drag carries; -1 when it carries no card.
int CarteTransportee(const QDropEvent* evenement);

} // namespace plio
