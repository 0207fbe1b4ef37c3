// plioscope-cli analyse FILE [--jobs N]: opens a competition file as the program does, solves the
// deals not yet analysed (or only recomputes the contract scores when the analysis is in the
// file), writes the file, and prints each deal's tricks table and par.
#include "cli/CommandeAnalyse.h"

#include "cli/Progression.h"
#include "cli/ResumeDonne.h"
#include "competition/AnalyseFichier.h"
#include "competition/ChargeFichierPBN.h"
#include "exchange/ImportResultats.h"
#include "model/Dialogues.h"

#include <iostream>
#include <memory>

namespace {

// Filled by the option parsing before the subcommand's callback runs; by default the analysis uses
// TousLesCoeurs() jobs.
struct ArgumentsAnalyse {
    std::string fichier;
    int taches = TousLesCoeurs();
};

void AfficheAnalyse(const plio::Competition& competition)
{
    // Entry 0 of Donnes is skipped; "Deal d" is the deal's position in the file, while NumeroEtui
    // is its board number.
    for (int d = 1; d < static_cast<int>(competition.Donnes.size()); ++d) {
        const plio::board& donne = competition.Donnes[static_cast<std::size_t>(d)];
        std::cout << "Deal " << d << " (board " << donne.NumeroEtui << ")\n";
        AfficheTablePlis(std::cout, donne);
        AfficheContratsEtPar(std::cout, donne);
    }
}

plio::OptionsAnalyse Options(const ArgumentsAnalyse& a)
{
    plio::OptionsAnalyse options;
    options.Taches = a.taches;
    // Progress is shown on the terminal with English texts.
    options.Progression = ProgressionSurLeTerminal("anglais");
    return options;
}

// Another scoring program's results are analysed in memory: the file is theirs, and stays as it
// is (import writes a competition file of the program).
int AnalyseImport(const ArgumentsAnalyse& a, plio::Competition& competition)
{
    // Incomplete deals are refused before any solving, with exit code 3, as for the program's own
    // files.
    if (!plio::DonnesCompletes(competition.EtatFichier)) {
        std::cerr << "The file has incomplete deals: nothing analysed.\n";
        return 3;
    }
    std::cerr << a.fichier
              << " holds another program's results: analysed in memory, the file is not "
                 "written.\n";
    plio::AnalyseCompetition(competition, Options(a));
    AfficheAnalyse(competition);
    return 0;
}

int Analyse(const ArgumentsAnalyse& a)
{
    // The file is first tried as another program's results; only when that import succeeds is it
    // analysed in memory, otherwise it is opened as a competition file of the program.
    if (plio::ImportFichier import = plio::ImporteFichier(a.fichier, "anglais");
        import.issue == plio::IssueImport::Importe)
        return AnalyseImport(a, import.import.competition);
    plio::Competition competition;
    plio::DialoguesScriptes dialogues;
    const auto ouverture = plio::ChargeFichierPBN(competition, a.fichier, dialogues, "anglais");
    // A corrupted file reports its message and line with exit code 2; any other load failure exits
    // with 1.
    if (ouverture.resultat.issue == plio::IssueFichier::Corrompue) {
        std::cerr << ouverture.resultat.message << " (line " << ouverture.resultat.ligne << ")\n";
        return 2;
    }
    if (!ouverture.resultat.reussi()) {
        std::cerr << "Cannot read " << a.fichier << "\n";
        return 1;
    }
    const plio::OptionsAnalyse options = Options(a);
    // The solving step is passed to AnalyseFichier as a callable; it captures `options` by
    // reference, and `options` lives until this function returns.
    const auto resout
        = [&options](plio::Competition& c) { return plio::AnalyseCompetition(c, options); };
    // Refusee maps to exit code 3; NonEnregistree and Annulee both count as a file that could not
    // be written (1).
    switch (plio::AnalyseFichier(competition, dialogues, "anglais", resout)) {
    case plio::IssueAnalyseFichier::Refusee:
        std::cerr << "The file has incomplete deals: nothing analysed.\n";
        return 3;
    case plio::IssueAnalyseFichier::NonEnregistree:
    case plio::IssueAnalyseFichier::Annulee:
        std::cerr << "Cannot write " << a.fichier << "\n";
        return 1;
    case plio::IssueAnalyseFichier::Terminee:
        break;
    }
    // The tables are printed only once the analysis has ended as Terminee.
    AfficheAnalyse(competition);
    return 0;
}

} // namespace

void EnregistreCommandeAnalyse(CLI::App& app)
{
    // Shared so that the parsed arguments outlive this function and reach the callback.
    auto a = std::make_shared<ArgumentsAnalyse>();
    CLI::App* commande = app.add_subcommand("analyse",
        "Analyse a competition file: solve its deals when not yet analysed, recompute the contract "
        "scores, write the file, print each deal's tricks and par. Exit 0 when done, 1 when the "
        "file cannot be read or written, 2 when it is corrupted, 3 when a deal is incomplete.");
    commande->add_option("FILE", a->fichier, "Competition file")->required();
    AjouteOptionTaches(*commande, a->taches);
    commande->callback([a] {
        const int code = Analyse(*a);
        // A nonzero code is thrown as CLI::RuntimeError, which CLI11 turns into the program's exit
        // code.
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
