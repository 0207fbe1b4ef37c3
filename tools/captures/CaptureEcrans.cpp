// Renders every window of the program, in both languages, for a 1024 x 768 and a 1920 x 1080
// screen, to PNG files, without a display: anyone can look at the windows this way. Each window
// is rendered in its first state, then in the states its subsystem's scenes set up.
//
// Usage: plioscope-captures OUTDIR [--file FILE.pbn] [--installation FOLDER]
// The files are named <width>x<height>_<language>_<form>[_<state>].png.
#include "Scenes.h"

#include "app/ui/shell/Fenetre.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>

#ifndef PLIO_INSTALLATION_DIR
#define PLIO_INSTALLATION_DIR "."
#endif

namespace {

void Attend(int ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::vector<plio::captures::Scene> ToutesLesScenes()
{
    using namespace plio::captures;
    std::vector<Scene> scenes;
    for (auto&& liste :
        { ScenesCoquille(), ScenesSaisie(), ScenesTournoi(), ScenesAnalyseDonne(), ScenesMail() })
        scenes.insert(scenes.end(), liste.begin(), liste.end());
    return scenes;
}

int Usage(const char* programme)
{
    std::fprintf(stderr, "usage: %s OUTDIR [--file FILE.pbn] [--installation FOLDER]\n", programme);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // An option in first place is no folder: "--help" would otherwise be created and filled.
    if (argc < 2 || argv[1][0] == '-') return Usage(argv[0]);
    std::string installation = PLIO_INSTALLATION_DIR;
    std::string fichier;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage(argv[0]);
        if (std::strcmp(argv[i], "--file") == 0)
            fichier
                = QFileInfo(QString::fromLocal8Bit(argv[i + 1])).absoluteFilePath().toStdString();
        else if (std::strcmp(argv[i], "--installation") == 0)
            installation = argv[i + 1];
        else
            return Usage(argv[0]);
    }
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(sortie.path());

    int images = 0;
    bool echec = false;
    for (const QSize ecran : { QSize(1024, 768), QSize(1920, 1080) })
        for (const char* langue : { "french", "anglais" }) {
            // A data folder of its own, whose language file chooses the language.
            QTemporaryDir donnees;
            qputenv("appdata", donnees.path().toLocal8Bit());
            QDir(donnees.path()).mkpath(QStringLiteral("Plioscope/Texte"));
            std::ofstream(
                donnees.filePath(QStringLiteral("Plioscope/Texte/langue.txt")).toStdString())
                << langue << '\n';

            plio::DialoguesScriptes dialogues;
            plio::Contexte contexte(dialogues);
            plio::Programme programme = plio::Demarre(contexte, ecran, installation);
            // Nobody answers a modal window during the run.
            programme.navigateur->boucleModale = [](plio::Forme) {};
            plio::captures::Prise prise { contexte, programme, langue, fichier, {}, Attend };
            prise.enregistre = [&](plio::Fenetre& fenetre, const std::string& suffixe) {
                const QString nom = QStringLiteral("%1x%2_%3_%4%5.png")
                                        .arg(ecran.width())
                                        .arg(ecran.height())
                                        .arg(QString::fromLatin1(langue), fenetre.objectName(),
                                            QString::fromStdString(suffixe));
                if (!fenetre.grab().save(sortie.filePath(nom))) {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(nom));
                    echec = true;
                }
                ++images;
            };
            for (plio::Fenetre* fenetre : programme.navigateur->Toutes())
                prise.enregistre(*fenetre, "");
            for (const auto& scene : ToutesLesScenes())
                scene(prise);
        }
    std::printf("%d windows rendered into %s\n", images, qPrintable(sortie.path()));
    return echec ? 1 : 0;
}
