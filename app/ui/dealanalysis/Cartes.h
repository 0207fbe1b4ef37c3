// The cards of the deal analysis window: a card picture that answers a click, a hand drawn in
// four rows (spades on top), and the table in the centre with the cards of the trick.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plio {

// A card picture; its tag is suit * 100 + rank, its picture the file "<tag>.png" of the card
// folder, or "V<tag>.png" when highlighted.
class ImageCarte final : public QLabel {
public:
    ImageCarte(int tag, const QString& dossierCartes, bool surlignee, int hauteur, QWidget* parent);
    int Tag() const { return tag; }
    bool Surlignee() const { return surlignee; }
    std::function<void(int tag)> clic;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    int tag;
    bool surlignee;
};

class PanneauMain final : public QFrame {
public:
    PanneauMain(int siege, QWidget* parent);
    int Siege() const { return siege; }

    // Redraws the hand: one row per suit, spades on top and clubs at the bottom, the cards from
    // the ace down, spread evenly over the panel's width.
    void AfficheMain(const std::array<std::uint16_t, 5>& main, const QString& dossierCartes,
        const std::vector<std::pair<int, int>>& surlignees, int hauteurCarte, const QString& bulle);
    void Vide();
    void Colore(const QColor& couleur);
    std::vector<ImageCarte*> Cartes() const;

    // A click on a card of the hand: (seat, tag).
    std::function<void(int siege, int tag)> clicCarte;

private:
    int siege;
};

// The table: the cards of the trick in progress in front of their players.
class TapisDeJeu final : public QFrame {
public:
    explicit TapisDeJeu(QWidget* parent);
    void Vide();
    void PoseCarte(
        int siege, int tag, const QString& dossierCartes, int hauteurCarte, const QString& bulle);
    void RetireCarte(int siege);
    ImageCarte* Carte(int siege) const { return cartes[siege]; }

    // A click on a card of the table: its tag.
    std::function<void(int tag)> clicCarte;

private:
    std::array<ImageCarte*, 5> cartes {};
};

} // namespace plio
