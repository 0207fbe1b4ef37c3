// The rules of card play on one deal: whose turn it is, who wins a trick, which cards may be
// played, and the solver position of the play so far.
#pragma once

#include "model/DonneAleatoire.h"
#include "solver/ParametresSolveur.h"
#include "solver/PositionSolveur.h" // MemeCamp

#include <array>

namespace plio {

struct CarteJouee {
    int Siege = 0;
    int Couleur = 0;
    int Rang = 0;
    int Valeur = 0; // the solver's value of the card in the position it was chosen in
    bool operator==(const CarteJouee&) const = default;
};

// Card code of the play tree: (suit - 1) * 13 + rank, 0..51.
inline int CodeCarte(int couleur, int rang)
{
    return (couleur - 1) * 13 + rang;
}

struct EtatJeu {
    MainsDonne MainsDepart {}; // as dealt
    MainsDonne CartesEnMain {}; // what is still held
    int Declarant = 0;
    int Atout = 0; // strain mod 5: 0 = no trump
    int NbCartesJouees = 0;
    std::array<CarteJouee, 53> CartesJouees {}; // 1..NbCartesJouees
    std::array<int, 14> GagnantsPlis {}; // seat that won each completed trick
    std::array<int, 14> PositionGagnante {}; // place 1..4 of the winning card in its trick
};

EtatJeu NouveauJeu(const MainsDonne& mains, int declarant, int atout);

// The seat whose turn it is: the declarer's left-hand opponent leads the first trick, the
// winner of a trick leads the next, and inside a trick the turn passes to the left.
int MainAJouer(const EtatJeu& etat);

struct GagnantPli {
    int Siege = 0;
    int Place = 0; // 1..4 in the trick
};
// Winner of the four cards from ply `premier` on: the highest trump if any was played, else the
// highest card of the suit led.
GagnantPli GagnantPliJoue(const EtatJeu& etat, int premier);

enum class RefusCarte { Aucun, JeuTermine, PasSonTour, PasEnMain, Renonce };

// Whether `siege` may play the card now, and why not.
RefusCarte VerifieCarte(const EtatJeu& etat, int siege, int couleur, int rang);

// Plays a card already checked: it leaves the hand, and a completed trick gets its winner.
void PoseCarte(EtatJeu& etat, const CarteJouee& carte);

// Takes the last card back into its hand; false when no card has been played.
bool RetireDerniereCarte(EtatJeu& etat);

// Completed tricks won by the side of `siege`.
int PlisGagnes(const EtatJeu& etat, int siege);

// The seat that led the trick in progress (or leads the next one).
int EntameurPliCourant(const EtatJeu& etat);

// The solver's block for the position reached: hands still held, cards of the trick on the
// table, value of every legal card (mode 2); the memories are the caller's choice.
ParametresSolveur PreparePositionJeu(const EtatJeu& etat);

// The memories of a solve among those of one deal followed card by card. Within one deal cards
// only leave the hands: the owners' tables and the patterns found stay true for the next solves.
// The first solve starts them afresh, whatever deal the solver served before.
void MemoiresDeLaDonneSuivie(ParametresSolveur& p, bool premiereResolution);

} // namespace plio
