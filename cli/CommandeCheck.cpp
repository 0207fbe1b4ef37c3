// plioscope-cli check FILE [--json]: what opening the file would give, found on a copy so that
// nothing on disk changes.
#include "cli/CommandeCheck.h"
#include "competition/ChargeFichierPBN.h"
#include "exchange/ImportResultats.h"
#include "model/Dialogues.h"
#include "pbn/FeuilleValide.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Maps a field number to the name shown in reports. Numbers 1 to 10 index the table, and anything
// else gives an empty name. In a team match, field 8 is the IMP result and field 9 is the lead.
// For example, field 8 gives "NS percentage" in a pairs tournament and "IMP result" when match is
// true.
const char* NomDuChamp(int champ, bool match)
{
    // Index 0 is an empty placeholder so that field numbers 1 to 10 index the table directly.
    static const char* const Noms[] = { "", "NS pair", "EW pair", "contract", "declarer", "result",
        "NS score", "EW score", "NS percentage", "EW percentage", "lead" };
    if (match && champ == 8) return "IMP result";
    if (match && champ == 9) return "lead";
    return champ >= 1 && champ <= 10 ? Noms[champ] : "";
}

// Gives a sheet's text for a field, numbered as in NomDuChamp: pair numbers and scores go through
// std::to_string, and the other fields come back as stored. With match, field 9 gives the lead, so
// text and name agree. Every number not listed, including 10 and 0, gives the lead.
std::string TexteDuChamp(const plio::ResultsSheet& f, int champ, bool match)
{
    switch (champ) {
    case 1:
        return std::to_string(f.PaireNS);
    case 2:
        return std::to_string(f.PaireEO);
    case 3:
        return f.Contrat;
    case 4:
        return f.Declarant;
    case 5:
        return f.Resultat;
    case 6:
        return std::to_string(f.ScoreNS);
    case 7:
        return std::to_string(f.ScoreEO);
    case 8:
        return f.PourcentNS;
    case 9:
        return match ? f.Entame : f.PourcentEO;
    default:
        return f.Entame;
    }
}

// Finds where sheet i of deal b was read, indexed [deal][sheet] in the diagnostic. A deal or sheet
// the diagnostic does not hold gives a default-constructed origin, so no lookup goes out of
// bounds.
plio::OrigineFeuille Origine(const plio::DiagnosticLecture& diagnostic, int b, int i)
{
    // A negative number converts to a very large size_t and fails the bounds check below.
    const auto deal = static_cast<std::size_t>(b);
    const auto sheet = static_cast<std::size_t>(i);
    if (deal < diagnostic.feuilles.size() && sheet < diagnostic.feuilles[deal].size())
        return diagnostic.feuilles[deal][sheet];
    return {};
}

// Builds a refused-field reason. These keys are the ones Raison reads back to build the text line.
json Champ(int i, int ligne, int champ, bool match, const std::string& texte)
{
    return { { "sheet", i }, { "line", ligne }, { "field", champ },
        { "field_name", NomDuChamp(champ, match) }, { "text", texte } };
}

// The first reason the deal's sheets are not valid: a field refused when the file was read; the
// deal not complete; a figure its lines do not give; else the first field the sheet rules
// refuse.
json RaisonFeuillesInvalides(
    const plio::Competition& c, const plio::DiagnosticLecture& diagnostic, int b)
{
    // b is used unchecked as an index. Rapport only passes deal numbers from 1 to NombreDonnes.
    const plio::board& donne = c.Donnes[static_cast<std::size_t>(b)];
    // In an MPQ competition, fields 8 and 9 are named and read differently.
    const bool match = c.Tournoi.TypeCompetition == "MPQ";
    // A reason without a "sheet" key is printed by Raison as its text alone.
    if (donne.NombreFeuilles < 1) return { { "text", "no result sheet" } };
    // Fields refused while reading are checked on every sheet before completeness. A read refusal
    // therefore wins over an incomplete deal.
    for (int i = 1; i <= donne.NombreFeuilles; ++i) {
        const plio::OrigineFeuille origine = Origine(diagnostic, b, i);
        if (origine.champInvalide != 0)
            return Champ(i, origine.ligne, origine.champInvalide, match, origine.texte);
    }
    if (!donne.DonneValide)
        return { { "text", "sheets of an incomplete deal are not counted valid" } };
    // chiffres can be shorter than the deal list, so the index is checked before it is used. An
    // entry is present only when a figure was read that the lines do not give.
    if (static_cast<std::size_t>(b) < diagnostic.chiffres.size()) {
        if (const auto& lu = diagnostic.chiffres[static_cast<std::size_t>(b)]) {
            const int i = lu->position.feuille;
            json raison
                = Champ(i, Origine(diagnostic, b, i).ligne, lu->position.champ, match, lu->texte);
            // Raison appends this text after the quoted field.
            raison["because"] = "does not follow from the lines";
            return raison;
        }
    }
    // This check runs only when every earlier check passed. Its field text is taken from the
    // stored sheet, because ChampInvalide returns only the field number.
    for (int i = 1; i <= donne.NombreFeuilles; ++i) {
        const auto refuse = plio::ChampInvalide(donne, i, c.Tournoi.TypeCompetition);
        if (!refuse) continue;
        return Champ(i, Origine(diagnostic, b, i).ligne, *refuse, match,
            TexteDuChamp(donne.Feuilles[static_cast<std::size_t>(i)], *refuse, match));
    }
    // Reached when the deal is marked invalid but none of the checks above finds a cause.
    return { { "text", "sheets not validated" } };
}

