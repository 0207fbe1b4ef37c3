/*
 * Builds the card pictures of the deal analysis window and lays them out: a hand panel draws its
 * cards in four overlapping suit rows, and the table sets one card in front of each seat. Each
 * card passes its clicks up through its own handler. A hand panel adds its seat before calling
 * clicCarte, while the table passes just the tag. Cards are never deleted on the spot: Enleve
 * hides them, cuts their handler and frees them later, so a card can be removed from inside its
 * own click.
 */
#include "app/ui/dealanalysis/Cartes.h"

#include "model/VariablesGlobales.h"

#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

namespace plio {

ImageCarte::ImageCarte(int t, const QString& dossierCartes, bool s, int hauteur, QWidget* parent)
    : QLabel(parent)
    , tag(t)
    , surlignee(s)
{
    // The name is added straight onto the folder, so dossierCartes must end with its separator;
    // tag 412 highlighted gives "V412.png", and plain gives "412.png".
    const QString nom = (surlignee ? QStringLiteral("V") : QString()) + QString::number(tag)
        + QStringLiteral(".png");
    QPixmap image(dossierCartes + nom);
    // Only a picture that loaded is scaled; a missing file leaves a null pixmap.
    if (!image.isNull()) image = image.scaledToHeight(hauteur, Qt::SmoothTransformation);
    setPixmap(image);
    // With no picture the label still takes a card's size, 7/10 of the height wide (height 100
    // gives 70 x 100), so the layout keeps its spacing.
    resize(image.isNull() ? QSize(hauteur * 7 / 10, hauteur) : image.size());
    setObjectName(nom);
}

void ImageCarte::mousePressEvent(QMouseEvent* evenement)
{
    // Only a left press counts, and only while a handler is set; Enleve clears it, so a card on
    // its way out ignores later presses.
    if (evenement->button() == Qt::LeftButton && clic) clic(tag);
}

PanneauMain::PanneauMain(int s, QWidget* parent)
    : QFrame(parent)
    , siege(s)
{
    setObjectName(QStringLiteral("Panel%1").arg(s));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
}

namespace {

// The card may be the one whose click is being handled: it goes once the click is over.
void Enleve(ImageCarte* carte)
{
    // A null card is accepted, so an empty place on the table can be passed as it is.
    if (!carte) return;
    carte->hide();
    carte->clic = nullptr;
    // Leaving the parent takes the card out of Cartes() and findChildren at once, while
    // deleteLater keeps the object alive until control is back in the event loop.
    carte->setParent(nullptr);
    carte->deleteLater();
}

} // namespace

void PanneauMain::Vide()
{
    // Cartes() returns a copy, so the panel's children can be detached while it is walked.
    for (ImageCarte* carte : Cartes())
        Enleve(carte);
}

void PanneauMain::Colore(const QColor& couleur)
{
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleur);
    setPalette(fond);
}

std::vector<ImageCarte*> PanneauMain::Cartes() const
{
    const auto enfants = findChildren<ImageCarte*>(Qt::FindDirectChildrenOnly);
    return { enfants.begin(), enfants.end() };
}

void PanneauMain::AfficheMain(const std::array<std::uint16_t, 5>& main,
    const QString& dossierCartes, const std::vector<std::pair<int, int>>& surlignees,
    int hauteurCarte, const QString& bulle)
{
    Vide();
    const int marge = 4;
    // Four overlapping rows: each shows its cards' index, the last one the whole card.
    const int ligne = std::max(1, (height() - 2 * marge - hauteurCarte) / 3);
    const int largeurCarte = hauteurCarte * 7 / 10;
    // Suit 4 goes in the top row (4 - couleur = 0) and suit 1 in the bottom one.
    for (int couleur = 4; couleur >= 1; --couleur) {
        std::vector<int> rangs;
        // Ranks run from 12 down to 0, so the highest card comes first in the row.
        for (int rang = 12; rang >= 0; --rang)
            if (main[couleur] & MasqueRang[rang]) rangs.push_back(rang);
        const int n = static_cast<int>(rangs.size());
        const int place = width() - 2 * marge - largeurCarte;
        // The step between cards is capped at 7/10 of a card's width. With width 300 and card 56
        // there are 236 pixels to share: 13 cards give 236 / 12 = 19, and 3 cards give min(39,
        // 118) = 39. A single card needs no step.
        const int pas = n > 1 ? std::min(largeurCarte * 7 / 10, place / (n - 1)) : 0;
        for (int i = 0; i < n; ++i) {
            const int tag = couleur * 100 + rangs[static_cast<std::size_t>(i)];
            // A card is highlighted when its (suit, rank) pair is in surlignees.
            const bool vue = std::find(surlignees.begin(), surlignees.end(),
                                 std::pair { couleur, rangs[static_cast<std::size_t>(i)] })
                != surlignees.end();
            auto* carte = new ImageCarte(tag, dossierCartes, vue, hauteurCarte, this);
            carte->move(marge + i * pas, marge + (4 - couleur) * ligne);
            carte->setToolTip(bulle);
            // The panel adds its own seat, and clicCarte is read at click time, so the handler can
            // be set after the cards are drawn.
            carte->clic = [this](int t) {
                if (clicCarte) clicCarte(siege, t);
            };
            carte->show();
        }
    }
}

TapisDeJeu::TapisDeJeu(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel5"));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0x0B, 0x5D, 0x32));
    setPalette(fond);
    setFrameShape(QFrame::StyledPanel);
}

void TapisDeJeu::Vide()
{
    for (int siege = 1; siege <= 4; ++siege)
        RetireCarte(siege);
}

void TapisDeJeu::RetireCarte(int siege)
{
    Enleve(cartes[siege]);
    cartes[siege] = nullptr;
}

void TapisDeJeu::PoseCarte(
    int siege, int tag, const QString& dossierCartes, int hauteurCarte, const QString& bulle)
{
    // A seat holds one card: the previous one goes first.
    RetireCarte(siege);
    auto* carte = new ImageCarte(tag, dossierCartes, false, hauteurCarte, this);
    const int l = carte->width();
    const int h = carte->height();
    const int cx = (width() - l) / 2;
    const int cy = (height() - h) / 2;
    // Each card in front of its player: South at the bottom, West on the left ...
    const QPoint places[5]
        = { {}, { cx, height() - h - 4 }, { 6, cy }, { cx, 4 }, { width() - l - 6, cy } };
    carte->move(places[siege]);
    carte->setToolTip(bulle);
    carte->clic = [this](int t) {
        if (clicCarte) clicCarte(t);
    };
    carte->show();
    // Kept so that RetireCarte and Vide can find the card again.
    cartes[siege] = carte;
}

} // namespace plio
