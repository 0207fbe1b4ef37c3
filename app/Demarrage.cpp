#include "app/Demarrage.h"

#include "app/ui/shell/Bulles.h"

#include <QDesktopServices>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <cstdlib>

#ifndef PLIO_SITE_URL
#define PLIO_SITE_URL ""
#endif

namespace plio {

std::string DossierDonneesUtilisateur()
{
    if (const char* appdata = std::getenv("appdata"); appdata && *appdata) return appdata;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

std::string RacineSiteMiseAJour()
{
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
    contexte.ouvreDocument = [](const std::string& chemin) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(chemin)));
    };
    InstalleDureeBulles();
    Programme programme;
    programme.document
        = std::make_unique<DocumentCompetition>(CompetitionCourante, contexte.dialogues, Langue);
    programme.navigateur = std::make_unique<Navigateur>(contexte);
    contexte.document = programme.document.get();
    contexte.navigateur = programme.navigateur.get();
    programme.navigateur->CreeFenetres();
    return programme;
}

} // namespace plio
