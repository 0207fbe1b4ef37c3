/*
 * Builds the running program from the shared context. Demarre first fills the context with the
 * screen factors, the per-user data folder, the program folder, whether the system language is
 * French, the update site and a document-opener callback. It then creates the competition document
 * and the navigator, and points the context at both. Only after that does it create the windows,
 * so every window constructor can reach the document and the navigator through the context. The
 * returned Programme owns both objects, while the context only borrows them.
 */
#include "app/Demarrage.h"

#include "app/ui/shell/Bulles.h"

#include <QDesktopServices>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cstdlib>

#ifndef PLIO_SITE_URL
#define PLIO_SITE_URL ""
#endif

namespace plio {

namespace {

// Whether the desktop names an application for the file's type: without one, the document
// opener starts and shows nothing at all. Where the desktop cannot be asked, the opener tries.
bool ApplicationPourLeFichier(const QString& chemin)
{
    // Runs xdg-mime "query default" on the MIME type that Qt's database guesses for the file. A
    // non-empty answer names the desktop's default application for that type.
    QProcess requete;
    requete.start(QStringLiteral("xdg-mime"),
        { QStringLiteral("query"), QStringLiteral("default"),
            QMimeDatabase().mimeTypeForFile(chemin).name() });
    // Three cases count as "cannot ask", so the opener is still tried: a command that does not
    // start, one that runs past 3 seconds, and one that crashes.
    if (!requete.waitForFinished(3000) || requete.exitStatus() != QProcess::NormalExit) return true;
    return !requete.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

std::string DossierDonneesUtilisateur()
{
    // A set but empty "appdata" is treated like an unset one.
    if (const char* appdata = std::getenv("appdata"); appdata && *appdata) return appdata;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

std::string RacineSiteMiseAJour()
{
    // Unlike "appdata", a set PLIOSCOPE_SITE_URL is taken even when its value is empty.
    if (const char* site = std::getenv("PLIOSCOPE_SITE_URL"); site) return site;
    return PLIO_SITE_URL;
}

Programme Demarre(Contexte& contexte, QSize ecran, const std::string& dossierProgramme)
{
    contexte.facteurs = CalculeFacteursEcran(ecran.width(), ecran.height());
    contexte.dossierDonneesUtilisateur = DossierDonneesUtilisateur();
    contexte.dossierProgramme = dossierProgramme;
    contexte.systemeFrancais = QLocale::system().language() == QLocale::French;
    contexte.siteMiseAJour = RacineSiteMiseAJour();
    // The opener launches nothing when the desktop names no application. Otherwise it returns what
    // QDesktopServices reports for the launch.
    contexte.ouvreDocument = [](const std::string& chemin) {
        const QString fichier = QString::fromStdString(chemin);
        return ApplicationPourLeFichier(fichier)
            && QDesktopServices::openUrl(QUrl::fromLocalFile(fichier));
    };
    InstalleDureeBulles();
    Programme programme;
    programme.document
        = std::make_unique<DocumentCompetition>(CompetitionCourante, contexte.dialogues, Langue);
    programme.navigateur = std::make_unique<Navigateur>(contexte);
    // These pointers are set before CreeFenetres, because the windows created there read the
    // document and the navigator from the context.
    contexte.document = programme.document.get();
    contexte.navigateur = programme.navigateur.get();
    programme.navigateur->CreeFenetres();
    // The unique_ptrs move with the Programme while the objects stay where they are, so the
    // context's raw pointers stay valid.
    return programme;
}

} // namespace plio
