/*
 * Uses a competition's file state to choose a message to show first, then refuses, rescores, or
 * solves and saves.
 */
#include "competition/AnalyseFichier.h"

#include "competition/Enregistrement.h"
#include "model/Textes.h"

namespace plio {

// Returns the message number for each state; only a fully analysed file with sheets gets no
// message.
std::optional<int> MessageAvantAnalyse(TEtatFichier etat)
{
    switch (etat) {
    case TEtatFichier::Aucun:
    case TEtatFichier::Incomplet:
        return 40;
    case TEtatFichier::Donnes:
        return 41;
    case TEtatFichier::DonnesAnalysees:
        return 42;
    case TEtatFichier::DonnesFeuilles:
        return 43;
    case TEtatFichier::DonnesFeuillesAnalysees:
        return std::nullopt;
    }
    return std::nullopt;
}

IssueAnalyseFichier AnalyseFichier(Competition& competition, Dialogues& dialogues,
    std::string_view langue, const Resolution& resout)
{
    if (const auto message = MessageAvantAnalyse(competition.EtatFichier))
        dialogues.AfficheMessage(Message(*message, langue));
    // The message above is shown even when the file is then refused.
    if (!DonnesCompletes(competition.EtatFichier)) return IssueAnalyseFichier::Refusee;
    // An analysed file only has its scores recomputed in memory, and nothing is saved.
    if (AnalyseFaite(competition.EtatFichier)) {
        AnalyseCompetition(competition);
        return IssueAnalyseFichier::Terminee;
    }
    // If solving is cancelled, the function returns before saving, so the file on disk stays as it
    // was.
    if (resout(competition) == IssueAnalyse::Annulee) return IssueAnalyseFichier::Annulee;
    // Written here, on the calling thread: a failure may have to be shown.
    if (!EnregistreCompetition(competition, dialogues, langue).reussi())
        return IssueAnalyseFichier::NonEnregistree;
    return IssueAnalyseFichier::Terminee;
}

} // namespace plio
