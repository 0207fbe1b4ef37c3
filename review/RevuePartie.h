// The review of one table's game: every card of its play record judged double dummy, with what
// each card cost the side of the seat that held it, the opening lead's cost, and the claim that
// ended the play early measured on its own. A game that cannot be judged says why.
#pragma once

#include "dealanalysis/JeuJuge.h"
#include "dealanalysis/JeuPbn.h"
#include "exchange/ImportResultats.h"
#include "solver/SolveurDoubleMort.h"

#include <array>
#include <optional>
#include <string>

namespace plio {

// Why a game is left out of the sums.
enum class Ecart {
    Aucun,
    SansJeu, // no play record, or one without a card
    Passee, // passed out
    SansContrat, // no contract, declarer or deal that can be played (adjusted, unreadable)
    JeuIllegal, // a card that is a revoke or that its seat does not hold
    ResultatImpossible, // the result claimed is more or fewer tricks than were left to take
};

struct PartieRevue {
    PartieImportee source; // who sat where, the contract and the play as the file gives them
    Ecart ecart = Ecart::Aucun;
    std::string raison; // SansContrat: the reading's reason, in English
    JeuPbn jeu; // the game read (empty when it could not be)
    JeuJuge jugement; // Depart: the declaring side's tricks with best play before the lead
    // Tricks the declaring side took: the play's when all 52 cards are recorded, else the
    // file's result; nothing when the play stops without one.
    std::optional<int> resultat;
    // A claim: the result minus the declaring side's tricks with best play where the play
    // stopped. Positive when the defenders conceded more than was due, negative when the
    // declaring side claimed fewer. Nothing when the play went to the end or has no result.
    std::optional<int> reclamation;
    std::array<int, 5> perteSiege {}; // tricks lost by the cards each seat held, 1 South..4 East
    int perteEntame = 0;

    bool Revue() const { return ecart == Ecart::Aucun; }
    int Declarant() const { return jeu.Declarant; }
};

// Judges one game with the solver given (one deal at a time).
PartieRevue RevoitPartie(const PartieImportee& partie, SolveurDoubleMort& solveur);

} // namespace plio
