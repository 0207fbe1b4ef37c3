/*
 * An application-wide event filter gives every hint the same display time, set on each control
 * just before it shows its hint.
 */
#include "app/ui/shell/Bulles.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace plio {

namespace {

class DureeDesBulles final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::ToolTip)
            if (auto* controle = qobject_cast<QWidget*>(objet))
                controle->setToolTipDuration(DureeBulles);
        // Never consumes the event, so the hint itself still appears.
        return false;
    }
};

} // namespace

void InstalleDureeBulles()
{
    const QString nom = QStringLiteral("DureeDesBulles");
    // The filter is looked up by name among the application's direct children, so a second call
    // installs nothing.
    if (qApp->findChild<QObject*>(nom, Qt::FindDirectChildrenOnly)) return;
    auto* filtre = new DureeDesBulles(qApp);
    filtre->setObjectName(nom);
    qApp->installEventFilter(filtre);
}

} // namespace plio
