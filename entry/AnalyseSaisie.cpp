/*
 * Settles with the user which deals the analyse command covers, then runs the analysis for that
 * choice. ChoisitAnalyse returns a PorteeAnalyse after its checks, and AnalyseDonnesSaisies takes
 * that value. Aucune does nothing, DonneCourante solves the current board alone, and Toutes hands
 * the whole competition to AnalyseCompetition.
 */
#include "entry/AnalyseSaisie.h"

#include "model/Legendes.h"
#include "model/Textes.h"

namespace plio {

namespace {

constexpr Legende LaDonne { "La donne ", "The deal " };
constexpr Legende Continuer { " n'est pas validée. Voulez-vous continuer l'analyse? ",
    " is not validated. Do you want to continue the analysis ?" };

} // namespace

PorteeAnalyse ChoisitAnalyse(
    Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    const auto reponse = dialogues.QuestionOuiNonAnnuler(Message(39, langue));
    // Cancel stops before any check; Yes means every deal, No the current one.
    if (reponse == Dialogues::Reponse::Annuler) return PorteeAnalyse::Aucune;
    const Ttournoi& t = competition.Tournoi;
    const board& courante = competition.Donnes[static_cast<std::size_t>(t.DonneCourante)];
    // A missing dealer shows message 8 and a missing vulnerability message 9, with the dealer
    // checked first. Either one ends the command.
    for (const auto& [manque, message] :
        { std::pair { courante.Donneur.empty(), 8 }, { courante.Vulnerabilite.empty(), 9 } })
        if (manque) {
            dialogues.AfficheMessage(Message(message, langue));
            return PorteeAnalyse::Aucune;
        }
    const auto donneNonValidee = [&](int k) {
        dialogues.AfficheMessage(LaDonne.Texte(langue) + std::to_string(k) + Message(63, langue));
    };
    const auto feuilleNonValidee = [&](int k) {
        return dialogues.Question(
            Message(60, langue) + std::to_string(k) + Continuer.Texte(langue));
    };
    if (reponse == Dialogues::Reponse::Oui) {
        for (int k = 1; k <= t.NombreDonnes; ++k) {
            const board& donne = competition.Donnes[static_cast<std::size_t>(k)];
            if (!donne.DonneValide) {
                donneNonValidee(k);
                return PorteeAnalyse::Aucune;
            }
            // A sheet that is not validated asks message 60 with the deal number. No stops the
            // whole analysis; Yes goes on to the next deal.
            if (!donne.FeuillesValides && !feuilleNonValidee(k)) return PorteeAnalyse::Aucune;
        }
        return PorteeAnalyse::Toutes;
    }
    if (!courante.DonneValide) {
        donneNonValidee(t.DonneCourante);
        return PorteeAnalyse::Aucune;
    }
    // Only said: the deal alone can be analysed whatever its sheet.
    if (!courante.FeuillesValides) feuilleNonValidee(t.DonneCourante);
    return PorteeAnalyse::DonneCourante;
}

IssueAnalyse AnalyseDonnesSaisies(
    Competition& competition, PorteeAnalyse portee, const OptionsAnalyse& options)
{
    if (portee == PorteeAnalyse::Toutes) return AnalyseCompetition(competition, options);
    if (portee == PorteeAnalyse::Aucune) return IssueAnalyse::RienAFaire;
    // A fresh solver serves the single deal, and progress is then reported once, as 1 of 1.
    SolveurDoubleMort solveur;
    AnalyseUneDonne(
        solveur, competition.Donnes[static_cast<std::size_t>(competition.Tournoi.DonneCourante)]);
    if (options.Progression) options.Progression(1, 1);
    return IssueAnalyse::Terminee;
}

} // namespace plio
