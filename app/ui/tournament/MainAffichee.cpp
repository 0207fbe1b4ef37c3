/*
 * Shows one seat's hand as a white widget holding one white label per card, one line per suit with
 * spades on top, and lets callers colour chosen cards. Montre rebuilds the labels from the board's
 * card table and records the longest suit over all four hands, so every hand of one deal is sized
 * against the same length. PlaceCartes lays the labels out again on each resize. The labels are
 * child widgets; Vide deletes them before every rebuild. lignes keeps them per suit in decreasing
 * rank index, which is the order that Ligne and CarteMontree read.
 */
#include "app/ui/tournament/MainAffichee.h"

#include "model/Notation.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace plio {

namespace {

// The Window role shows only because every card label has autoFillBackground set.
void Peint(QLabel& etiquette, const QColor& couleur)
{
    QPalette fond = etiquette.palette();
    fond.setColor(QPalette::Window, couleur);
    etiquette.setPalette(fond);
}

} // namespace

MainAffichee::MainAffichee(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
}

void MainAffichee::Vide()
{
    // The labels are deleted before the lines are cleared, so lignes never keeps a pointer to a
    // deleted label.
    for (auto& ligne : lignes) {
        for (const CarteAffichee& carte : ligne)
            delete carte.etiquette;
        ligne.clear();
    }
}

void MainAffichee::Montre(const board& donne, int siege, std::string_view langue)
{
    Vide();
    // A seat outside 1..4 leaves the widget empty, and longueMax keeps its previous value.
    if (siege < 1 || siege > 4) return;
    // Starting at 1 keeps the division in PlaceCartes off zero, even when the deal holds no cards.
    longueMax = 1;
    for (int joueur = 1; joueur <= 4; ++joueur)
        for (int couleur = 1; couleur <= 4; ++couleur) {
            const auto& rangs
                = donne.Cartes[static_cast<std::size_t>(joueur)][static_cast<std::size_t>(couleur)];
            longueMax = std::max<int>(
                longueMax, static_cast<int>(std::count(rangs.begin(), rangs.end(), true)));
        }
    const auto& cartes = donne.Cartes[static_cast<std::size_t>(siege)];
    for (int couleur = 1; couleur <= 4; ++couleur)
        for (int rang = 12; rang >= 0; --rang) {
            if (!cartes[static_cast<std::size_t>(couleur)][static_cast<std::size_t>(rang)])
                continue;
            auto* etiquette = new QLabel(QString::fromStdString(LettreRang(rang, langue)), this);
            etiquette->setAlignment(Qt::AlignCenter);
            etiquette->setAutoFillBackground(true);
            Peint(*etiquette, Qt::white);
            // The labels are created after the widget may already be visible, so each one must be
            // shown explicitly.
            etiquette->show();
            lignes[static_cast<std::size_t>(couleur)].push_back({ rang, etiquette });
        }
    PlaceCartes();
}

void MainAffichee::Colore(const std::vector<Carte>& cartes, const QColor& couleur)
{
    for (const Carte& carte : cartes)
        if (QLabel* etiquette = CarteMontree(carte.Couleur, carte.Rang)) Peint(*etiquette, couleur);
}

QLabel* MainAffichee::CarteMontree(int couleur, int rang) const
{
    if (couleur < 1 || couleur > 4) return nullptr;
    for (const CarteAffichee& carte : lignes[static_cast<std::size_t>(couleur)])
        if (carte.rang == rang) return carte.etiquette;
    return nullptr;
}

QString MainAffichee::Ligne(int couleur) const
{
    QString texte;
    if (couleur < 1 || couleur > 4) return texte;
    for (const CarteAffichee& carte : lignes[static_cast<std::size_t>(couleur)])
        texte += carte.etiquette->text();
    return texte;
}

void MainAffichee::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The labels are placed after the base resize, when width() and height() give the new size.
    PlaceCartes();
}

void MainAffichee::PlaceCartes()
{
    const int marge = 4;
    const int hauteurLigne = height() / 4;
    // A card as wide as the widest rank letter and a little room; narrower when the deal's
    // longest suit would not fit in the line otherwise.
    const QFontMetrics mesure(font());
    int lettre = 0;
    for (const QChar rang : QStringLiteral("AKQJTRDVX23456789"))
        lettre = std::max(lettre, mesure.horizontalAdvance(rang));
    // Example: with the widest letter at 10 px, a card is 14 px. In a 200 px widget with a 13-card
    // suit, (200 − 8) / 13 = 14, so the width stays 14. At 150 px, 142 / 13 = 10 and the cards
    // narrow to 10.
    const int largeur = std::min(lettre + 4, (width() - 2 * marge) / longueMax);
    // Spades at the top: line 0 holds suit 4.
    for (int couleur = 4; couleur >= 1; --couleur) {
        // Suit 4 gets y = 0 and suit 1 gets y = 3 × hauteurLigne.
        const int y = (4 - couleur) * hauteurLigne;
        int x = marge;
        for (const CarteAffichee& carte : lignes[static_cast<std::size_t>(couleur)]) {
            carte.etiquette->setGeometry(x, y, largeur, hauteurLigne);
            x += largeur;
        }
    }
}

} // namespace plio
