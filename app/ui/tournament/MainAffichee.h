// One hand of a deal in the tournament analysis window: four lines, spades at the top and clubs
// at the bottom, each card its rank letter on white, highest first. When the deal's longest suit
// would not fit in a line, every card is narrowed so that it does. The lead analysis colours
// single cards.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CartesEntame.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <string_view>
#include <vector>

class QLabel;

namespace plio {

class MainAffichee : public QWidget {
public:
    explicit MainAffichee(QWidget* parent);

    // The hand of the seat in the deal; every card back to white.
    void Montre(const board& donne, int siege, std::string_view langue);
    void Vide();
    void Colore(const std::vector<Carte>& cartes, const QColor& couleur);

    // The label of a card of this hand (suit 1 clubs .. 4 spades, rank 0 two .. 12 ace), or
    // nullptr when the hand does not hold it.
    QLabel* CarteMontree(int couleur, int rang) const;
    // The letters of a suit's line, as shown.
    QString Ligne(int couleur) const;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void PlaceCartes();

    struct CarteAffichee {
        int rang;
        QLabel* etiquette;
    };
    std::array<std::vector<CarteAffichee>, 5> lignes; // by suit, highest first
    int longueMax = 1; // the deal's longest suit
};

} // namespace plio
