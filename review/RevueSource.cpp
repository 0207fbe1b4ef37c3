/*
 * Finds and judges the card play behind a competition. RevueDeLaSource imports the given file, or
 * the session file it came from when the import answers DuProgramme. It keeps that import only
 * when some game records play and MemeCompetition finds the same deal count, pairs and hands.
 * RevoitSession then judges it.
 */
#include "review/RevueSource.h"

#include "exchange/ImportResultats.h"

#include <algorithm>

namespace plio {

namespace {

// The same deals and the same pairs, as when the competition was imported from that file and not
// changed since.
bool MemeCompetition(const ImportResultats& import, const Competition& competition)
{
    const Ttournoi& a = import.competition.Tournoi;
    const Ttournoi& b = competition.Tournoi;
    if (a.NombreDonnes != b.NombreDonnes || a.Paires.size() != b.Paires.size()) return false;
    // Index 0 of Paires is skipped, and deals are compared from 1 to NombreDonnes.
    for (std::size_t p = 1; p < a.Paires.size(); ++p)
        if (a.Paires[p].Numero != b.Paires[p].Numero || a.Paires[p].Joueur1 != b.Paires[p].Joueur1
            || a.Paires[p].Joueur2 != b.Paires[p].Joueur2)
            return false;
    for (int d = 1; d <= a.NombreDonnes; ++d)
        if (import.competition.Donnes[static_cast<std::size_t>(d)].Couleurs
            != competition.Donnes[static_cast<std::size_t>(d)].Couleurs)
            return false;
    return true;
}

} // namespace

std::optional<RevueSession> RevueDeLaSource(const std::filesystem::path& fichier,
    const Competition& competition, std::string_view langue, const OptionsRevue& options)
{
    ImportFichier source = ImporteFichier(fichier, langue);
    // With no source path found, the issue stays DuProgramme and the function returns nothing.
    if (source.issue == IssueImport::DuProgramme)
        if (const auto importe = SourceImportee(fichier)) source = ImporteFichier(*importe, langue);
    if (source.issue != IssueImport::Importe) return std::nullopt;
    // A file with no play in any game would give an empty review, so it is refused before judging.
    if (std::ranges::none_of(
            source.import.parties, [](const PartieImportee& p) { return !p.jeu.Play.empty(); })
        || !MemeCompetition(source.import, competition))
        return std::nullopt;
    return RevoitSession(source.import, options);
}

} // namespace plio
