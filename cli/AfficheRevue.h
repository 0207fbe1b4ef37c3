// A session review printed for players: the summary per player with their costliest boards and
// the games left out, one player's or pair's boards one by one, or all of it as JSON.
#pragma once

#include "review/BilanJoueurs.h"
#include "review/RevueSession.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

// The player (by name) or pair (by number) whose boards are shown; neither for the summary only.
struct ChoixRevue {
    std::string joueur;
    int paire = 0;

    bool Aucun() const { return joueur.empty() && paire == 0; }
    // Where the chosen player or pair sat in the game (a seat of theirs), 0 when not there.
    int Siege(const plio::PartieRevue& partie) const;
    // Tricks the chosen player or pair lost by their cards in the game.
    int Perte(const plio::PartieRevue& partie) const;
    bool Concerne(const plio::BilanJoueur& bilan) const;
    // Whether the chosen player or pair chose the card held by `siegeCarte`.
    bool Choisit(const plio::PartieRevue& partie, int siegeCarte) const;
};

// `langue`: "french" or "anglais".
void AfficheBilan(std::ostream& sortie, const plio::RevueSession& revue,
    const std::vector<plio::BilanJoueur>& bilans, const std::string& langue);
void AfficheDonnes(std::ostream& sortie, const plio::RevueSession& revue, const ChoixRevue& choix,
    const std::string& langue);

// {"games":[...],"players":[...]}: with a choice, only the chosen games and players.
nlohmann::ordered_json RevueEnJson(const plio::RevueSession& revue,
    const std::vector<plio::BilanJoueur>& bilans, const ChoixRevue& choix);