// Builds one entry per deal, from 1 to NombreDonnes, and adds a reason only for deals whose sheets
// are invalid. The top-level keys are the ones AfficheTexte prints. Check merges them after "file"
// and "corrupt".
json Rapport(const plio::Competition& c, const plio::DiagnosticLecture& diagnostic)
{
    const plio::Ttournoi& t = c.Tournoi;
    json donnes = json::array();
    for (int b = 1; b <= t.NombreDonnes; ++b) {
        const plio::board& d = c.Donnes[static_cast<std::size_t>(b)];
        json donne = { { "deal", b }, { "board", d.NumeroEtui }, { "hands_valid", d.DonneValide },
            { "sheets_valid", d.FeuillesValides } };
        if (!d.FeuillesValides) donne["reason"] = RaisonFeuillesInvalides(c, diagnostic, b);
        donnes.push_back(donne);
    }
    return { { "source", diagnostic.pbnOrdinaire ? "ordinary PBN" : "Plioscope" },
        { "kind", t.TypeCompetition }, { "name", t.NomCompetition }, { "deals", t.NombreDonnes },
        { "tables", t.NombreTables }, { "state", std::string(plio::TexteEtat(c.EtatFichier)) },
        { "boards", donnes } };
}

std::string Raison(const json& r)
{
    if (!r.contains("sheet")) return r["text"].get<std::string>();
    std::string texte = "sheet " + std::to_string(r["sheet"].get<int>());
    if (r["line"].get<int>() > 0) texte += ", line " + std::to_string(r["line"].get<int>());
    texte += ", field " + std::to_string(r["field"].get<int>()) + " ("
        + r["field_name"].get<std::string>() + ") \"" + r["text"].get<std::string>() + "\"";
    if (r.contains("because")) texte += " " + r["because"].get<std::string>();
    return texte;
}

// Prints the report as text. A corrupt report holds only file, corrupt, message and line, so it
// stops after them.
void AfficheTexte(const json& r)
{
    std::cout << "File: " << r["file"].get<std::string>() << "\n";
    if (r.value("corrupt", false)) {
        std::cout << r["message"].get<std::string>() << "\nLine: " << r["line"].get<int>() << "\n";
        return;
    }
    std::cout << "Source: " << r["source"].get<std::string>() << " file\n"
              << "Kind: " << r["kind"].get<std::string>()
              << "\nName: " << r["name"].get<std::string>() << "\nDeals: " << r["deals"].get<int>()
              << "\nTables: " << r["tables"].get<int>()
              << "\nState: " << r["state"].get<std::string>() << "\n";
    // This key is present only when the same file also imported as another program's results.
    if (r.contains("other_program_results")) {
        const json& autre = r["other_program_results"];
        std::cout << "Results of another program: " << autre["boards"].get<int>() << " boards, "
                  << autre["tables"].get<int>() << " tables, " << autre["pairs"].get<int>()
                  << " pairs, " << autre["lines"].get<int>() << " lines (import makes them a "
                  << "competition)\n";
    }
    for (const json& d : r["boards"]) {
        std::cout << "Deal " << d["deal"].get<int>() << " (board " << d["board"].get<int>()
                  << "): hands " << (d["hands_valid"].get<bool>() ? "valid" : "incomplete")
                  << ", sheets ";
        if (d["sheets_valid"].get<bool>())
            std::cout << "valid\n";
        else
            std::cout << "invalid: " << Raison(d["reason"]) << "\n";
    }
}

