// The cut-off memory: for each hand to play, the card that last refuted a position, found again
// by the cards that decide what that hand's play means. Leading, that is the hand's own holding;
// following suit, the led suit's cards of every hand at the start of the trick and the card
// winning the trick so far. Positions sharing those local cards are often refuted by the same
// card wherever the rest of the cards lie, so the remembered card weighs more in the move order.
// Discards are left out: their effect depends on the whole position, and remembering them costs
// nodes.
#pragma once

#include "solver/PositionSolveur.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plio {

class MemoireCoupure {
public:
    MemoireCoupure();

    // Forgets every card: they were found for other cards or another strain.
    void Vide();

    // The key of the position for the hand to play at this ply; none when it discards or
    // ruffs, or plays a card already on the table.
    static bool Cle(const PositionSolveur& position, int ply, int joueur, std::uint64_t& cle);

    // Starts bringing the key's entry into the processor's caches.
    void Prepare(std::uint64_t cle) const { __builtin_prefetch(&entrees_[Indice(cle)]); }
    // Whether a card is remembered for this key, and which.
    bool Cherche(std::uint64_t cle, int& couleur, int& rang) const
    {
        const Entree& e = entrees_[Indice(cle)];
        if (e.Controle != Controle(cle) || e.Couleur == 0) return false;
        couleur = e.Couleur;
        rang = e.Rang;
        return true;
    }
    void Note(std::uint64_t cle, int couleur, int rang)
    {
        Entree& e = entrees_[Indice(cle)];
        e.Controle = Controle(cle);
        e.Couleur = static_cast<std::uint8_t>(couleur);
        e.Rang = static_cast<std::uint8_t>(rang);
    }

    std::size_t Octets() const { return NombreEntrees * sizeof(Entree); }

private:
    struct Entree {
        std::uint32_t Controle = 0;
        std::uint8_t Couleur = 0; // 0 = empty
        std::uint8_t Rang = 0;
    };
    static constexpr int BitsIndice = 16;
    static constexpr std::size_t NombreEntrees = std::size_t { 1 } << BitsIndice;

    static std::size_t Indice(std::uint64_t cle) { return cle & (NombreEntrees - 1); }
    static std::uint32_t Controle(std::uint64_t cle)
    {
        return static_cast<std::uint32_t>(cle >> 32);
    }

    std::unique_ptr<Entree[]> entrees_;
};

} // namespace plio
