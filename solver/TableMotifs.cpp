/*
 * Stores pattern bounds in an open-addressed hash table of shapes, keyed by shape key and hand on
 * lead. Each shape owns two parallel growable arrays, 64-bit filters and patterns, with the newest
 * at the highest index. Stocke is the only path that adds: it creates the slots lazily and doubles
 * them at 70% load up to the largest size. Past that size, or when the patterns' total capacity
 * reaches its bound, it calls Balaye, which frees lists and rebuilds the probe chains through
 * Reinsere.
 */
#include "solver/TableMotifs.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace plio {

namespace {

std::uint32_t Disperse(std::uint64_t cle, int entameur)
{
    // Mixes the leader into the key before scrambling, so the four leaders of one shape usually
    // land in different slots; callers keep only the low bits through the slot mask.
    std::uint64_t x = cle ^ (static_cast<std::uint64_t>(entameur) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<std::uint32_t>(x);
}

// Tricks left in a position of this shape: its key holds the sixteen lengths, four bits each.
int PlisDeLaForme(std::uint64_t cle)
{
    // Sixteen lengths sum to the cards left: with three cards in each hand, 12 / 4 gives 3 tricks.
    int cartes = 0;
    for (int i = 0; i < 16; ++i)
        cartes += static_cast<int>((cle >> (4 * i)) & 15);
    return cartes / 4;
}

} // namespace

TableMotifs::TableMotifs() = default;

void TableMotifs::Vide()
{
    // A table grown by a hard deal starts small again: a usual solve's shapes fit in the caches.
    if (emplacements_.size() > (std::size_t { 1 } << BitsEmplacementsDepart)) {
        // Swapping with a fresh vector of 4096 slots frees the larger one, and destroying each
        // slot frees its pattern buffers, so capacite_ can restart at zero.
        std::vector<Emplacement>(std::size_t { 1 } << BitsEmplacementsDepart).swap(emplacements_);
        masqueEmplacements_ = (1u << BitsEmplacementsDepart) - 1;
    } else {
        for (Emplacement& e : emplacements_)
            if (e.Entameur) e = Emplacement {};
    }
    nombreMotifs_ = 0;
    nombreEmplacements_ = 0;
    capacite_ = 0;
}

void TableMotifs::Libere()
{
    std::vector<Emplacement>().swap(emplacements_);
    masqueEmplacements_ = 0;
    nombreMotifs_ = 0;
    nombreEmplacements_ = 0;
    capacite_ = 0;
}

std::uint64_t TableMotifs::Filtre(
    const std::array<std::uint8_t, 4>& ordres, const std::array<std::uint32_t, 4>& valeurs)
{
    const auto& masque = Tables().MasqueMotif;
    std::uint32_t m = 0;
    std::uint32_t v = 0;
    for (int s = 0; s < 4; ++s) {
        // Orders above 4 are clamped, so a suit's byte holds the owners of at most its four top
        // cards, two bits each; order 2 keeps 0xF, the owners of the two top cards.
        m |= (masque[std::min<int>(ordres[s], 4)] & 0xFF) << (8 * s);
        v |= (valeurs[s] & 0xFF) << (8 * s);
    }
    return static_cast<std::uint64_t>(m) << 32 | v;
}

const MotifCouleur* TableMotifs::Promeut(Emplacement& e, int i)
{
    // A pattern that decides moves one place toward the front of the scan: the ones that keep
    // deciding end up read first.
    if (i + 1 < e.Nombre) {
        // Cherche scans from the highest index down, so swapping with i + 1 moves the pattern one
        // place earlier, and the returned pointer follows it.
        std::swap(e.Filtres[i], e.Filtres[i + 1]);
        std::swap(e.Motifs[i], e.Motifs[i + 1]);
        ++i;
    }
    return &e.Motifs[i];
}

TableMotifs::Emplacement* TableMotifs::Trouve(std::uint64_t cle, int entameur)
{
    const std::uint32_t masque = masqueEmplacements_;
    // The loop ends because Stocke keeps the load under 70%, which leaves a free slot on every
    // chain; a leader of 0 would read as a free slot.
    for (std::uint32_t i = Disperse(cle, entameur) & masque;; i = (i + 1) & masque) {
        Emplacement& e = emplacements_[i];
        if (!e.Entameur) return nullptr;
        if (e.Cle == cle && e.Entameur == entameur) return &e;
    }
}

TableMotifs::Emplacement& TableMotifs::Insere(Emplacement&& nouveau)
{
    std::uint32_t i = Disperse(nouveau.Cle, nouveau.Entameur) & masqueEmplacements_;
    while (emplacements_[i].Entameur)
        i = (i + 1) & masqueEmplacements_;
    emplacements_[i] = std::move(nouveau);
    ++nombreEmplacements_;
    return emplacements_[i];
}

void TableMotifs::Redimensionne(Emplacement& e, std::uint16_t capacite)
{
    // The buffers are left uninitialised past the Nombre entries copied; a shrink from Balaye
    // passes bit_ceil(garde), which is never below Nombre.
    auto filtres = std::make_unique_for_overwrite<std::uint64_t[]>(capacite);
    auto motifs = std::make_unique_for_overwrite<MotifCouleur[]>(capacite);
    std::copy_n(e.Filtres.get(), e.Nombre, filtres.get());
    std::copy_n(e.Motifs.get(), e.Nombre, motifs.get());
    e.Filtres = std::move(filtres);
    e.Motifs = std::move(motifs);
    capacite_ += capacite;
    capacite_ -= e.Capacite;
    e.Capacite = capacite;
    NoteMaximum(0);
}

void TableMotifs::LibereMotifs(Emplacement& e)
{
    // The slot keeps its key and leader, so it stays on its probe chain until Reinsere drops
    // shapes with no patterns; callers lower nombreEmplacements_ themselves.
    capacite_ -= e.Capacite;
    nombreMotifs_ -= e.Nombre;
    e.Filtres.reset();
    e.Motifs.reset();
    e.Nombre = 0;
    e.Capacite = 0;
}

BornesPlis& TableMotifs::Stocke(std::uint64_t cle, int entameur,
    const std::array<std::uint8_t, 4>& ordres, const std::array<std::uint32_t, 4>& valeurs)
{
    if (emplacements_.empty()) {
        emplacements_.resize(std::size_t { 1 } << BitsEmplacementsDepart);
        masqueEmplacements_ = (1u << BitsEmplacementsDepart) - 1;
    }
    // With 4096 slots the limit is 409 * 7 = 2863 shapes; at 2^18 slots the table stops growing
    // and a sweep makes room instead.
    if (nombreEmplacements_ >= (masqueEmplacements_ + 1) / 10 * 7) {
        if (masqueEmplacements_ + 1 < (1u << BitsEmplacementsMaximum))
            Agrandit();
        else
            Balaye();
    }
    if (capacite_ >= CapaciteMaximum) Balaye();

    Emplacement* e = Trouve(cle, entameur);
    // A new shape has no buffers, so Capacite 0 equals Nombre and the next step gives it 4
    // patterns, then 8, 16, up to 512.
    if (!e) e = &Insere(Emplacement { cle, static_cast<std::uint16_t>(entameur), 0, 0, {}, {} });
    if (e->Nombre == e->Capacite) {
        if (e->Capacite < CapaciteParForme) {
            Redimensionne(
                *e, e->Capacite ? static_cast<std::uint16_t>(2 * e->Capacite) : CapaciteDepart);
        } else {
            // A full shape drops its oldest patterns, a batch at a time: moving the whole list
            // up for each new pattern cost more than the few patterns dropped early.
            std::copy(&e->Filtres[LotRetire], &e->Filtres[e->Nombre], &e->Filtres[0]);
            std::copy(&e->Motifs[LotRetire], &e->Motifs[e->Nombre], &e->Motifs[0]);
            e->Nombre = static_cast<std::uint16_t>(e->Nombre - LotRetire);
            nombreMotifs_ -= LotRetire;
        }
    }
    const int i = e->Nombre++;
    ++nombreMotifs_;
    e->Filtres[i] = Filtre(ordres, valeurs);
    MotifCouleur& m = e->Motifs[i];
    // Bounds start open, 0 to 15, and the caller narrows them through the returned reference,
    // which a later Stocke can move or free.
    m = MotifCouleur { valeurs, {} };
    m.Bornes.OrdreRelatif = ordres;
    return m.Bornes;
}

void TableMotifs::NoteMaximum(std::size_t enPlus)
{
    octetsMaximum_ = std::max(octetsMaximum_, Octets() + enPlus);
}

void TableMotifs::Agrandit()
{
    std::vector<Emplacement> anciens(2 * emplacements_.size());
    // This is noted before the swap, while the old slots still count in Octets, so the peak holds
    // both vectors.
    NoteMaximum(anciens.capacity() * sizeof(Emplacement));
    anciens.swap(emplacements_);
    masqueEmplacements_ = static_cast<std::uint32_t>(emplacements_.size() - 1);
    nombreEmplacements_ = 0;
    for (Emplacement& e : anciens)
        if (e.Entameur) Insere(std::move(e));
}

void TableMotifs::Reinsere()
{
    // Linear probing leaves no hole in a chain: the shapes left are placed again.
    std::vector<Emplacement> vivants;
    for (Emplacement& e : emplacements_)
        if (e.Entameur && e.Nombre) vivants.push_back(std::move(e));
    NoteMaximum(vivants.capacity() * sizeof(Emplacement));
    for (Emplacement& e : emplacements_)
        e = Emplacement {};
    nombreEmplacements_ = 0;
    for (Emplacement& e : vivants)
        Insere(std::move(e));
}

void TableMotifs::Balaye()
{
    // The targets are three quarters of each bound: 900000 patterns of capacity and 137622 shapes.
    auto assez = [&] {
        return capacite_ <= CapaciteMaximum / 4 * 3
            && nombreEmplacements_ <= EmplacementsMaximum / 4 * 3;
    };
    // The shapes nearest the end of the deal go first, a trick at a time.
    for (int plis = 2; plis <= 5 && !assez(); ++plis)
        for (Emplacement& e : emplacements_)
            if (e.Entameur && e.Nombre && PlisDeLaForme(e.Cle) <= plis) {
                LibereMotifs(e);
                --nombreEmplacements_;
            }
    // Then every shape keeps the newer half of its list.
    while (!assez()) {
        for (Emplacement& e : emplacements_) {
            if (!e.Entameur || e.Nombre == 0) continue;
            // A list of 9 patterns keeps its newest 4 and drops the 5 oldest, while a single
            // pattern gives garde 0 and the shape is freed.
            const int garde = e.Nombre / 2;
            const int retire = e.Nombre - garde;
            std::copy(&e.Filtres[retire], &e.Filtres[e.Nombre], &e.Filtres[0]);
            std::copy(&e.Motifs[retire], &e.Motifs[e.Nombre], &e.Motifs[0]);
            e.Nombre = static_cast<std::uint16_t>(garde);
            nombreMotifs_ -= static_cast<std::uint32_t>(retire);
            if (garde == 0) {
                LibereMotifs(e);
                --nombreEmplacements_;
            } else
                Redimensionne(e, static_cast<std::uint16_t>(std::bit_ceil(unsigned(garde))));
        }
    }
    Reinsere();
}

std::size_t TableMotifs::Octets() const
{
    // Each buffer costs the allocator about 16 bytes more.
    return emplacements_.capacity() * sizeof(Emplacement)
        + capacite_ * (sizeof(std::uint64_t) + sizeof(MotifCouleur)) + nombreEmplacements_ * 32;
}

} // namespace plio
