/*
 * Wraps the competition in memory with the use cases that open, create, reset, deal, analyse and
 * save it, and emits a signal after each one. A snapshot of the file's text as the writer would
 * render it is stored after each successful read or write. NonEnregistree compares a fresh
 * rendering with that snapshot. Solving goes through two replaceable function objects, one for the
 * whole competition and one for a single deal. Both are handed to the progress-dialog runner,
 * which runs them off the interface thread. CompetitionRemplacee marks another competition,
 * CompetitionModifiee a change in place.
 */
#include "app/DocumentCompetition.h"

#include "app/ui/shell/TravailAvecProgression.h"
#include "competition/ChargeFichierPBN.h"
#include "competition/Enregistrement.h"
#include "competition/ImportDeResultats.h"
#include "competition/NombresDeTables.h"
#include "competition/Reinitialisation.h"
#include "entry/DonnesAleatoires.h"
#include "entry/Navigation.h"
#include "pbn/EcritureDialecte.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <thread>

namespace plio {

DocumentCompetition::DocumentCompetition(Competition& c, Dialogues& d, const std::string& l)
    : competition(c)
    , dialogues(d)
    , langue(l)
{
    resolveur = [](Competition& aResoudre, const OptionsAnalyse& options) {
        // The options are copied so that only the task count changes. hardware_concurrency may
        // return 0 when unknown; the clamp turns that into 1. With 8 cores the count is 4, with 2
        // cores it is 2.
        OptionsAnalyse parCoeur = options;
        // One solver per core, each with its own tables: a few suffice for a competition.
        parCoeur.Taches = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        return AnalyseCompetition(aResoudre, parCoeur);
    };
    resolveurDonne = [](board& donne) {
        // A fresh solver for each call, so no solver state carries over from one deal to the next.
        SolveurDoubleMort solveur;
        AnalyseUneDonne(solveur, donne);
    };
}

void DocumentCompetition::MemoriseFichier()
{
    // Renders the competition now, so a later rendering that differs means the memory holds
    // something the file does not.
    texteFichier = TexteFichierPBN(competition, langue);
}

bool DocumentCompetition::Ouvre(const std::string& chemin)
{
    const OuvertureFichier ouverture = ChargeFichierPBN(competition, chemin, dialogues, langue);
    // On failure the snapshot and the signals are left alone, so the windows keep showing what
    // they showed.
    if (!ouverture.resultat.reussi()) return false;
    MemoriseFichier();
    emit CompetitionRemplacee();
    return true;
}

bool DocumentCompetition::OuvrePourAnalyse(const std::string& chemin)
{
    const ImportDeResultats import = ProposeImport(chemin, dialogues, langue);
    // Refused and not written both end without opening anything and return false. An import opens
    // the written competition file, not the chosen results file.
    switch (import.issue) {
    case IssueImportDeResultats::PasDeResultats:
        return Ouvre(chemin);
    case IssueImportDeResultats::Importe:
        return Ouvre(import.fichier.string());
    case IssueImportDeResultats::Refuse:
    case IssueImportDeResultats::NonEcrit:
        break;
    }
    return false;
}

void DocumentCompetition::Reinitialise()
{
    ReinitialiseCompetition(competition);
    // With the snapshot empty and no file name, NonEnregistree reports nothing to save.
    // Reinitialisee goes before CompetitionRemplacee so windows clear first.
    texteFichier.clear();
    emit Reinitialisee();
    emit CompetitionRemplacee();
}

std::optional<RefusCreation> DocumentCompetition::Cree(
    const ParametresCreation& parametres, const std::string& repertoireFichiers)
{
    const auto refus = CreeCompetition(competition, parametres, repertoireFichiers);
    if (refus) return refus;
    // Nothing is written yet: the new competition exists in memory only.
    texteFichier.clear();
    // The empty snapshot is only compared once the competition has a file name.
    emit CompetitionRemplacee();
    return std::nullopt;
}

void DocumentCompetition::DemandeNombresDeTables()
{
    plio::DemandeNombresDeTables(competition, dialogues, langue);
    emit CompetitionModifiee();
}

bool DocumentCompetition::GenereDonnes()
{
    // The clock's tick count, truncated to unsigned, so two calls at different moments give
    // different deals.
    const auto graine
        = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    const bool ecrit = plio::GenereDonnes(competition, graine, dialogues, langue).reussi();
    // The change signal goes out whether or not the file was written.
    if (ecrit) MemoriseFichier();
    emit CompetitionModifiee();
    return ecrit;
}

IssueAnalyseFichier DocumentCompetition::Analyse()
{
    const auto resout = [this](Competition& c) {
        return AnalyseAvecProgression(QApplication::activeWindow(), resolveur, c, langue);
    };
    const IssueAnalyseFichier issue = AnalyseFichier(competition, dialogues, langue, resout);
    // Only a completed analysis refreshes the snapshot, so whatever an unfinished one added shows
    // as unsaved. Every outcome but a refusal signals a change.
    if (issue == IssueAnalyseFichier::Terminee) MemoriseFichier();
    if (issue != IssueAnalyseFichier::Refusee) emit CompetitionModifiee();
    return issue;
}

IssueAnalyseFichier DocumentCompetition::AnalyseSaisie(PorteeAnalyse portee)
{
    // With nothing to solve there is no dialog and no write.
    if (portee == PorteeAnalyse::Aucune) return IssueAnalyseFichier::Refusee;
    const auto resout = [this, portee](Competition& c, const OptionsAnalyse& options) {
        if (portee == PorteeAnalyse::Toutes) return resolveur(c, options);
        // Single-deal scope: the deal at index DonneCourante is solved. Then one step of one is
        // reported so the progress dialog completes, and the outcome is Terminee.
        resolveurDonne(c.Donnes[static_cast<std::size_t>(c.Tournoi.DonneCourante)]);
        if (options.Progression) options.Progression(1, 1);
        return IssueAnalyse::Terminee;
    };
    const IssueAnalyse issue
        = AnalyseAvecProgression(QApplication::activeWindow(), resout, competition, langue);
    if (issue == IssueAnalyse::Annulee) {
        // The deals solved before the stop keep their analysis in memory.
        emit CompetitionModifiee();
        return IssueAnalyseFichier::Annulee;
    }
    // After a full solve the file is written. Enregistre sends the change signal itself, so none
    // is sent here.
    return Enregistre() ? IssueAnalyseFichier::Terminee : IssueAnalyseFichier::NonEnregistree;
}

bool DocumentCompetition::Enregistre()
{
    const bool ecrit = EnregistreCompetition(competition, dialogues, langue).reussi();
    if (ecrit) MemoriseFichier();
    emit CompetitionModifiee();
    return ecrit;
}

void DocumentCompetition::Modifie(const std::function<void(Competition&)>& changement)
{
    changement(competition);
    emit CompetitionModifiee();
}

void DocumentCompetition::ChangeDonneCourante(int indice)
{
    RendCourante(competition, indice);
    emit DonneCouranteChangee();
}

void DocumentCompetition::TermineSaisies()
{
    emit SaisiesATerminer();
}

bool DocumentCompetition::NonEnregistree() const
{
    // A competition without a file name is not counted as unsaved, however much it holds.
    if (competition.Tournoi.NomFichier.empty()) return false;
    return TexteFichierPBN(competition, langue) != texteFichier;
}

} // namespace plio
