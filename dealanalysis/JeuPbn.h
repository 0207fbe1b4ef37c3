// The games of an ordinary PBN file with their play record: deal, contract, declarer, result and
// the cards in the standard play section (one line per trick, columns in seat order from the
// opening leader, "-" for a card not played, "*" ending the section).
#pragma once

#include "model/DonneAleatoire.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plio {

struct PartiePbn {
    std::string Board;
    std::string Deal;
    std::string Contract;
    std::string Declarer;
    std::string Result;
    std::string Play; // the opening leader of the play section; empty when there is none
    std::vector<std::vector<std::string>> Plis; // the play section's cards, one row per trick
};

// The games of the file's lines, in file order.
std::vector<PartiePbn> LitPartiesPbn(const std::vector<std::string>& lignes);

// Adds the cards of one line of a play section (comments and tags already left out) to the
// tricks; annotations are left out. False once the line ends the section ("*").
bool LitLigneDeJeu(std::string_view donnees, std::vector<std::vector<std::string>>& plis);

struct JeuPbn {
    MainsDonne Mains {};
    int Declarant = 0;
    int Atout = 0; // strain mod 5
    int CodeContrat = 0;
    std::vector<std::pair<int, int>> Cartes; // (suit, rank) in the order played
};

// The game ready to judge, or why it cannot be: the text of the reason.
struct LectureJeuPbn {
    std::optional<JeuPbn> Jeu;
    std::string Raison;
};
LectureJeuPbn JeuDePartie(const PartiePbn& partie);

// A card written suit then rank ("SA", "HT") or rank then suit ("AS", "TH"), as (suit, rank).
std::optional<std::pair<int, int>> LitCarte(std::string_view texte, bool couleurDabord);

} // namespace plio
