#include "cli/CompetitionAnalysee.h"
#include "cli/DossierProgramme.h"

#include "exchange/ImportResultats.h"
#include "exchange/LegendesImport.h"
#include "model/Textes.h"
#include "pbn/LectureFichier.h"
#include "solver/AnalyseCompetition.h"

#include <filesystem>
#include <iostream>

namespace {

// Exit code of a file the command cannot report on.
constexpr int FichierRefuse = 2;

[[noreturn]] void Refuse(const std::string& message)
{
    std::cerr << message << '\n';
    throw CLI::RuntimeError(FichierRefuse);
}

// Another scoring program's results are imported in memory; any other file is read as the
// program opens it.
plio::Competition CompetitionDuFichier(const std::string& fichier, const std::string& langue)
{
    plio::ImportFichier import = plio::ImporteFichier(fichier, langue);
    if (import.issue == plio::IssueImport::Importe) {
        const plio::Competition& competition = import.import.competition;
        if (competition.Tournoi.TypeCompetition == "TPP"
            && import.import.bilan.bareme == plio::Bareme::IMP)
            std::cerr << plio::TexteClasseAuxPoints.Texte(langue) << '\n';
        return std::move(import.import.competition);
    }
    plio::LectureFichier lecture = plio::LitFichierPBN(fichier, langue);
    if (!lecture.resultat.reussi()) Refuse(lecture.resultat.message);
    return std::move(lecture.competition);
}

} // namespace

void AjouteOptionsTableaux(CLI::App& commande, OptionsTableaux& options)
{
    commande
        .add_option("FILE", options.fichier, "Competition file (PBN); it is read, never modified")
        ->required()
        ->check(CLI::ExistingFile);
    commande.add_option("--lang", options.langue, "Interface language of the texts: fr or en")
        ->check(CLI::IsMember({ "fr", "en" }));
    commande.add_flag("--json", options.json, "Print JSON instead of text tables");
    AjouteOptionTaches(commande, options.taches);
}

std::string LangueDeLaCommande(std::string_view option)
{
    if (option == "fr") return "french";
    if (option == "en") return "anglais";
    const std::string langue = LangueDuProgramme();
    return langue.empty() ? "french" : langue;
}

std::string LangueDeLaCommande(const OptionsTableaux& options)
{
    return LangueDeLaCommande(options.langue);
}

plio::Competition ChargeCompetitionAnalysee(
    const OptionsTableaux& options, const std::string& langue)
{
    plio::Competition competition = CompetitionDuFichier(options.fichier, langue);
    const plio::TEtatFichier etat = competition.EtatFichier;
    if (!plio::DonnesCompletes(etat)) Refuse(plio::Message(40, langue));
    if (!plio::FeuillesValides(etat)) Refuse(plio::Message(42, langue));
    // As when the program opens the file for analysis: a file without analysis has its deals
    // solved, an analysed one its contract scores recomputed from the stored tricks; in memory
    // only, the file stays as it is.
    plio::OptionsAnalyse analyse;
    analyse.Taches = options.taches;
    analyse.Progression = ProgressionSurLeTerminal(langue);
    if (plio::AnalyseCompetition(competition, analyse) != plio::IssueAnalyse::Terminee)
        Refuse(plio::Message(43, langue));
    competition.EtatFichier = plio::TEtatFichier::DonnesFeuillesAnalysees;
    return competition;
}
