/*
 * Keeps one sound effect per file, created the first time the file is asked for, and reports
 * through echec any file whose loading fails.
 */
#include "app/ui/dealanalysis/LecteurSons.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace plio {

LecteurSons::LecteurSons(QObject* parent)
    : QObject(parent)
{
}

bool LecteurSons::Joue(const QString& chemin)
{
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    // A reference into the hash: the new effect is stored under its path at once.
    QSoundEffect*& effet = effets[chemin];
    if (!effet) {
        effet = new QSoundEffect(this);
        connect(effet, &QSoundEffect::statusChanged, this, [this, effet] {
            if (effet->status() == QSoundEffect::Error && echec) echec();
        });
        effet->setSource(QUrl::fromLocalFile(chemin));
    }
    // A file already known to fail is skipped, but a failure during loading may only show up
    // later, through statusChanged.
    if (effet->status() == QSoundEffect::Error) return false;
    effet->play();
    return true;
}

} // namespace plio
