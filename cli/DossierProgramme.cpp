/*
 * Finds the per-user data folder from environment variables, and reads the program's language from
 * the language file under that folder.
 */
#include "cli/DossierProgramme.h"

#include "model/FichierLangue.h"

#include <cstdlib>

namespace {

std::filesystem::path DossierDonneesUtilisateur()
{
    // APPDATA is tried first, then appdata, then XDG_DATA_HOME; an empty value counts as unset.
    // Without HOME, .local/share is taken relative to the current folder.
    for (const char* variable : { "APPDATA", "appdata" })
        if (const char* dossier = std::getenv(variable); dossier && *dossier) return dossier;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    const char* maison = std::getenv("HOME");
    return std::filesystem::path(maison ? maison : ".") / ".local" / "share";
}

} // namespace

std::filesystem::path RepertoireDonneesProgramme()
{
    return DossierDonneesUtilisateur() / "Plioscope";
}

std::string LangueDuProgramme()
{
    return plio::LitFichierLangue(RepertoireDonneesProgramme() / "Texte" / "langue.txt");
}