// A private folder for the copy, removed whatever happens.
class DossierDeTravail {
public:
    // mkdtemp replaces the XXXXXX in the string's own buffer and creates a directory only its
    // owner can use. When it fails, chemin_ stays empty, and Check tests for that.
    DossierDeTravail()
    {
        std::string modele = (fs::temp_directory_path() / "plioscope-check-XXXXXX").string();
        if (::mkdtemp(modele.data())) chemin_ = modele;
    }
    // The error_code overload of remove_all keeps the destructor from throwing. It removes the
    // copy together with anything opening it wrote beside it.
    ~DossierDeTravail()
    {
        std::error_code ignore;
        if (!chemin_.empty()) fs::remove_all(chemin_, ignore);
    }
    const fs::path& chemin() const { return chemin_; }

private:
    fs::path chemin_;
};

// Opens a copy, not the file itself, so whatever opening writes stays in the working folder.
// dossier is declared first, so it is destroyed after every other local. Exit codes: 0 when read,
// 2 when corrupt, 1 otherwise.
int Check(const std::string& fichier, bool enJson)
{
    DossierDeTravail dossier;
    std::error_code erreur;
    // The copy keeps the file's own name inside the private folder.
    const fs::path copie = dossier.chemin() / fs::path(fichier).filename();
    // The empty path is tested first. With an empty folder path, copie would be a bare file name,
    // and the copy would land in the current directory. The folder is new, so copy_file never
    // meets an existing destination.
    if (dossier.chemin().empty() || !fs::is_regular_file(fichier, erreur)
        || !fs::copy_file(fichier, copie, erreur)) {
        std::cerr << "Cannot read " << fichier << "\n";
        return 1;
    }
    plio::Competition competition;
    plio::DialoguesScriptes dialogues;
    const plio::OuvertureFichier ouverture
        = plio::ChargeFichierPBN(competition, copie, dialogues, "anglais");

    // The report names the path given on the command line, not the copy.
    json rapport = { { "file", fichier } };
    // A corrupt file still produces a report, and it exits with 2.
    if (ouverture.resultat.issue == plio::IssueFichier::Corrompue) {
        rapport["corrupt"] = true;
        rapport["message"] = ouverture.resultat.message;
        rapport["line"] = ouverture.resultat.ligne;
    } else if (!ouverture.resultat.reussi()) {
        std::cerr << "Cannot read " << fichier << "\n";
        return 1;
    } else {
        rapport["corrupt"] = false;
        // update adds Rapport's keys after "file" and "corrupt", keeping ordered_json's insertion
        // order.
        rapport.update(Rapport(competition, ouverture.diagnostic));
        // The file read as a hand record may hold another scoring program's results.
        if (const plio::ImportFichier autre = plio::ImporteFichier(fichier, "anglais");
            autre.issue == plio::IssueImport::Importe) {
            const plio::BilanImport& b = autre.import.bilan;
            rapport["other_program_results"] = { { "boards", b.donnes }, { "tables", b.tables },
                { "pairs", b.paires }, { "lines", b.lignes } };
        }
    }
    if (enJson)
        std::cout << rapport.dump(2) << "\n";
    else
        AfficheTexte(rapport);
    // Only 0 or 2 can come from here, because both failures with code 1 returned earlier.
    return rapport["corrupt"].get<bool>() ? 2 : 0;
}

} // namespace

// The values live in shared_ptrs so that they outlive this function. CLI11 fills them while
// parsing, and the callback reads them after that.
void EnregistreCommandeCheck(CLI::App& app)
{
    auto* commande = app.add_subcommand("check",
        "Read a competition file and report its state (works on a copy: nothing on disk changes). "
        "Exit 0 when read, 2 when the file is corrupted, 1 when it cannot be read.");
    auto fichier = std::make_shared<std::string>();
    auto enJson = std::make_shared<bool>(false);
    commande
        ->add_option(
            "FILE", *fichier, "Competition file (the program's PBN or an ordinary PBN file)")
        ->required();
    commande->add_flag("--json", *enJson, "Print the report as JSON");
    commande->callback([fichier, enJson] {
        const int code = Check(*fichier, *enJson);
        // Throwing CLI::RuntimeError carries a nonzero exit code out of the callback. Code 0
        // returns normally.
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
