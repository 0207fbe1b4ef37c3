// plioscope-cli export FILE OUT.pbn: a competition written as the standard PBN results file other
// scoring programs read (deals, every table's result with scores and percentages or IMPs, the
// ranking, the double-dummy analysis); FILE is analysed in memory when it holds no analysis.
#include "cli/CommandeExport.h"

#include "cli/CompetitionAnalysee.h"
#include "exchange/ExportResultats.h"
#include "pbn/FichierTexte.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr int NonEcrit = 1;

struct ArgumentsExport {
    OptionsTableaux fichier;
    std::string sortie;
};

} // namespace

void EnregistreCommandeExport(CLI::App& app)
{
    auto a = std::make_shared<ArgumentsExport>();
    CLI::App* commande = app.add_subcommand("export",
        "Write a competition as a standard PBN results file (deals, every table's result, "
        "percentages or IMPs, ranking, double-dummy analysis). Exit 0 when written, 1 when OUT "
        "exists or cannot be written, 2 when FILE cannot be read or has incomplete deals or "
        "invalid sheets.");
    commande->add_option("FILE", a->fichier.fichier, "Competition file (PBN); only read")
        ->required()
        ->check(CLI::ExistingFile);
    commande->add_option("OUT", a->sortie, "Results file to write; never replaced")->required();
    AjouteOptionTaches(*commande, a->fichier.taches);
    commande->callback([a] {
        std::error_code erreur;
        if (std::filesystem::exists(a->sortie, erreur) || erreur) {
            std::cerr << a->sortie << " exists already: it is not replaced\n";
            throw CLI::RuntimeError(NonEcrit);
        }
        const plio::Competition competition = ChargeCompetitionAnalysee(a->fichier, "anglais");
        if (!plio::EcritAtomiquement(a->sortie, plio::TexteResultatsPbn(competition, "anglais"))) {
            std::cerr << "Cannot write " << a->sortie << "\n";
            throw CLI::RuntimeError(NonEcrit);
        }
        std::cout << "Written: " << a->sortie << "\n";
    });
}
