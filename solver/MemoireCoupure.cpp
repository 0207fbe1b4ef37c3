/*
 * Builds the keys of the cut-off memory and owns its table of entries. Cle mixes, through Melange,
 * either the leading hand's own holding or the led suit as it stood at the trick's start together
 * with the card winning so far. The header's Indice and Controle then split one key into a table
 * slot and a check word.
 */
#include "solver/MemoireCoupure.h"

#include "model/VariablesGlobales.h"

#include <algorithm>

namespace plio {

namespace {

// Spreads every bit of the key over the index and the check word.
std::uint64_t Melange(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

} // namespace

// Allocates all 65536 entries at once, each value-initialised to Couleur 0, the empty mark.
MemoireCoupure::MemoireCoupure()
    : entrees_(std::make_unique<Entree[]>(NombreEntrees))
{
}

void MemoireCoupure::Vide()
{
    std::fill_n(entrees_.get(), NombreEntrees, Entree {});
}

bool MemoireCoupure::Cle(const PositionSolveur& position, int ply, int joueur, std::uint64_t& cle)
{
    if (ply < position.PositionChoix) return false;
    const auto& Main = position.Main;
    const int place = ply & 3;
    if (place == 0) {
        // Leading: the four suits of 13 bits each fill bits 0..51, and the player goes in from bit
        // 52, so each hand gets its own keys.
        std::uint64_t tenue = 0;
        for (int s = 1; s <= 4; ++s)
            tenue |= static_cast<std::uint64_t>(Main[joueur][s]) << (13 * (s - 1));
        cle = Melange(tenue ^ (static_cast<std::uint64_t>(joueur) << 52));
        return true;
    }
    const int pli = (ply >> 2) + 1;
    const int entame = position.CouleurEntame[pli];
    // A void hand discards or ruffs: no key.
    if (!Main[joueur][entame]) return false;
    // The holdings at the start of the trick: the cards of the led suit played to it go back.
    std::array<std::uint16_t, 5> tenues {};
    for (int h = 1; h <= 4; ++h)
        tenues[h] = Main[h][entame];
    const int base = 4 * (pli - 1);
    for (int i = base + 1; i <= base + place; ++i)
        if (position.CouleurJouee[i] == entame)
            tenues[position.MainJouee[i]] |= Bit(position.RangJoue[i]);
    std::uint64_t motif = 0;
    for (int h = 1; h <= 4; ++h)
        motif |= static_cast<std::uint64_t>(tenues[h]) << (13 * (h - 1));
    const int maitre = position.PlyMaitre[base + place];
    const bool partenaireGagne = position.MainJouee[maitre] == Partenaire[joueur];
    // Player, suit, winning card value and partner-wins flag go into separate bit fields, and bit
    // 13 is set on every following key.
    const std::uint64_t contexte = static_cast<std::uint64_t>(joueur)
        | static_cast<std::uint64_t>(entame) << 3
        | static_cast<std::uint64_t>(position.ValeurCarte[maitre]) << 6
        | static_cast<std::uint64_t>(partenaireGagne) << 12 | std::uint64_t { 1 } << 13;
    cle = Melange(Melange(motif) ^ contexte);
    return true;
}

} // namespace plio
