// The competition as a web site of static pages: index and ranking, one page per deal and per
// pair, the quality of play.
#include "cli/CommandePublish.h"

#include "cli/CompetitionAnalysee.h"
#include "cli/Progression.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "publication/PublieSite.h"
#include "review/RevueSource.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Exit code of a folder the site cannot be written into.
constexpr int DossierNonEcrit = 1;

struct OptionsPublish {
    OptionsTableaux fichier; // the file and the language; no JSON here
    std::string dossier;
};

} // namespace

void EnregistreCommandePublish(CLI::App& app)
{
    auto options = std::make_shared<OptionsPublish>();
    CLI::App* commande = app.add_subcommand(
        "publish", "Write an analysed competition as a static web site into a folder");
    commande
        ->add_option(
            "FILE", options->fichier.fichier, "Competition file (PBN); it is read, never modified")
        ->required()
        ->check(CLI::ExistingFile);
    commande->add_option("OUTDIR", options->dossier, "Folder of the site (created when missing)")
        ->required();
    commande->add_option("--lang", options->fichier.langue, "Language of the pages: fr or en")
        ->check(CLI::IsMember({ "fr", "en" }));
    AjouteOptionTaches(*commande, options->fichier.taches);
    commande->callback([options] {
        const std::string langue = LangueDeLaCommande(options->fichier);
        const plio::Competition competition = ChargeCompetitionAnalysee(options->fichier, langue);
        const std::filesystem::path dossier(options->dossier);
        // The card play of the file, or of the session file it was imported from.
        plio::OptionsRevue optionsRevue;
        optionsRevue.Taches = options->fichier.taches;
        optionsRevue.Progression = ProgressionSurLeTerminal(langue);
        const std::optional<plio::RevueSession> revue
            = plio::RevueDeLaSource(options->fichier.fichier, competition, langue, optionsRevue);
        plio::OptionsPublication publication;
        if (revue) publication.Revue = &*revue;
        const plio::ResultatPublication resultat
            = plio::PublieSite(competition, dossier, langue, publication);
        // The competition is analysed and nothing cancels: only the folder can fail.
        if (resultat.issue != plio::IssuePublication::Publiee) {
            std::cerr << plio::LegendesSite::DossierNonEcrit.Texte(langue)
                      << resultat.fichier.string() << '\n';
            throw CLI::RuntimeError(DossierNonEcrit);
        }
        std::cout << "Site: " << (dossier / plio::FichierIndex).string() << '\n'
                  << "Files: " << resultat.fichiers << '\n';
    });
}
