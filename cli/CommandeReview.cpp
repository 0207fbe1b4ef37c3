// plioscope-cli review FILE: the session file of an online or club session with its play
// records (read as `import` reads other programs' results), every game judged card by card on
// every core, then per player what their cards cost; with --player or --pair, that player's or
// pair's boards one by one.
#include "cli/CommandeReview.h"

#include "cli/AfficheRevue.h"
#include "cli/CompetitionAnalysee.h"
#include "cli/Progression.h"
#include "exchange/ImportResultats.h"
#include "review/BilanJoueurs.h"
#include "review/RevueSession.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

// Exit code for every refusal in Revoit: an unreadable file, the program's own file, no game, no
// card play, or the asked player or pair not found. Wrong usage gets 2 instead, through main.
constexpr int Illisible = 1;

// Filled by the CLI11 options at parse time and read only once the callback runs Revoit.
struct ArgumentsReview {
    std::string fichier;
    ChoixRevue choix;
    std::string langue; // "fr", "en", or empty for the language file's
    bool json = false;
    int taches = TousLesCoeurs();
};

// Works in order: import the file, refuse what cannot be reviewed, judge every game, total per
// player, check the asked player or pair, then print. Returns 0 or Illisible.
int Revoit(const ArgumentsReview& a)
{
    // The file is always read with "anglais", whatever --lang says; the chosen language only
    // affects progress and output.
    const plio::ImportFichier fichier = plio::ImporteFichier(a.fichier, "anglais");
    if (fichier.issue == plio::IssueImport::Illisible) {
        std::cerr << "cannot read " << a.fichier << "\n";
        return Illisible;
    }
    if (fichier.issue == plio::IssueImport::DuProgramme) {
        std::cerr << a.fichier
                  << " is a competition file of the program: it records no card play\n";
        return Illisible;
    }
    // Checked before the review so that RevoitSession is never called without a game.
    if (fichier.import.parties.empty()) {
        std::cerr << a.fichier << " holds no game with a contract\n";
        return Illisible;
    }
    // --lang first, then the program's language file, then French.
    const std::string langue = LangueDeLaCommande(a.langue);
    plio::OptionsRevue options;
    options.Taches = a.taches;
    // Empty when standard error is not a terminal, so scripts get no progress lines.
    options.Progression = ProgressionSurLeTerminal(langue);
    const plio::RevueSession revue = plio::RevoitSession(fichier.import, options);
    // A file can hold contracts and still give nothing to judge: if every game is either without
    // play or passed out, the file is refused.
    if (std::all_of(revue.parties.begin(), revue.parties.end(), [](const plio::PartieRevue& p) {
            return p.ecart == plio::Ecart::SansJeu || p.ecart == plio::Ecart::Passee;
        })) {
        std::cerr << a.fichier << " records no card play: no game to review\n";
        return Illisible;
    }
    // The per-player totals are needed before the choice is checked, because the asked player or
    // pair is looked up among them.
    const std::vector<plio::BilanJoueur> bilans = plio::BilanParJoueur(revue);
    const ChoixRevue& choix = a.choix;
    // Only when --player or --pair was given: a name or number that matches no total is refused
    // rather than printing an empty list of boards.
    if (!choix.Aucun()) {
        bool present = false;
        for (const plio::BilanJoueur& b : bilans)
            present = present || choix.Concerne(b);
        if (!present) {
            // --pair only accepts positive numbers, so a non-zero pair means --pair was given;
            // otherwise the name from --player is quoted.
            std::cerr << (choix.paire != 0 ? "no pair " + std::to_string(choix.paire)
                                           : "no player \"" + choix.joueur + "\"")
                      << " in the games judged\n";
            return Illisible;
        }
    }
    // JSON replaces the text output completely; the choice is passed so it can include that
    // player's or pair's boards.
    if (a.json) {
        std::cout << RevueEnJson(revue, bilans, choix).dump() << "\n";
        return 0;
    }
    AfficheBilan(std::cout, revue, bilans, langue);
    if (!choix.Aucun()) AfficheDonnes(std::cout, revue, choix, langue);
    return 0;
}

} // namespace

void EnregistreCommandeReview(CLI::App& app)
{
    // Shared so the callback lambda keeps the arguments alive after registration returns; each
    // option writes into its fields.
    auto a = std::make_shared<ArgumentsReview>();
    CLI::App* commande = app.add_subcommand("review",
        "Review a played session: every card of the file's play records judged double dummy, "
        "and for each player the tricks lost as declarer, in defence and on lead. Exit 0 when "
        "reviewed, 1 when the file cannot be read, is the program's own, holds no game, records no "
        "card play, or not the player or pair asked, 2 on wrong usage.");
    commande->add_option("FILE", a->fichier, "Session file (PBN) with play records; only read")
        ->required();
    auto* joueur = commande->add_option("--player", a->choix.joueur,
        "Also show this player's boards one by one (as named in the file)");
    auto* paire
        = commande->add_option("--pair", a->choix.paire, "Also show this pair's boards one by one")
              ->check(CLI::PositiveNumber);
    // Giving both --player and --pair is a CLI11 parse error, which main turns into exit code 2.
    joueur->excludes(paire);
    commande
        ->add_option("--lang", a->langue,
            "Language of the texts: fr or en (default: the program's language, else fr)")
        ->check(CLI::IsMember({ "fr", "en" }));
    commande->add_flag("--json", a->json, "Print the review as JSON");
    AjouteOptionTaches(*commande, a->taches);
    // Runs after a successful parse. A non-zero code is thrown as CLI::RuntimeError, and main
    // returns it as the process exit code.
    commande->callback([a] {
        const int code = Revoit(*a);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
