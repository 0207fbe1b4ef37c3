// The program's double-dummy solver. One object per thread: it owns its position, its per-deal
// tables, its pattern table and its move memories; nothing is shared but the constant tables.
#pragma once

#include "solver/MemoireCoupure.h"
#include "solver/OrdreCoups.h"
#include "solver/ParametresSolveur.h"
#include "solver/PositionSolveur.h"
#include "solver/TableMotifs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace plio {

class SolveurDoubleMort {
public:
    SolveurDoubleMort() = default;

    // Solves the position described by the block and writes the caller's result record.
    void ResoutPosition(const ParametresSolveur& parametres);
    // Whether the side on lead of the current trick can make at least `cible` of the tricks left
    // (the current trick included), the mode and the result record of the block being ignored:
    // one target search, the cheapest question to ask when the answer is nearly known. Nothing
    // when the block holds no position.
    std::optional<bool> AtteintCible(const ParametresSolveur& parametres, int cible);

    // First guess of the binary search for a full deal, from the hands of the last prepared
    // position: honour points of the side on lead (and its trumps in a suit contract).
    int EstimationInitiale() const;

    // Search nodes visited since the object was made: the measure of search effort.
    std::uint64_t NombreNoeuds() const { return nombreNoeuds_; }
    // The most memory it has held since it was made.
    std::size_t MemoireOctets() const
    {
        return sizeof(*this) + motifs_.OctetsMaximum() + coupures_.Octets();
    }

private:
    struct NoeudRecherche {
        ListeCoups Coups {};
        RangsPertinents RangPertinent {};
        // Per suit: the moves below it are refuted like a card of the suit already searched.
        std::array<std::uint8_t, 5> SeuilEquivalence {};
        std::uint8_t Joueur = 0; // hand to play
        std::uint8_t Gagnes = 0; // tricks of the root side so far
        bool AvecCleCoupure = false;
        std::uint64_t CleCoupure = 0;
    };

    void AppliqueDrapeauxDebut(const ParametresSolveur& p);
    bool Resout(int cible);
    int PlisMaximumPosition();
    void ValeurDeChaqueCarte(TfutursPlis& resultat);

    // The search (RechercheCible.cpp)
    bool ChercheCible(int ply);
    bool DernierPli(NoeudRecherche& n);
    // On a decision, `marge` gets how far the pattern's bound goes beyond the need.
    bool ChercheMotif(NoeudRecherche& n, int pli, bool& resultat, int& marge);
    void StockeMotif(
        const NoeudRecherche& n, int pli, bool resultat, int meilleureCouleur, int meilleurRang);
    // At the start of a trick, never lets the lowest card of a suit be a rank that mattered.
    void ElargitRangs(RangsPertinents& rangs, int pli) const;
    // Whether the sure tricks decide at the start of a trick; `rangs`, from all 13, get the
    // ranks they rest on.
    bool PlisSursDecident(
        const NoeudRecherche& n, int pli, bool& resultat, RangsPertinents& rangs) const;
    // After a pattern decided with room to spare: the sure tricks' ranks when they are narrower.
    void RangsDesPlisSurs(NoeudRecherche& n, int pli) const;

    PositionSolveur position_;
    int mode_ = 1;
    int cible_ = 0;
    bool toutesLesCartes_ = false;
    std::array<NoeudRecherche, 53> noeuds_ {};

    // Results and memories
    std::array<std::array<std::uint8_t, 13>, 5> ResultatCarte {};
    MemoiresCoups memoires_;
    MemoireCoupure coupures_;
    int atoutCoupures_ = -1;
    TableMotifs motifs_;
    // The last most-tricks answer at the start of a trick, as a first guess for the next solve.
    std::array<std::array<std::uint16_t, 5>, 5> mainsDernierMaximum_ {};
    int atoutDernierMaximum_ = -1;
    int plisNSDernierMaximum_ = 0;
    int atoutMotifs_ = -1;
    std::uint64_t nombreNoeuds_ = 0;
};

} // namespace plio
