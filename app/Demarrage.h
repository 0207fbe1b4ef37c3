// The program's start: screen factors, the user's folders and language, the competition
// document and the windows.
#pragma once

#include "app/Contexte.h"
#include "app/DocumentCompetition.h"
#include "app/ui/Navigateur.h"

#include <QSize>
#include <memory>

namespace plio {

// The per-user data folder: the environment variable "appdata" when it is set, otherwise the
// platform's own per-user data folder.
std::string DossierDonneesUtilisateur();

// The update site: PLIOSCOPE_SITE_URL when set, otherwise the root chosen at build time.
std::string RacineSiteMiseAJour();

// What runs the program: the document outlives the windows that watch it.
struct Programme {
    std::unique_ptr<DocumentCompetition> document;
    std::unique_ptr<Navigateur> navigateur;
};

// Fills the context for a screen of the given size and a program folder (the installation tree
// beside the executable), makes the document of the program's competition, and creates every
// window.
Programme Demarre(Contexte& contexte, QSize ecran, const std::string& dossierProgramme);

} // namespace plio
