// What every window of the program shares: the screen factors, the folders, the door to the
// user, the competition document, the navigator, and the platform services the windows call
// but do not own (the document opener, the update site).
#pragma once

#include "app/Ecran.h"
#include "app/Repertoires.h"
#include "model/Dialogues.h"

#include <functional>
#include <string>

namespace plio {

class DocumentCompetition;
class Navigateur;

struct Contexte {
    explicit Contexte(Dialogues& d)
        : dialogues(d)
    {
    }

    FacteursEcran facteurs;
    Repertoires reps;
    Dialogues& dialogues;
    DocumentCompetition* document = nullptr;
    Navigateur* navigateur = nullptr;

    std::string dossierDonneesUtilisateur;
    std::string dossierProgramme;
    bool systemeFrancais = false;

    // Root of the maker's web site, ending with "/".
    std::string siteMiseAJour;
    bool MiseAJourVerifiee = false;

    // Shows a file with the application associated with its type, without waiting for it;
    // false when no application could be started.
    std::function<bool(const std::string& chemin)> ouvreDocument;
};

} // namespace plio
