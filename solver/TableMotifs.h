// The pattern table: bounds on the tricks still to come, for positions at the start of a trick.
// A position is found by its shape key and hand on lead, then matched against stored patterns of
// the owners of the top cards of each suit that mattered, whatever the owners of the lower cards.
//
// Its memory is bounded, and it is never emptied in the middle of a solve: a shape's list drops its
// oldest patterns when full, and when the patterns or the shapes reach their bound, a sweep frees
// the shapes closest to the end of the deal (the cheapest to search again) and, if that is not
// enough, the older half of every shape's list. A pattern that decides a probe moves toward the
// newer end, so what is dropped is what was least used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/TablesSolveur.h"

namespace plio {

// Bounds are counted for North-South, from the start of the trick on, so that solves whose
// leading side differs (the four leaders of one strain) share them safely.
struct BornesPlis {
    std::uint8_t Inferieure = 0;
    std::uint8_t Superieure = 15;
    std::array<std::uint8_t, 4> OrdreRelatif {}; // suit s at index s - 1: top cards that mattered
    std::uint8_t CouleurCoup = 0; // lead that reached the bound; 0 = none
    std::uint8_t RangCoup = 0;
};

// The owners of the top cards of each suit that mattered: the 2k low bits of the owner pattern,
// k being the suit's relative order in the bounds.
struct MotifCouleur {
    std::array<std::uint32_t, 4> Valeur {};
    BornesPlis Bornes;
};

class TableMotifs {
public:
    TableMotifs();

    // Forgets every entry and gives the patterns' memory back.
    void Vide();
    // Gives all the memory back (the next use reserves it again).
    void Libere();

    // First pattern of the shape (cle, entameur) that the owners of the position match and whose
    // bounds satisfy `decide`; nullptr when none does.
    template <class Decide>
    const MotifCouleur* Cherche(std::uint64_t cle, int entameur,
        const std::array<std::uint32_t, 4>& proprietaires, Decide&& decide)
    {
        if (emplacements_.empty()) return nullptr;
        Emplacement* e = Trouve(cle, entameur);
        if (!e) return nullptr;
        const std::uint32_t sommet = Sommets(proprietaires);
        const auto& masque = Tables().MasqueMotif;
        const std::uint64_t* filtres = e->Filtres.get();
        // Newest first. The owners of the top cards of the four suits, compared in one word,
        // reject nearly every pattern that does not match; the filters of a shape lie side by
        // side, apart from its patterns.
        for (int i = e->Nombre - 1; i >= 0; --i) {
            const std::uint64_t f = filtres[i];
            if ((sommet & static_cast<std::uint32_t>(f >> 32)) != static_cast<std::uint32_t>(f))
                continue;
            const MotifCouleur& m = e->Motifs[i];
            const auto& k = m.Bornes.OrdreRelatif;
            const std::uint32_t ecart = ((proprietaires[0] & masque[k[0]]) ^ m.Valeur[0])
                | ((proprietaires[1] & masque[k[1]]) ^ m.Valeur[1])
                | ((proprietaires[2] & masque[k[2]]) ^ m.Valeur[2])
                | ((proprietaires[3] & masque[k[3]]) ^ m.Valeur[3]);
            if (ecart == 0 && decide(m.Bornes)) return Promeut(*e, i);
        }
        return nullptr;
    }

    // A new pattern of these orders and values with open bounds, the newest of its shape. An
    // older one of the same orders and values is not sought out: the scan reads the newest first,
    // and looking for it cost more than the room it takes.
    BornesPlis& Stocke(std::uint64_t cle, int entameur, const std::array<std::uint8_t, 4>& ordres,
        const std::array<std::uint32_t, 4>& valeurs);

    std::size_t Octets() const;
    // The most it has held since it was made, counting what its rebuilds hold for a moment.
    std::size_t OctetsMaximum() const { return octetsMaximum_; }
    std::size_t NombreMotifs() const { return nombreMotifs_; }

private:
    struct Emplacement {
        std::uint64_t Cle = 0;
        std::uint16_t Entameur = 0; // 0 = free slot
        std::uint16_t Nombre = 0;
        std::uint16_t Capacite = 0;
        std::unique_ptr<std::uint64_t[]> Filtres; // mask of the top owners << 32 | their value
        std::unique_ptr<MotifCouleur[]> Motifs;
    };

    // The slots start small, so that the few thousand shapes of a usual solve stay in the
    // processor's caches, and double up to the largest size as they fill.
    static constexpr std::uint32_t BitsEmplacementsDepart = 12;
    static constexpr std::uint32_t BitsEmplacementsMaximum = 18;
    static constexpr std::uint32_t EmplacementsMaximum = (1u << BitsEmplacementsMaximum) / 10 * 7;
    // The largest slot table (8 MB) and the patterns (32 bytes each with their filter, plus the
    // allocator's due) keep one solver under 64 MB.
    static constexpr std::size_t CapaciteMaximum = 1200000;
    static constexpr std::uint16_t CapaciteDepart = 4;
    static constexpr std::uint16_t CapaciteParForme = 512;
    static constexpr std::uint16_t LotRetire = 16;

    static std::uint32_t Sommets(const std::array<std::uint32_t, 4>& proprietaires)
    {
        return (proprietaires[0] & 0xFF) | (proprietaires[1] & 0xFF) << 8
            | (proprietaires[2] & 0xFF) << 16 | (proprietaires[3] & 0xFF) << 24;
    }
    static std::uint64_t Filtre(
        const std::array<std::uint8_t, 4>& ordres, const std::array<std::uint32_t, 4>& valeurs);

    const MotifCouleur* Promeut(Emplacement& e, int i);
    Emplacement* Trouve(std::uint64_t cle, int entameur);
    Emplacement& Insere(Emplacement&& nouveau);
    void LibereMotifs(Emplacement& e);
    void Redimensionne(Emplacement& e, std::uint16_t capacite);
    void Agrandit();
    void Balaye();
    void Reinsere();
    void NoteMaximum(std::size_t enPlus);

    std::vector<Emplacement> emplacements_;
    std::uint32_t masqueEmplacements_ = 0; // slot count - 1
    std::uint32_t nombreMotifs_ = 0;
    std::uint32_t nombreEmplacements_ = 0;
    std::size_t capacite_ = 0; // patterns the shapes' buffers hold
    std::size_t octetsMaximum_ = 0;
};

} // namespace plio
