// plioscope-cli judge: every card of a play judged double dummy. For the position before the
// first card and after each card, the declaring side's tricks with best play from there on, and
// what each card cost its own side.
#include "cli/CommandeJudge.h"

#include "cli/CartesJugees.h"
#include "dealanalysis/JeuJuge.h"
#include "dealanalysis/JeuPbn.h"
#include "model/LectureNombres.h"
#include "pbn/FichierTexte.h"
#include "solver/ServicesSolveur.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <optional>

namespace {

using json = nlohmann::ordered_json;

struct ArgumentsJudge {
    std::vector<std::string> positionnels; // DEAL STRAIN DECLARER CARD ...
    std::string pbn;
    // Absent means every game of the file.
    std::optional<int> board;
    bool enJson = false;
};

// A strain's position in this table is the strain number given to JugeJeu: 0 is no trump, then 1
// to 4 are clubs, diamonds, hearts and spades.
constexpr const char* LettresStrains[] = { "NT", "C", "D", "H", "S" };

// Prints one line per card, numbered from 1: the seat, the card, the tricks after it (Total) and
// its cost (Cout).
void AfficheJeu(std::ostream& sortie, const plio::JeuJuge& jeu)
{
    sortie << "Start: " << jeu.Depart << "\n";
    int numero = 0;
    for (const plio::CarteJugee& c : jeu.Cartes)
        sortie << ++numero << " " << LettresSieges[c.Carte.Siege] << " "
               << TexteCarte(c.Carte.Couleur, c.Carte.Rang) << " " << c.Total << " " << c.Cout
               << "\n";
}

// The card that stops the play, named by its position; nothing when every card was played.
bool SignaleRefus(const plio::JeuJuge& jeu, const std::vector<std::pair<int, int>>& cartes,
    const std::string& prefixe)
{
    // CarteRefusee is the position of the refused card, counted from 1. Zero means no card was
    // refused.
    if (jeu.CarteRefusee == 0) return false;
    // Subtracting 1 turns the 1-based position into an index into the cards as given.
    const auto& [couleur, rang] = cartes[static_cast<std::size_t>(jeu.CarteRefusee - 1)];
    std::cerr << prefixe << "card " << jeu.CarteRefusee << " (" << TexteCarte(couleur, rang) << ") "
              << NomRefus(jeu.Refus) << "\n";
    return true;
}

// Checks the deal, strain, declarer, card count and each card in that order. Every usage error
// returns 2 before the solver is built.
int JugeDonne(const ArgumentsJudge& a)
{
    const auto& p = a.positionnels;
    if (p.size() < 3) {
        std::cerr << "judge needs DEAL STRAIN DECLARER [CARD ...], or --pbn FILE\n";
        return 2;
    }
    const auto mains = plio::LitMains(p[0]);
    if (!mains) {
        std::cerr << "invalid deal \"" << p[0]
                  << "\": expected a seat letter, a colon and four hands of 13 different cards\n";
        return 2;
    }
    // The match is exact and case-sensitive, so "nt" is refused. The strain texts differ, so at
    // most one can match.
    int atout = -1;
    for (int s = 0; s <= 4; ++s)
        if (p[1] == LettresStrains[s]) atout = s;
    if (atout < 0) {
        std::cerr << "invalid strain \"" << p[1] << "\": expected C, D, H, S or NT\n";
        return 2;
    }
    // Only a single letter other than "O" reaches SiegeDeLettre. Anything else, or a zero from it,
    // is refused.
    const int declarant = p[2].size() == 1 && p[2] != "O" ? plio::SiegeDeLettre(p[2][0]) : 0;
    if (declarant == 0) {
        std::cerr << "invalid declarer \"" << p[2] << "\": expected N, E, S or W\n";
        return 2;
    }
    // p.size() is at least 3 here, so the subtraction cannot wrap.
    if (p.size() - 3 > 52) {
        std::cerr << "at most 52 cards\n";
        return 2;
    }
    std::vector<std::pair<int, int>> cartes;
    // Cards are numbered from 1 in messages: argument 3 is card 1, which is why i - 2 is shown.
    for (std::size_t i = 3; i < p.size(); ++i) {
        const auto carte = plio::LitCarte(p[i], false);
        if (!carte) {
            std::cerr << "card " << i - 2 << " (\"" << p[i]
                      << "\") is no card: expected rank then suit, e.g. AH or TC\n";
            return 2;
        }
        cartes.push_back(*carte);
    }
    auto solveur = std::make_unique<plio::SolveurDoubleMort>();
    // JugeJeu is given every card. A card it refuses is reported before anything goes to the
    // standard output.
    const plio::JeuJuge jeu = plio::JugeJeu(*mains, declarant, atout, cartes, *solveur);
    if (SignaleRefus(jeu, cartes, "")) return 2;
    if (a.enJson)
        std::cout << json { { "start", jeu.Depart }, { "cards", CartesEnJson(jeu) } }.dump()
                  << "\n";
    else
        AfficheJeu(std::cout, jeu);
    return 0;
}

// Judges every game of the file, or only the one chosen with --board. A game whose play cannot be
// read is skipped with a message. A refused card sets the exit code to 2 but does not stop the
// other games.
int JugeFichier(const ArgumentsJudge& a)
{
    if (!a.positionnels.empty()) {
        std::cerr << "judge --pbn FILE takes no deal, strain, declarer or cards\n";
        return 2;
    }
    // An unreadable file is code 1, unlike the usage errors, which are code 2.
    const auto octets = plio::LitOctets(a.pbn);
    if (!octets) {
        std::cerr << "cannot read " << a.pbn << "\n";
        return 1;
    }
    // One solver is built and reused for every game of the file.
    auto solveur = std::make_unique<plio::SolveurDoubleMort>();
    json parties = json::array();
    bool trouve = false;
    bool refus = false;
    for (const plio::PartiePbn& partie : plio::LitPartiesPbn(plio::DecoupeLignes(*octets))) {
        // The board is compared as text with std::to_string's decimal form.
        if (a.board && partie.Board != std::to_string(*a.board)) continue;
        // The flag is set before the play is read, so a chosen board with no readable play still
        // counts as found.
        trouve = true;
        const std::string nom = "board " + partie.Board + ": ";
        const plio::LectureJeuPbn lecture = plio::JeuDePartie(partie);
        if (!lecture.Jeu) {
            std::cerr << nom << lecture.Raison << ", skipped\n";
            continue;
        }
        const plio::JeuPbn& j = *lecture.Jeu;
        const plio::JeuJuge jeu = plio::JugeJeu(j.Mains, j.Declarant, j.Atout, j.Cartes, *solveur);
        if (SignaleRefus(jeu, j.Cartes, nom)) {
            refus = true;
            continue;
        }
        const std::string declarant(1, LettresSieges[j.Declarant]);
        const std::string contrat = partie.Contract;
        if (a.enJson) {
            // The result is null in JSON when the Result tag does not read as an integer.
            json resultat = nullptr;
            if (const auto r = plio::LitEntier(partie.Result)) resultat = *r;
            parties.push_back({ { "board", partie.Board }, { "contract", contrat },
                { "declarer", declarant }, { "result", resultat }, { "start", jeu.Depart },
                { "cards", CartesEnJson(jeu) } });
        } else {
            std::cout << "Board " << partie.Board << ": " << contrat << " by " << declarant
                      << ", result " << (partie.Result.empty() ? "-" : partie.Result) << "\n";
            AfficheJeu(std::cout, jeu);
            std::cout << "\n";
        }
    }
    // "Not found" is reported only when a board was asked for. A file with no games gives an empty
    // list and exit code 0.
    if (a.board && !trouve) {
        std::cerr << "no board " << *a.board << " in " << a.pbn << "\n";
        return 1;
    }
    // JSON is printed once, after every game, as a single object. Text is printed game by game.
    if (a.enJson) std::cout << json { { "games", parties } }.dump() << "\n";
    return refus ? 2 : 0;
}

} // namespace

void EnregistreCommandeJudge(CLI::App& app)
{
    auto a = std::make_shared<ArgumentsJudge>();
    CLI::App* commande = app.add_subcommand("judge",
        "Double-dummy judgement of a card play: the declaring side's tricks with best play before "
        "the first card and after each card, and what each card cost its side. Exit 0 when "
        "judged, 2 on wrong usage or when a card is not in the hand to play or is a revoke, 1 "
        "when the file cannot be read or holds no such board.");
    commande->add_option("DEAL STRAIN DECLARER CARD", a->positionnels,
        "PBN deal text, strain (C D H S NT), declarer (N E S W), then the cards played, rank then "
        "suit (AH, TC)");
    commande->add_option("--pbn", a->pbn, "Judge every game of a PBN file with a play record");
    commande->add_option("--board", a->board, "With --pbn: only this board")
        ->check(CLI::PositiveNumber);
    commande->add_flag("--json", a->enJson, "Print the judgement as JSON");
    commande->callback([a] {
        // The presence of --pbn chooses the mode. Without it, JugeDonne ignores --board.
        const int code = a->pbn.empty() ? JugeDonne(*a) : JugeFichier(*a);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
