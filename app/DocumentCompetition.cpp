#include "app/DocumentCompetition.h"

#include "app/ui/shell/AnalyseAvecProgression.h"
#include "competition/ChargeFichierPBN.h"
#include "competition/Enregistrement.h"
#include "competition/NombresDeTables.h"
#include "competition/Reinitialisation.h"

#include <QApplication>
#include <algorithm>
#include <thread>

namespace plio {

DocumentCompetition::DocumentCompetition(Competition& c, Dialogues& d, const std::string& l)
    : competition(c)
    , dialogues(d)
    , langue(l)
{
    resolveur = [](Competition& aResoudre, const OptionsAnalyse& options) {
        OptionsAnalyse parCoeur = options;
        // One solver per core, each with its own tables: a few suffice for a competition.
        parCoeur.Taches = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        return AnalyseCompetition(aResoudre, parCoeur);
    };
}

bool DocumentCompetition::Ouvre(const std::string& chemin)
{
    const OuvertureFichier ouverture = ChargeFichierPBN(competition, chemin, dialogues, langue);
    if (!ouverture.resultat.reussi()) return false;
    emit CompetitionRemplacee();
    return true;
}

void DocumentCompetition::Reinitialise()
{
    ReinitialiseCompetition(competition);
    emit Reinitialisee();
    emit CompetitionRemplacee();
}

std::optional<RefusCreation> DocumentCompetition::Cree(
    const ParametresCreation& parametres, const std::string& repertoireFichiers)
{
    const auto refus = CreeCompetition(competition, parametres, repertoireFichiers);
    if (!refus) emit CompetitionRemplacee();
    return refus;
}

void DocumentCompetition::DemandeNombresDeTables()
{
    plio::DemandeNombresDeTables(competition, dialogues, langue);
    emit CompetitionModifiee();
}

IssueAnalyseFichier DocumentCompetition::Analyse()
{
    const auto resout = [this](Competition& c) {
        return AnalyseAvecProgression(QApplication::activeWindow(), resolveur, c, langue);
    };
    const IssueAnalyseFichier issue = AnalyseFichier(competition, dialogues, langue, resout);
    if (issue != IssueAnalyseFichier::Refusee) emit CompetitionModifiee();
    return issue;
}

bool DocumentCompetition::Enregistre()
{
    const bool ecrit = EnregistreCompetition(competition, dialogues, langue).reussi();
    emit CompetitionModifiee();
    return ecrit;
}

void DocumentCompetition::Modifie(const std::function<void(Competition&)>& changement)
{
    changement(competition);
    emit CompetitionModifiee();
}

} // namespace plio
