// The judgement sounds of the deal analysis window, played so that a machine without sound never
// puts the program at risk: nothing is tried without an audio output, and a sound that cannot be
// played is skipped. The WAV files are decoded by the program's own sound effects, which talk to
// the audio output directly rather than through a media pipeline that may lack its plug-ins.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QSoundEffect;

namespace plio {

class LecteurSons final : public QObject {
public:
    explicit LecteurSons(QObject* parent);

    // Starts the sound of a WAV file; false when the machine has no audio output or the file
    // was found unplayable.
    bool Joue(const QString& chemin);

    // A sound found unplayable only once it was asked for (a damaged file, an output gone).
    std::function<void()> echec;

private:
    QHash<QString, QSoundEffect*> effets;
};

} // namespace plio
