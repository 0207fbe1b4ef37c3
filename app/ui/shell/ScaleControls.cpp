/*
 * Resizes the direct children of a window from design pixels to the screen. Each control's
 * position and size are multiplied by the horizontal and vertical factors and rounded. Its font is
 * multiplied by a factor that depends on the kind of control. Pictures are also made to stretch
 * their content to fill their new bounds. Children of children are not visited.
 */
#include "app/ui/shell/ScaleControls.h"

#include "app/ui/shell/Image.h"
#include "app/ui/shell/NLabel.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace plio {

namespace {

int Arrondi(double x)
{
    // lround rounds halves away from zero, so a left edge of 10 at factor 1.25 (12.5) becomes 13.
    return static_cast<int>(std::lround(x));
}

void EchelleBornes(QWidget* controle, const FacteursEcran& f)
{
    const QRect r = controle->geometry();
    // Example with factors 1.5 and 1.25: bounds (10, 20, 100, 40) become (15, 25, 150, 50).
    controle->setGeometry(Arrondi(r.left() * f.EchelleX), Arrondi(r.top() * f.EchelleY),
        Arrondi(r.width() * f.EchelleX), Arrondi(r.height() * f.EchelleY));
}

void EchellePolice(QWidget* controle, double facteur)
{
    QFont police = controle->font();
    // A font set in pixels keeps being set in pixels; otherwise its point size is scaled, so the
    // way the font was given is kept.
    if (police.pixelSize() > 0)
        police.setPixelSize(Arrondi(police.pixelSize() * facteur));
    else
        police.setPointSizeF(police.pointSizeF() * facteur);
    controle->setFont(police);
}

} // namespace

void ScaleControls(QWidget* fenetre, const FacteursEcran& f)
{
    for (QWidget* controle : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* picture = dynamic_cast<TImage*>(controle)) {
            // Pictures with a Tag of 100 or more keep their design bounds and content.
            if (picture->Tag >= 100) continue;
            EchelleBornes(picture, f);
            picture->setScaledContents(true);
        } else if (dynamic_cast<TNLabel*>(controle)) {
            // The rounded frames hold buttons: they follow the buttons, or the buttons would
            // spill out of them on any screen larger than the design.
            EchelleBornes(controle, f);
            EchellePolice(controle, f.EchelleY);
        } else if (qobject_cast<QLabel*>(controle) || qobject_cast<QToolButton*>(controle)) {
            EchelleBornes(controle, f);
            EchellePolice(controle, f.EchelleY);
        } else if (qobject_cast<QPushButton*>(controle)
            || qobject_cast<QAbstractScrollArea*>(controle)) {
            EchelleBornes(controle, f);
            // Push buttons and scroll areas scale their font by the smaller factor rather than the
            // vertical one.
            EchellePolice(controle, f.EchelleMin);
        }
    }
}

} // namespace plio
