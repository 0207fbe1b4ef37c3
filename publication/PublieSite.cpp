/*
 * Publishes an analysed competition as a folder of web pages. PublieSite first checks the file
 * state and the folder, then builds the site's data once. FichiersDuSite lists every file as a
 * name and a deferred generator. Each page is generated only when its turn comes, then written
 * atomically, counted and reported, with cancellation checked before each file. The first failure
 * stops the run and names the file that could not be written.
 */
#include "publication/PublieSite.h"

#include "pbn/FichierTexte.h"
#include "publication/DonneesSite.h"
#include "publication/FeuilleDeStyle.h"
#include "publication/NomsFichiers.h"
#include "publication/PageDonne.h"
#include "publication/PageIndex.h"
#include "publication/PagePaire.h"
#include "publication/PageQualite.h"

#include <string>
#include <system_error>
#include <vector>

namespace plio {

namespace {

// A file of the site: its name in the folder, and a function that produces its text only when
// called.
struct Fichier {
    std::string nom;
    std::function<std::string()> contenu;
};

// Leaf pages first and the index last: a run that stops half-way never leaves a new index that
// links to pages not written.
std::vector<Fichier> FichiersDuSite(const DonneesSite& site)
{
    std::vector<Fichier> fichiers;
    fichiers.push_back({ FichierStyle, [] { return std::string(FeuilleDeStyle()); } });
    // Deals are numbered from 1, so with 3 deals this adds the pages of deals 1, 2 and 3.
    for (int k = 1; k <= site.competition.Tournoi.NombreDonnes; ++k)
        fichiers.push_back({ FichierDonne(k), [&site, k] { return PageDonne(site, k); } });
    for (int numero : PairesPubliees(site.competition.Tournoi))
        fichiers.push_back(
            { FichierPaire(numero), [&site, numero] { return PagePaire(site, numero); } });
    fichiers.push_back({ FichierQualite, [&site] { return PageQualite(site); } });
    fichiers.push_back({ FichierIndex, [&site] { return PageIndex(site); } });
    return fichiers;
}

} // namespace

ResultatPublication PublieSite(const Competition& competition, const std::filesystem::path& dossier,
    std::string_view langue, const OptionsPublication& options)
{
    ResultatPublication resultat;
    if (competition.EtatFichier != TEtatFichier::DonnesFeuillesAnalysees) {
        resultat.issue = IssuePublication::NonPubliable;
        return resultat;
    }
    std::error_code erreur;
    // Errors land in erreur instead of throwing. A folder that already exists is not an error, and
    // is_directory also catches a path taken by a plain file.
    std::filesystem::create_directories(dossier, erreur);
    if (erreur || !std::filesystem::is_directory(dossier)) {
        resultat.issue = IssuePublication::DossierNonEcrit;
        resultat.fichier = dossier;
        return resultat;
    }
    // site lives until the end of the loop, which the generators in fichiers rely on.
    const DonneesSite site = PrepareDonneesSite(competition, langue, options.Revue);
    const std::vector<Fichier> fichiers = FichiersDuSite(site);
    // The count given to Progression: 3 deals and 8 published pairs give 1 + 3 + 8 + 2 = 14 files.
    const int total = static_cast<int>(fichiers.size());
    for (const Fichier& fichier : fichiers) {
        // Checked between files, so the file in progress is finished, and resultat.fichiers counts
        // the files already written.
        if (options.Annulation && options.Annulation->load()) {
            resultat.issue = IssuePublication::Annulee;
            return resultat;
        }
        // contenu() runs here, so a page's HTML is built only just before it is written.
        if (!EcritAtomiquement(dossier / fichier.nom, fichier.contenu())) {
            resultat.issue = IssuePublication::DossierNonEcrit;
            resultat.fichier = dossier / fichier.nom;
            return resultat;
        }
        ++resultat.fichiers;
        if (options.Progression) options.Progression(resultat.fichiers, total);
    }
    return resultat;
}

} // namespace plio
