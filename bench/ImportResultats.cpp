// Times of importing and ranking another scoring program's results file of a 66-board session
// at 18 tables (1,188 rows), then of the analysis of its deals on every core and of the whole
// ranking with the quality figures.
// Usage: import_resultats [ROUNDS]
#include "exchange/ImportResultats.h"
#include "Fabrique.h"
#include "Mesures.h"
#include "exchange/ExportResultats.h"
#include "model/Dialogues.h"
#include "model/Score.h"
#include "pbn/FichierTexte.h"
#include "solver/AnalyseCompetition.h"
#include "tournament/Classement.h"
#include "tournament/Qualite.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace plio;

constexpr int NombreDeTables = 18;
constexpr int NombreDeDonnes = 66;

using mesures::Millisecondes;

// A session with a result of its own at every table: a contract from one to seven, any
// declarer, any number of tricks, scored and matchpointed by the program.
Competition Session()
{
    Competition c = test::CompetitionDeTest("TPP", NombreDeTables, NombreDeDonnes);
    std::mt19937 hasard(20260312);
    static constexpr const char* Strains[] = { "C", "D", "H", "S", "NT" };
    static constexpr const char* Declarants[] = { "N", "E", "S", "W" };
    DialoguesScriptes dialogues;
    for (std::size_t d = 1; d < c.Donnes.size(); ++d) {
        board& donne = c.Donnes[d];
        for (std::size_t i = 1; i < donne.Feuilles.size(); ++i) {
            ResultsSheet& f = donne.Feuilles[i];
            const int niveau = 1 + static_cast<int>(hasard() % 7);
            f.Contrat = std::to_string(niveau) + Strains[hasard() % 5];
            f.Declarant = Declarants[hasard() % 4];
            const int plis = static_cast<int>(hasard() % 14);
            const int ecart = plis - 6 - niveau;
            f.Resultat = ecart == 0 ? "=" : (ecart > 0 ? "+" : "") + std::to_string(ecart);
            const ScoreEtCamp score
                = ScoreFeuille(f.Contrat, f.Declarant, f.Resultat, donne, "anglais");
            f.ScoreNS = score.camp == 0 ? score.score : 0;
            f.ScoreEO = score.camp == 0 ? 0 : score.score;
            f.Entame = "-";
        }
        CalculePourcentages(donne, donne.NombreFeuilles, dialogues, "anglais");
    }
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    const int tours = argc > 1 ? std::stoi(argv[1]) : 10;
    const test::DossierTemporaire dossier;
    const auto chemin = dossier / "session.pbn";
    EcritAtomiquement(chemin, TexteResultatsPbn(Session(), "anglais"));
    std::cout << "file: " << std::filesystem::file_size(chemin) << " bytes, " << NombreDeDonnes
              << " boards, " << NombreDeTables << " tables, " << NombreDeDonnes * NombreDeTables
              << " rows\n";

    ImportFichier fichier;
    const double import
        = Millisecondes(tours, [&] { fichier = ImporteFichier(chemin, "anglais"); });
    Competition& c = fichier.import.competition;
    std::vector<Tclassemt> lignes;
    const double rang = Millisecondes(tours, [&] {
        lignes = CalculeClassement(c);
        TrieClassement(lignes, c.Tournoi);
    });
    std::cout << "import: " << import << " ms (" << fichier.import.bilan.lignes << " lines)\n"
              << "ranking: " << rang << " ms\n"
              << "import and ranking: " << import + rang << " ms\n";

    OptionsAnalyse options;
    options.Taches = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const double analyse = Millisecondes(1, [&] { AnalyseCompetition(c, options); }) / 1000;
    c.EtatFichier = TEtatFichier::DonnesFeuillesAnalysees;
    std::cout << "analysis: " << analyse << " s on " << options.Taches << " threads\n";
    const double complet = Millisecondes(tours, [&] {
        FaitClassement(c, lignes);
        FaitQualiteDuJeu(c, "anglais");
    });
    std::cout << "ranking with the quality figures: " << complet << " ms\n";
    return 0;
}
