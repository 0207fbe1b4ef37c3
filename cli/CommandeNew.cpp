// plioscope-cli new: creates a competition file as the creation window and the creating
// sequence do (file name, defaults, dealers and vulnerabilities, one empty result line per table
// on every board), its deals dealt at random or taken from a hand-record file.
#include "cli/CommandeNew.h"
#include "competition/CreationCompetition.h"
#include "competition/Enregistrement.h"
#include "entry/DonnesAleatoires.h"
#include "entry/DonnesReprises.h"
#include "model/Dialogues.h"
#include "model/Textes.h"
#include "pbn/LectureFichier.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

namespace fs = std::filesystem;
// Used for every message and file operation of this command.
constexpr std::string_view Langue = "anglais";

// Tables and deals stay text, because CreeCompetition checks them and returns a refusal.
// graineDonnee tells a seed of 0 apart from no seed at all.
struct OptionsNew {
    std::string dossier;
    std::string type;
    std::string tables;
    std::string donnes;
    std::string nom;
    std::string lieu;
    std::string date;
    bool aleatoires = false;
    unsigned graine = 0;
    bool graineDonnee = false;
    std::string source;
};

// Messages go to the error stream: the standard output holds only the file's path.
class DialoguesConsole final : public plio::Dialogues {
public:
    // Every dialogue is answered without input: an entry gets its default and a question gets
    // "yes". Messages go to the error stream.
    void AfficheMessage(const std::string& texte) override { std::cerr << texte << "\n"; }
    std::optional<std::string> Saisie(
        const std::string&, const std::string&, const std::string& defaut) override
    {
        return defaut;
    }
    bool Question(const std::string&) override { return true; }
};

// Prints the message, then throws. CLI11 turns the code into the exit code.
[[noreturn]] void Refuse(const std::string& texte, int code)
{
    std::cerr << texte << "\n";
    throw CLI::RuntimeError(code);
}

// The deals of the hand-record file, or a refusal with exit code 2.
plio::Competition Source(const std::string& fichier)
{
    // An unreadable file and a file read with an error are both refused with code 2. Only the
    // second has a message and a line.
    plio::LectureFichier lecture = plio::LitFichierPBN(fichier, Langue);
    if (lecture.resultat.issue == plio::IssueFichier::Illisible)
        Refuse("Cannot read " + fichier, 2);
    if (!lecture.resultat.reussi())
        Refuse(fichier + ": " + lecture.resultat.message + " (line "
                + std::to_string(lecture.resultat.ligne) + ")",
            2);
    return std::move(lecture.competition);
}

// The order matters. The competition is created, which sets its file name, and the source deals
// are taken. Only then is an existing file refused, and nothing is written until every check has
// passed.
void New(const OptionsNew& o)
{
    plio::ParametresCreation parametres;
    parametres.matchParEquipes = o.type == "MPQ";
    parametres.paires = o.tables;
    parametres.donnes = o.donnes;
    parametres.nom = o.nom;
    parametres.lieu = o.lieu;
    parametres.date = o.date;
    // The comparison is textual, so only the exact text of PairesDUnMatch passes.
    if (parametres.matchParEquipes && o.tables != plio::PairesDUnMatch)
        Refuse("A team match is played at two tables: --tables must be 2", 2);
    plio::Competition competition;
    // The message number depends on whether the number of deals was the refused value.
    if (const auto refus = plio::CreeCompetition(competition, parametres, o.dossier))
        Refuse(plio::Message(*refus == plio::RefusCreation::NombreDonnes ? 44 : 45, Langue)
                + " (a whole number from 1 to 5000 is expected)",
            2);
    // This is a reference into competition, so it shows the name that CreeCompetition set.
    const std::string& chemin = competition.Tournoi.NomFichier;

    plio::Competition source;
    if (!o.aleatoires) {
        source = Source(o.source);
        // A refusal either finds too few distinct boards or names the source deal that is not
        // complete.
        if (const auto refus = plio::ReprendDonnes(competition, source)) {
            if (refus->raison == plio::RefusReprise::TropPeuDeDonnes)
                Refuse(o.source + " holds " + std::to_string(source.Tournoi.NombreDonnes)
                        + " distinct boards, fewer than " + o.donnes,
                    2);
            Refuse(o.source + ": board "
                    + std::to_string(
                        source.Donnes[static_cast<std::size_t>(refus->donne)].NumeroEtui)
                    + " (deal " + std::to_string(refus->donne) + ") is not complete",
                2);
        }
    }

    // Nothing typed is ever lost: an existing competition is not replaced.
    std::error_code erreur;
    // If exists fails, it reports false through erreur, and creation goes on to the write.
    if (fs::exists(chemin, erreur)) Refuse(chemin + " already exists", 1);
    // Errors here are ignored. A folder that could not be made shows up as a failed write, with
    // exit code 1.
    fs::create_directories(o.dossier, erreur);

    DialoguesConsole dialogues;
    bool ecrit = false;
    if (o.aleatoires) {
        // Without --seed, the clock's tick count is cut down to unsigned and used as the seed.
        const unsigned graine = o.graineDonnee
            ? o.graine
            : static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
        // GenereDonnes writes the file itself. The source path saves the competition with the
        // deals it took.
        ecrit = plio::GenereDonnes(competition, graine, dialogues, Langue).reussi();
    } else {
        ecrit = plio::EnregistreCompetition(competition, dialogues, Langue).reussi();
    }
    // The writer has already reported through the dialogues, so only the exit code is set here.
    if (!ecrit) throw CLI::RuntimeError(1);
    // The path is the only thing written to the standard output.
    std::cout << chemin << "\n";
}

} // namespace

void EnregistreCommandeNew(CLI::App& app)
{
    auto* commande = app.add_subcommand("new",
        "Create a competition file in FOLDER, named after its name, place and date, and print "
        "its path. Exit 0 when written, 2 on wrong usage or a source file without enough "
        "complete deals, 1 when the file exists already or cannot be written.");
    auto o = std::make_shared<OptionsNew>();
    commande->add_option("FOLDER", o->dossier, "Folder of the competition files")->required();
    commande->add_option("--kind", o->type, "TPP (pairs tournament) or MPQ (team match)")
        ->required()
        ->check(CLI::IsMember({ "TPP", "MPQ" }));
    commande->add_option("--tables", o->tables, "Number of East-West pairs, i.e. of tables")
        ->required();
    commande->add_option("--deals", o->donnes, "Number of deals")->required();
    commande->add_option("--name", o->nom, "Name of the competition (default XX)");
    commande->add_option("--place", o->lieu, "Place (default LL)");
    commande->add_option("--date", o->date, "Date (default 99)");
    auto* aleatoires = commande->add_flag("--random", o->aleatoires, "Deal every board at random");
    // --seed is accepted only with --random. The each callback records that a seed was typed, even
    // when it is 0.
    commande->add_option("--seed", o->graine, "Seed of the random deals (default: the clock)")
        ->needs(aleatoires)
        ->each([o](const std::string&) { o->graineDonnee = true; });
    auto* source = commande->add_option("--deals-from", o->source,
        "Take the first boards of this PBN hand-record file, with their numbers, dealers, "
        "vulnerabilities and cards");
    // Together with the group requiring one option, exactly one source of deals must be given.
    aleatoires->excludes(source);
    auto* groupe = commande->add_option_group("deals");
    groupe->add_option(aleatoires);
    groupe->add_option(source);
    groupe->require_option(1);
    commande->callback([o] { New(*o); });
}
