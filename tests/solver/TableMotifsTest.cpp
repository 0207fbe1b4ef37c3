// The pattern table: what is stored is found again, however much is stored its memory stays
// bounded, making room never empties it, and a full shape makes room from its oldest patterns.
#include "solver/TableMotifs.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(TableMotifs, FindsAStoredBoundOnlyForMatchingOwners)
{
    TableMotifs table;
    const std::array<std::uint8_t, 4> ordres { 1, 0, 0, 2 };
    const std::array<std::uint32_t, 4> valeurs { 2, 0, 0, 0b0111 };
    table.Stocke(42, 3, ordres, valeurs).Inferieure = 5;
    auto decide = [](const BornesPlis& b) { return b.Inferieure >= 5; };
    // Lower cards (beyond the stored orders) may have any owner.
    EXPECT_NE(table.Cherche(42, 3, { 0b1110, 0xFF, 0x3C, 0b110111 }, decide), nullptr);
    EXPECT_EQ(table.Cherche(42, 3, { 0b1101, 0xFF, 0x3C, 0b110111 }, decide), nullptr);
    EXPECT_EQ(table.Cherche(42, 4, { 0b1110, 0xFF, 0x3C, 0b110111 }, decide), nullptr);
    EXPECT_EQ(table.Cherche(43, 3, { 0b1110, 0xFF, 0x3C, 0b110111 }, decide), nullptr);
    table.Vide();
    EXPECT_EQ(table.Cherche(42, 3, { 0b1110, 0xFF, 0x3C, 0b110111 }, decide), nullptr);
}

// A shape key of thirteen tricks left: every hand 4-3-3-3.
constexpr std::uint64_t TreizePlis = 0x4333433343334333ull;

// A shape key of at most four tricks left: each bit of i becomes a length of 0 or 1.
std::uint64_t PeuDePlis(std::uint32_t i)
{
    std::uint64_t cle = 0;
    for (int b = 0; b < 16; ++b)
        cle |= static_cast<std::uint64_t>((i >> b) & 1) << (4 * b);
    return cle;
}

TEST(TableMotifs, MemoryStaysBoundedHoweverMuchIsStored)
{
    TableMotifs table;
    // Three million patterns over a million shapes.
    for (std::uint32_t i = 0; i < 3000000; ++i) {
        const std::array<std::uint8_t, 4> ordres { 13, 13, 13, 13 };
        const std::array<std::uint32_t, 4> valeurs { i % 3, i, 0, 0 };
        table.Stocke(i / 3, 1 + static_cast<int>(i % 4), ordres, valeurs);
    }
    EXPECT_LT(table.OctetsMaximum(), std::size_t { 64 } << 20);
    EXPECT_LT(table.NombreMotifs(), 3000000u); // it made room on the way
}

TEST(TableMotifs, MakingRoomKeepsThePositionsFarthestFromTheEnd)
{
    TableMotifs table;
    const std::array<std::uint8_t, 4> ordres { 1, 1, 1, 1 };
    table.Stocke(TreizePlis, 2, ordres, { 1, 2, 3, 0 }).Inferieure = 7;
    auto decide = [](const BornesPlis& b) { return b.Inferieure >= 7; };
    // Three million other patterns, all different, of shapes near the end of the deal.
    for (std::uint32_t i = 0; i < 3000000; ++i)
        table.Stocke(PeuDePlis(i % 65536), 1 + static_cast<int>((i >> 16) % 4), { 1, 1, 1, 13 },
            { i % 4, (i >> 2) % 4, (i >> 4) % 4, i >> 6 });
    EXPECT_LT(table.NombreMotifs(), 3000001u);
    EXPECT_NE(table.Cherche(TreizePlis, 2, { 1, 2, 3, 0 }, decide), nullptr);
}

TEST(TableMotifs, AFullShapeForgetsItsOldestPatternsFirst)
{
    TableMotifs table;
    auto stocke = [&](std::uint32_t i) {
        table.Stocke(TreizePlis, 1, { 13, 13, 13, 13 }, { i, 0, 0, 0 }).Inferieure = 5;
    };
    auto trouve = [&](std::uint32_t i) {
        auto decide = [](const BornesPlis& b) { return b.Inferieure >= 5; };
        return table.Cherche(TreizePlis, 1, { i, 0, 0, 0 }, decide) != nullptr;
    };
    for (std::uint32_t i = 0; i < 600; ++i)
        stocke(i);
    EXPECT_FALSE(trouve(0));
    EXPECT_FALSE(trouve(80));
    EXPECT_TRUE(trouve(120));
    EXPECT_TRUE(trouve(599));
    EXPECT_LE(table.NombreMotifs(), 512u);
}

} // namespace
} // namespace plio
