/*
 * Holds a sample and its contract level, and asks the core for bars sized to the widget. The
 * layout is redone on each new sample and on each resize, and paintEvent only draws what the last
 * layout gave.
 */
#include "app/ui/dealanalysis/ZoneHistogramme.h"

#include <QPainter>

namespace plio {

ZoneHistogramme::ZoneHistogramme(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
}

void ZoneHistogramme::Montre(const std::vector<tDonneAlea>& e, int n)
{
    echantillon = e;
    niveau = n;
    Dispose();
    update();
}

void ZoneHistogramme::Efface()
{
    echantillon.clear();
    histogramme = {};
    update();
}

void ZoneHistogramme::Dispose()
{
    // With fewer than two deals no bars are laid out, and the area stays blank.
    histogramme = echantillon.size() > 1
        ? DessineHistogramme(echantillon, niveau, width(), height())
        : Histogramme {};
}

// The bars are laid out in pixels, so a new size needs a new layout.
void ZoneHistogramme::resizeEvent(QResizeEvent*)
{
    Dispose();
}

void ZoneHistogramme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (histogramme.Barres.empty()) return;
    // The axis runs along the bottom of the first bar, which all bars share as their base.
    const int base = histogramme.Barres.front().Bas;
    p.setPen(Qt::black);
    p.drawLine(0, base, width(), base);
    QFont police = font();
    // The label font follows the height, with at least 9 pixels: height 240 gives 20.
    police.setPixelSize(std::max(9, height() / 12));
    p.setFont(police);
    for (const BarreHistogramme& b : histogramme.Barres) {
        const QColor couleur(static_cast<QRgb>(b.Couleur));
        p.fillRect(QRect(b.Gauche, b.Haut, b.Largeur, b.Bas - b.Haut), couleur);
        p.setPen(Qt::black);
        p.drawRect(QRect(b.Gauche, b.Haut, b.Largeur, b.Bas - b.Haut));
        // The tricks under the bar, the count above it.
        p.drawText(QRect(b.Gauche, b.Bas + 2, b.Largeur, height() - b.Bas - 2),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(b.Plis));
        // An empty bar shows its tricks but no count.
        if (b.Nombre > 0)
            p.drawText(QRect(b.Gauche, 0, b.Largeur, b.Haut - 1),
                Qt::AlignHCenter | Qt::AlignBottom, QString::number(b.Nombre));
    }
}

} // namespace plio
