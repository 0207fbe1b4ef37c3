// What each player lost in the play over a session: as declarer (the dummy's cards are the
// declarer's choice), in defence, on opening lead, and by claims; and their costliest boards.
#pragma once

#include "review/RevueSession.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plio {

// The player of a seat in a game: the file's player tag, else the seat's name ("North").
std::string NomDuJoueur(const PartieRevue& partie, int siege);

// The seat that chose a card held by `siegeCarte`: the declarer for the dummy's cards.
int SiegeQuiChoisit(const PartieRevue& partie, int siegeCarte);

// Tricks the player of `siege` lost by the cards they chose: the declarer's and the dummy's
// cards for the declarer, nothing for the dummy, their own cards for a defender.
int PerteDuJoueur(const PartieRevue& partie, int siege);
// Tricks a claim cost the side of `siege`: a claim short of what was due costs the declaring
// side, a concession of more than was due costs the defenders.
int PerteParReclamation(const PartieRevue& partie, int siege);
// The costliest card the player of `siege` chose (its index in the judged cards, the first of
// equal cost); nothing when none cost a trick.
std::optional<std::size_t> CarteLaPlusChere(const PartieRevue& partie, int siege);

struct DonneCouteuse {
    std::size_t partie = 0; // index in the session's games
    int siege = 0; // where the player sat
    int perte = 0;
};

struct BilanJoueur {
    std::string nom;
    int paire = 0; // the pair the player first sat in, 0 when the file gives none
    int jouees = 0; // boards judged, as declarer, dummy or defender
    int declarees = 0;
    int perteDeclarant = 0;
    int defendues = 0;
    int perteDefense = 0; // the opening leads' cost included
    int entames = 0;
    int perteEntames = 0;
    int perteReclamations = 0; // kept apart from the cards
    std::vector<DonneCouteuse> pires; // at most three, costliest first

    int Perte() const { return perteDeclarant + perteDefense; }
    double PerteParDonne() const { return jouees > 0 ? static_cast<double>(Perte()) / jouees : 0; }
};

// Every player of the games judged, fewest tricks lost per board played first (then by name).
std::vector<BilanJoueur> BilanParJoueur(const RevueSession& revue);

// The seat the player (by name) or pair (by number) held in the game; 0 when not at this table.
int SiegeDuJoueur(const PartieRevue& partie, const std::string& nom);
int SiegeDeLaPaire(const PartieRevue& partie, int paire);

} // namespace plio
