// plioscope-cli import SRC OUT.pbn [--json]: the results another scoring program published in an
// ordinary PBN file, written as a competition file of the program (SRC is only read, OUT never
// replaced), with a summary of what was read and of every row read otherwise than the file says.
#include "cli/CommandeImport.h"

#include "cli/ResumeImport.h"
#include "exchange/ImportResultats.h"
#include "model/Dialogues.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr int NonEcrit = 1;
constexpr int SourceRefusee = 2;

struct ArgumentsImport {
    std::string source;
    std::string sortie;
    bool json = false;
};

int Importe(const ArgumentsImport& a)
{
    plio::ImportFichier fichier = plio::ImporteFichier(a.source, "anglais");
    if (const auto refus = RaisonDuRefus(fichier, a.source)) {
        std::cerr << *refus << "\n";
        AfficheRemarques(std::cerr, fichier.import.bilan);
        return SourceRefusee;
    }
    std::error_code erreur;
    if (std::filesystem::exists(a.sortie, erreur) || erreur) {
        std::cerr << a.sortie << " exists already: it is not replaced\n";
        return NonEcrit;
    }
    plio::Competition& competition = fichier.import.competition;
    competition.Tournoi.NomFichier = a.sortie;
    if (!plio::EcritAtomiquement(a.sortie, plio::TexteFichierPBN(competition, "anglais"))) {
        std::cerr << "Cannot write " << a.sortie << "\n";
        return NonEcrit;
    }
    if (a.json)
        std::cout << ResumeEnJson(fichier.import, a.source, a.sortie).dump(2) << "\n";
    else
        AfficheResume(std::cout, fichier.import, a.source, a.sortie);
    return 0;
}

} // namespace

void EnregistreCommandeImport(CLI::App& app)
{
    auto a = std::make_shared<ArgumentsImport>();
    CLI::App* commande = app.add_subcommand("import",
        "Import the results of a session scored by another program (its PBN results file) into "
        "a competition file: print what was read, and every row scored, adjusted, missing or "
        "skipped otherwise than the file says. Exit 0 when written, 1 when OUT exists or cannot "
        "be written, 2 when SRC cannot be read or holds no results.");
    commande->add_option("SRC", a->source, "Results file of another program (PBN); only read")
        ->required();
    commande->add_option("OUT", a->sortie, "Competition file to write; never replaced")->required();
    commande->add_flag("--json", a->json, "Print the summary as JSON");
    commande->callback([a] {
        const int code = Importe(*a);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
