// The position of a solve and its moves: the cards each hand still holds, the cards of each suit
// still in play at every trick, the cards played so far, and the owners of every subset of a
// suit's cards. Cards are played and taken back in strict stack order; the moves of a hand are
// its groups of equivalent cards.
#pragma once

#include "solver/ParametresSolveur.h"
#include "solver/TablesSolveur.h"

#include <array>
#include <cstdint>

namespace plio {

inline bool MemeCamp(int a, int b)
{
    return ((a ^ b) & 1) == 0;
}
inline std::uint16_t Bit(int rang)
{
    return static_cast<std::uint16_t>(1u << rang);
}

// Lowest rank of each suit (index 1..4) that mattered to a result; 13 = none.
using RangsPertinents = std::array<std::uint8_t, 5>;

struct CoupCandidat {
    std::int8_t Couleur = 0;
    std::int8_t Rang = -1;
    std::int8_t RangBas = -1; // lowest card of the group of equivalent cards
    std::int16_t Poids = 0;
};

using ListeCoups = std::array<CoupCandidat, 14>;

struct PositionSolveur {
    // Sets the position up from the caller's block, the cards on the table back in the hands
    // that played them; false when the hands are inconsistent.
    bool Prepare(const ParametresSolveur& p);
    // Whether the owner patterns were built from hands holding every card of this position.
    bool TablesAJour() const;
    void ConstruitTablesDonne();

    void JoueCarte(int ply, int main, const CoupCandidat& c)
    {
        const int pli = (ply >> 2) + 1;
        const int i = ply + 1;
        const int s = c.Couleur;
        Main[main][s] ^= Bit(c.Rang);
        Restantes[s][pli] ^= Bit(c.Rang);
        CleForme -= t_.PoidsForme[main][s];
        if ((ply & 3) == 0) CouleurEntame[pli] = static_cast<std::uint8_t>(s);
        CouleurJouee[i] = static_cast<std::uint8_t>(s);
        MainJouee[i] = static_cast<std::uint8_t>(main);
        RangJoue[i] = static_cast<std::uint8_t>(c.Rang);
        RangEquivalent[i] = static_cast<std::uint8_t>(c.RangBas);
        ValeurCarte[i] = static_cast<std::uint8_t>(s == Atout ? c.Rang + 32
                : s == CouleurEntame[pli]                     ? c.Rang + 16
                                                              : c.Rang);
        PlyMaitre[i] = static_cast<std::uint8_t>(
            (ply & 3) == 0 || ValeurCarte[i] > ValeurCarte[PlyMaitre[i - 1]] ? i
                                                                             : PlyMaitre[i - 1]);
    }

    void RetireCarte(int ply, int main, const CoupCandidat& c)
    {
        const int pli = (ply >> 2) + 1;
        Main[main][c.Couleur] ^= Bit(c.Rang);
        Restantes[c.Couleur][pli] ^= Bit(c.Rang);
        CleForme += t_.PoidsForme[main][c.Couleur];
    }

    // The hand winning the trick just completed, and the ply of its card, or 0 when that card
    // would have won whatever its rank.
    int GagnantDuPli(int pli, int& plyGagnant) const;

    // Owners of the cards of each suit in play at the start of the trick, top card first.
    std::array<std::uint32_t, 4> Proprietaires(int pli) const
    {
        return { MotifProprietaires[1][Restantes[1][pli - 1]],
            MotifProprietaires[2][Restantes[2][pli - 1]],
            MotifProprietaires[3][Restantes[3][pli - 1]],
            MotifProprietaires[4][Restantes[4][pli - 1]] };
    }

    // The moves of the hand to play at this ply, unweighted, in the order of generation.
    int GenereCoups(int ply, int joueur, ListeCoups& coups) const;

    std::array<std::array<std::uint16_t, 5>, 5> Main {}; // [hand][suit]
    std::array<std::array<std::uint16_t, 15>, 5> Restantes {}; // [suit][trick]
    std::uint64_t CleForme = 0;
    int Atout = 0;
    int Entameur = 1;
    int PositionChoix = 0; // cards on the table when the solve starts
    std::array<std::uint8_t, 4> CouleursTable {};
    std::array<std::uint8_t, 4> RangsTable {};
    int NbCartesDepart = 0;
    int PlisRestants = 0;
    int PlyMax = 0;

    // Per ply 1..52 (the card played from node ply - 1) and per trick 1..13
    std::array<std::uint8_t, 53> CouleurJouee {};
    std::array<std::uint8_t, 53> MainJouee {};
    std::array<std::uint8_t, 53> RangJoue {};
    std::array<std::uint8_t, 53> RangEquivalent {};
    std::array<std::uint8_t, 53> ValeurCarte {};
    std::array<std::uint8_t, 53> PlyMaitre {}; // the card winning the trick so far
    std::array<std::uint8_t, 15> CouleurEntame {};

    // Per-deal tables
    std::array<std::array<std::uint32_t, 8192>, 5> MotifProprietaires {};
    std::array<std::array<std::uint16_t, 5>, 5> MainsDesTables {};

private:
    const TablesSolveur& t_ = Tables();
};

} // namespace plio
