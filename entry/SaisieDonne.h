// Entering the hands of a board: the cards of the four hands and of the pool while they are
// dragged or typed, the automatic completion of the fourth hand, the dealer and vulnerability,
// and the validation that stores the deal.
#pragma once

#include "entry/Avis.h"
#include "model/VariablesGlobales.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace plio {

// Places of the card table: the four seats, then the pool in the middle.
inline constexpr int Tapis = 5;

// Card index 0..51: (suit - 1) x 13 + rank.
constexpr int NumeroCarte(int couleur, int rang)
{
    return (couleur - 1) * 13 + rang;
}

// The hand and suit the next typed line goes to.
struct PositionSaisie {
    int main = Nord;
    int couleur = 4; // spades first, then hearts, diamonds, clubs
    bool operator==(const PositionSaisie&) const = default;
};

// The four step buttons of the entry box: North's spades, West's clubs, one suit on (spades to
// clubs, then the next hand clockwise), one suit back.
PositionSaisie PremierPas();
PositionSaisie DernierPas();
PositionSaisie PasSuivant(PositionSaisie p);
PositionSaisie PasPrecedent(PositionSaisie p);

// "Entrez les Piques de Nord" / "Enter the Spades of North".
std::string InviteSaisie(PositionSaisie p, std::string_view langue);

// What a keyboard line did: refused, accepted, or accepted and the hand now holds 13 cards.
enum class IssueTenue { Refusee = 0, Acceptee = 1, MainComplete = 2 };

class SaisieDonne {
public:
    using Mains = std::array<std::array<std::array<bool, 13>, 5>, 5>; // [seat][suit][rank]

    // The table emptied: every card in the pool ("Initialiser").
    void VideTapis();
    // A validated board's cards; the hands of a board being entered stay as they are.
    void ChargeDonne(const board& donne);

    const Mains& mains() const { return mains_; }
    // 1..4 for a card in a hand, Tapis for a card in the pool.
    int PlaceDe(int carte) const;
    int Cartes(int place) const; // cards of a hand; the pool's count for Tapis
    int Cartes(int place, int couleur) const;

    // Whether a dragged card may be dropped there: never while the board has no number; the
    // pool always; a hand while it holds fewer than 13 cards.
    static bool AccepteDepot(const board& donne, int cartes, int place);
    bool AccepteDepot(const board& donne, int place) const
    {
        return AccepteDepot(donne, place == Tapis ? 0 : Cartes(place), place);
    }

    // Drops a card onto a place (an accepted drop): the deal is no longer validated, its analysis
    // is void, and when three hands are complete after a drop into a hand the fourth takes the
    // pool. True when that completion happened: the deal is then to be validated at once.
    bool DeposeCarte(board& donne, int carte, int place);

    // A line typed for a hand and suit: the cards go to the hand, out of any other hand. Refused
    // with message 11 (a character that is no card of the language, or nothing) or 12 (more than
    // 13 cards in the hand).
    IssueTenue AnalyseTenue(
        PositionSaisie position, std::string_view texte, std::string_view langue, int& message);

    // Where the entry goes after a line: the same place after a refusal, the next hand's spades
    // once the hand is complete, else the next suit (after clubs, the next hand).
    static PositionSaisie PositionApres(PositionSaisie p, IssueTenue issue);

    // The keyboard line, whole: what must be told first (70: the board has no number, 71: no
    // dealer or vulnerability), else the line applied, the deal no longer validated, the entry
    // position moved. True in completed when the fourth hand was completed.
    std::optional<int> TapeLigne(board& donne, PositionSaisie& position, std::string_view texte,
        std::string_view langue, bool& completee);

    // Hands holding 13 cards; with exactly three, the place of the fourth in manquante.
    int JeuxFaits(int& manquante) const;
    void CompleteJeux(int place);

    // The deal line of the four hands, from the dealer's, always in the file's English letters.
    std::string ConstruitLigneDonne(std::string_view donneur) const;

private:
    // Recount after every change: completes the fourth hand when allowed (see DeposeCarte).
    bool RecompteJeux();

    Mains mains_ {};
    bool completionPermise_ = false;
};

// Clears the deal's analysis: tricks, contract scores, correct leads, best contracts and par.
void EffaceAnalyse(board& donne);

// Deal validation: 70 no number (a box); " Donne validée" (69, the feedback label) when already
// validated; 10 hands not complete (a box); otherwise the deal line and cards are stored, the
// deal validated and its sheet to be validated again, and the file is to be written (true in
// aEcrire) before message 69 is shown.
Avis ValideDonne(
    board& donne, const SaisieDonne& saisie, std::string_view typeCompetition, bool& aEcrire);

// The dealer buttons' tags 1..4 (S, W, N, E): a changed dealer is stored and the sheet must be
// validated again. True when the board has a vulnerability (the keyboard entry gets the focus).
bool FixeDonneur(board& donne, int tag, std::string_view typeCompetition);

// The vulnerability buttons' tags 1..4 (None, NS, EW, Both): a changed vulnerability rescored
// every complete line of the sheet and clears both validations. True when the board has a
// dealer.
bool FixeVulnerabilite(
    board& donne, int tag, std::string_view typeCompetition, std::string_view langue);

// The vulnerability button of a board's word, 0 when it has none; and whether a seat is
// vulnerable (its area dark red).
int BoutonVulnerabilite(std::string_view mot);
int BoutonDonneur(std::string_view lettre);
bool SiegeVulnerable(std::string_view mot, int siege);

// The board's state after it is shown: messages 74 to 77 by its deal and sheet validations.
int MessageEtatDonne(const board& donne);

} // namespace plio
