// The window tests need an application object; they run without a display, and in a sandbox:
// a home and a data folder of their own, and no variable that points elsewhere (another data
// folder, the update site, which the title window would ask).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir bacASable;
    const QString maison = bacASable.filePath(QStringLiteral("maison"));
    const QString donnees = bacASable.filePath(QStringLiteral("donnees"));
    if (!bacASable.isValid() || !QDir().mkpath(maison) || !QDir().mkpath(donnees)) return 1;
    qputenv("HOME", maison.toLocal8Bit());
    for (const char* nom : { "APPDATA", "appdata" })
        qputenv(nom, donnees.toLocal8Bit());
    for (const char* ailleurs : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        qunsetenv(ailleurs);
    qputenv("PLIOSCOPE_SITE_URL", ""); // no update notice unless a test asks its own site
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
