/*
 * Turns the result of an import into text: a reason why nothing can be imported, a summary for the
 * terminal, or the same figures as JSON. Both summaries use the same helper names for the scoring
 * method and the remark kinds, so text and JSON use the same words.
 */
#include "cli/ResumeImport.h"

#include <iomanip>
#include <sstream>

namespace {

// NonDit, and any value not listed in the switch, gives "not stated".
const char* NomDuBareme(plio::Bareme bareme)
{
    switch (bareme) {
    case plio::Bareme::PointsDeMatch:
        return "matchpoints";
    case plio::Bareme::IMP:
        return "IMPs";
    case plio::Bareme::NonDit:
        break;
    }
    return "not stated";
}

// Note, and any kind not listed in the switch, gives "note".
const char* NomDeRemarque(plio::GenreRemarque genre)
{
    switch (genre) {
    case plio::GenreRemarque::ScoreDifferent:
        return "score differs";
    case plio::GenreRemarque::Ajustee:
        return "adjusted";
    case plio::GenreRemarque::Absence:
        return "sit-out";
    case plio::GenreRemarque::Illisible:
        return "skipped";
    case plio::GenreRemarque::EntameRefusee:
        return "lead refused";
    case plio::GenreRemarque::MoinsDeLignes:
        return "fewer lines";
    case plio::GenreRemarque::DonneSansResultat:
        return "board left out";
    case plio::GenreRemarque::Note:
        break;
    }
    return "note";
}

// Fixed notation with two decimals: 3.14159 gives "3.14", and 2 gives "2.00".
std::string DeuxDecimales(double x)
{
    std::ostringstream texte;
    texte << std::fixed << std::setprecision(2) << x;
    return texte.str();
}

} // namespace

std::optional<std::string> RaisonDuRefus(
    const plio::ImportFichier& fichier, const std::string& source)
{
    // Only Importe has no reason. SansResultats leaves the switch and is explained below from the
    // skipped rows.
    switch (fichier.issue) {
    case plio::IssueImport::Importe:
        return std::nullopt;
    case plio::IssueImport::Illisible:
        return "Cannot read " + source;
    case plio::IssueImport::DuProgramme:
        return source + " is a competition file of this program already: nothing to import";
    case plio::IssueImport::SansResultats:
        break;
    }
    // Tells apart a file whose rows could not be read from a file with no results at all: 3
    // unreadable rows gives "(3 rows skipped)".
    if (const int illisibles = fichier.import.bilan.illisibles; illisibles > 0)
        return source + " holds no table's result that can be read (" + std::to_string(illisibles)
            + " rows skipped): nothing to import";
    return source + " holds no table's result (a hand record?): nothing to import";
}

void AfficheRemarques(std::ostream& sortie, const plio::BilanImport& bilan)
{
    for (const plio::Remarque& r : bilan.remarques) {
        sortie << NomDeRemarque(r.genre) << ": ";
        if (!r.etui.empty()) sortie << "board " << r.etui << ", ";
        if (r.ligne != 0) sortie << "line " << r.ligne << ": ";
        sortie << r.texte << "\n";
    }
}

void AfficheResume(std::ostream& sortie, const plio::ImportResultats& import,
    const std::string& source, const std::string& fichier)
{
    const plio::BilanImport& b = import.bilan;
    const plio::Competition& c = import.competition;
    // The count b.paires is shown under "Teams" for an MPQ competition and under "Pairs"
    // otherwise.
    sortie << "Source: " << source << "\n"
           << "Written: " << fichier << "\n"
           << "Kind: " << c.Tournoi.TypeCompetition << "\n"
           << "Scored by its program in: " << NomDuBareme(b.bareme) << "\n"
           << "Boards: " << b.donnes << "\n"
           << "Tables: " << b.tables << "\n"
           << (c.Tournoi.TypeCompetition == "MPQ" ? "Teams: " : "Pairs: ") << b.paires << "\n"
           << "Lines: " << b.lignes << " (passed out " << b.passees << ", adjusted " << b.ajustees
           << ")\n"
           << "Scores that differed: " << b.scoresDifferents << "\n"
           << "Sit-outs: " << b.absences << "\n"
           << "Rows skipped: " << b.illisibles << "\n"
           << "Leads not known: " << b.entamesInconnues << "\n"
           << "Boards left out: " << b.donnesSansResultat << "\n"
           << "State: " << c.EtatFichier << "\n";
    // Published totals appear only when EcartMaximal returns a value.
    if (const auto ecart = plio::EcartMaximal(b)) {
        sortie << "Published totals: " << b.totaux.size() << " pairs, largest difference "
               << DeuxDecimales(*ecart) << "\n";
        // A total the import could not compute shows "-" in the "here" column.
        for (const plio::TotalPublie& t : b.totaux)
            sortie << "  pair " << t.paire << ": published " << DeuxDecimales(t.publie) << ", here "
                   << (t.calcule ? DeuxDecimales(*t.calcule) : "-") << "\n";
    }
    AfficheRemarques(sortie, b);
}

nlohmann::ordered_json ResumeEnJson(
    const plio::ImportResultats& import, const std::string& source, const std::string& fichier)
{
    const plio::BilanImport& b = import.bilan;
    const plio::Competition& c = import.competition;
    // ordered_json keeps keys in insertion order, so the output follows the text summary. The
    // state is written as the text from TexteEtat.
    nlohmann::ordered_json json { { "source", source }, { "written", fichier },
        { "kind", c.Tournoi.TypeCompetition }, { "scoring", NomDuBareme(b.bareme) },
        { "boards", b.donnes }, { "tables", b.tables }, { "pairs", b.paires },
        { "lines", b.lignes }, { "passed_out", b.passees }, { "adjusted", b.ajustees },
        { "scores_differing", b.scoresDifferents }, { "sit_outs", b.absences },
        { "rows_skipped", b.illisibles }, { "leads_not_known", b.entamesInconnues },
        { "boards_left_out", b.donnesSansResultat },
        { "state", std::string(plio::TexteEtat(c.EtatFichier)) } };
    nlohmann::ordered_json totaux = nlohmann::ordered_json::array();
    for (const plio::TotalPublie& t : b.totaux)
        totaux.push_back({ { "pair", t.paire }, { "published", t.publie },
            { "here", t.calcule ? nlohmann::ordered_json(*t.calcule) : nullptr } });
    // published_totals is always present, as an empty array if there are none; largest_difference
    // is added only when EcartMaximal returns a value.
    json["published_totals"] = totaux;
    if (const auto ecart = plio::EcartMaximal(b)) json["largest_difference"] = *ecart;
    nlohmann::ordered_json remarques = nlohmann::ordered_json::array();
    for (const plio::Remarque& r : b.remarques)
        remarques.push_back({ { "kind", NomDeRemarque(r.genre) }, { "board", r.etui },
            { "line", r.ligne }, { "text", r.texte } });
    json["remarks"] = remarques;
    return json;
}
