// The competition as a web site of static pages: index and ranking, one page per deal and per
// pair, the quality of play.
#include "cli/CommandePublish.h"

#include "cli/CompetitionAnalysee.h"
#include "cli/Progression.h"
#include "exchange/ImportResultats.h"
#include "publication/LegendesSite.h"
#include "publication/NomsFichiers.h"
#include "publication/PublieSite.h"
#include "review/RevueSession.h"

#include <algorithm>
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

// Whether the review's games fit the competition: the same deals and the same pairs, as when the
// competition was imported from that file and not changed since.
bool RevueDeLaCompetition(const plio::ImportResultats& import, const plio::Competition& competition)
{
    const plio::Ttournoi& a = import.competition.Tournoi;
    const plio::Ttournoi& b = competition.Tournoi;
    if (a.NombreDonnes != b.NombreDonnes || a.Paires.size() != b.Paires.size()) return false;
    for (std::size_t p = 1; p < a.Paires.size(); ++p)
        if (a.Paires[p].Numero != b.Paires[p].Numero || a.Paires[p].Joueur1 != b.Paires[p].Joueur1
            || a.Paires[p].Joueur2 != b.Paires[p].Joueur2)
            return false;
    for (int d = 1; d <= a.NombreDonnes; ++d)
        if (import.competition.Donnes[static_cast<std::size_t>(d)].Couleurs
            != competition.Donnes[static_cast<std::size_t>(d)].Couleurs)
            return false;
    return true;
}

// The card play of the file, when it is another program's session file that records it, or a
// competition imported from one that is still beside it (Club_plioscope.pbn beside Club.pbn):
// every game judged for the board and pair pages; nothing otherwise.
std::optional<plio::RevueSession> RevueDuJeu(
    const OptionsTableaux& options, const plio::Competition& competition, const std::string& langue)
{
    plio::ImportFichier fichier = plio::ImporteFichier(options.fichier, langue);
    if (fichier.issue == plio::IssueImport::DuProgramme)
        if (const auto source = plio::SourceImportee(options.fichier))
            fichier = plio::ImporteFichier(*source, langue);
    if (fichier.issue != plio::IssueImport::Importe) return std::nullopt;
    const auto& parties = fichier.import.parties;
    if (std::ranges::none_of(
            parties, [](const plio::PartieImportee& p) { return !p.jeu.Play.empty(); })
        || !RevueDeLaCompetition(fichier.import, competition))
        return std::nullopt;
    plio::OptionsRevue revue;
    revue.Taches = options.taches;
    revue.Progression = ProgressionSurLeTerminal(langue);
    return plio::RevoitSession(fichier.import, revue);
}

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
        const std::optional<plio::RevueSession> revue
            = RevueDuJeu(options->fichier, competition, langue);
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
