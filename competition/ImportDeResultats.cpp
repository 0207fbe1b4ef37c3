/*
 * Turns another scoring program's results file into a competition file. ImporteFichier reads the
 * source, CeQuiAEteTrouve builds the summary put to the user, and ProposeImport writes the
 * competition beside the source only once the user accepts, and accepts again to replace an
 * earlier import. A file not recognised as imported results gives the default outcome,
 * PasDeResultats, so the caller opens it normally.
 */
#include "competition/ImportDeResultats.h"

#include "exchange/ImportResultats.h"
#include "exchange/LegendesImport.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"

namespace plio {

namespace {

// The counts form one sentence, and each extra remark follows on its own line after a carriage
// return: for example 3 sit-outs and 2 unreadable rows give a line starting with 5.
std::string CeQuiAEteTrouve(const ImportResultats& import, std::string_view langue)
{
    const BilanImport& b = import.bilan;
    const bool match = import.competition.Tournoi.TypeCompetition == "MPQ";
    std::string texte = TexteResultatsTrouves.Texte(langue) + std::to_string(b.donnes)
        + TexteDonnes.Texte(langue) + std::to_string(b.tables) + TexteTables.Texte(langue)
        + std::to_string(b.paires) + (match ? TexteEquipes : TextePaires).Texte(langue) + ".";
    if (const int ecartees = b.absences + b.illisibles; ecartees > 0)
        texte += "\r" + std::to_string(ecartees) + TexteLignesEcartees.Texte(langue);
    // For pair events only, an IMP scale and a single table each add a remark; a team match (MPQ)
    // gets neither.
    if (!match && b.bareme == Bareme::IMP) texte += "\r" + TexteClasseAuxPoints.Texte(langue);
    if (!match && b.tables == 1) texte += "\r" + TexteUneTable.Texte(langue);
    // Deals without all their hands are still imported; the user is only warned before accepting.
    if (!DonnesCompletes(import.competition.EtatFichier))
        texte += "\r" + TexteSansLesMains.Texte(langue);
    return texte;
}

} // namespace

ImportDeResultats ProposeImport(
    const std::filesystem::path& source, Dialogues& dialogues, std::string_view langue)
{
    ImportFichier fichier = ImporteFichier(source, langue);
    // Any other outcome of the read, including a plain competition file, returns PasDeResultats
    // with no question asked.
    if (fichier.issue != IssueImport::Importe) return {};
    const std::filesystem::path cible = FichierImporte(source);
    if (!dialogues.Question(CeQuiAEteTrouve(fichier.import, langue) + "\r"
            + TexteProposeImport.Texte(langue) + cible.filename().string() + "."))
        return { IssueImportDeResultats::Refuse, {} };
    // An error from exists counts as no earlier import, so no replacement question is asked and
    // the write goes ahead.
    std::error_code erreur;
    if (std::filesystem::exists(cible, erreur)
        && !dialogues.Question(TexteRemplaceImport.Texte(langue) + cible.filename().string()
            + TexteFinDeQuestion.Texte(langue)))
        return { IssueImportDeResultats::Refuse, {} };

    Competition& competition = fichier.import.competition;
    // Set before the text is built, so the competition written refers to the imported copy and
    // never to the source file.
    competition.Tournoi.NomFichier = cible.string();
    if (!EcritAtomiquement(cible, TexteFichierPBN(competition, langue))) {
        dialogues.AfficheMessage(TexteImportNonEcrit.Texte(langue) + cible.string());
        return { IssueImportDeResultats::NonEcrit, {} };
    }
    return { IssueImportDeResultats::Importe, cible };
}

} // namespace plio
