// Random deals: each board complete and numbered by its position, the file written and read back.
#include "entry/DonnesAleatoires.h"
#include "competition/CreationCompetition.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plio {
namespace {

Competition Nouvelle(const std::string& dossier, int donnes, bool match = false)
{
    // A match uses PairesDUnMatch for its pairs; otherwise a single pair is entered.
    Competition c;
    ParametresCreation p;
    p.paires = match ? std::string(PairesDUnMatch) : "1";
    p.donnes = std::to_string(donnes);
    p.matchParEquipes = match;
    // nullopt means creation reported no error; EXPECT because the function returns a value.
    EXPECT_EQ(CreeCompetition(c, p, dossier), std::nullopt);
    return c;
}

TEST(DonnesAleatoires, OneBoardAndEmptyFieldsGiveTheDefaultFileAndTournamentName)
{
    test::DossierTemporaire dossier;
    Competition c = Nouvelle(dossier.chemin().string(), 1);
    DialoguesScriptes d;
    // Seed 7; empty fields give the default file name "XX_LL_99.pbn" and the tournament name
    // "Tournoi_XX".
    ASSERT_TRUE(GenereDonnes(c, 7, d, "french").reussi());
    EXPECT_TRUE(std::filesystem::exists(dossier / "XX_LL_99.pbn"));
    EXPECT_EQ(c.Tournoi.NomCompetition, "Tournoi_XX");
    EXPECT_EQ(c.Tournoi.DonnesAleatoires, 1);
    EXPECT_EQ(c.EtatFichier, TEtatFichier::Donnes);
    const board& b = c.Donnes[1];
    EXPECT_EQ(b.NumeroEtui, 1);
    EXPECT_EQ(b.Donneur, "N");
    EXPECT_EQ(b.Vulnerabilite, "None");
    EXPECT_TRUE(b.DonneValide);
    EXPECT_TRUE(d.messages.empty());
}

TEST(DonnesAleatoires, EveryBoardHoldsEachCardOnceThirteenToAHandAndTheSeedDecides)
{
    std::mt19937 g1(2026), g2(2026);
    for (int k = 1; k <= 17; ++k) {
        board b, meme;
        GenereDonneAleatoire(b, k, g1);
        GenereDonneAleatoire(meme, k, g2);
        // Two generators with the same seed must give the same deal line.
        EXPECT_EQ(b.LigneDonne, meme.LigneDonne);
        ASSERT_TRUE(b.DonneValide) << b.LigneDonne;
        // The dealer's letter and a colon sit at offset 7 of the deal line.
        EXPECT_EQ(b.LigneDonne.substr(7, 2), b.Donneur + ":");
        for (int suit = 1; suit <= 4; ++suit)
            for (int rang = 0; rang < 13; ++rang) {
                int detenteurs = 0;
                for (int siege = 1; siege <= 4; ++siege)
                    detenteurs += b.Cartes[siege][suit][rang];
                // Cartes[siege][couleur][rang] adds 1 per holder, so each card has exactly one
                // holder.
                EXPECT_EQ(detenteurs, 1);
            }
        for (int siege = 1; siege <= 4; ++siege) {
            int cartes = 0;
            for (int suit = 1; suit <= 4; ++suit)
                for (int rang = 0; rang < 13; ++rang)
                    cartes += b.Cartes[siege][suit][rang];
            EXPECT_EQ(cartes, 13);
        }
        // The dealer and the vulnerability follow the board number, so board 16 gives West and
        // "EW".
        if (k == 16) {
            EXPECT_EQ(b.Donneur, "W");
            EXPECT_EQ(b.Vulnerabilite, "EW");
        }
    }
    std::mt19937 autre(2027);
    board b1, b2;
    // g1 has already drawn 17 deals and differs from seed 2027, so the two lines must differ.
    GenereDonneAleatoire(b1, 1, g1);
    GenereDonneAleatoire(b2, 1, autre);
    EXPECT_NE(b1.LigneDonne, b2.LigneDonne);
}

TEST(DonnesAleatoires, ANamelessMatchIsCalledMatchAndAFailedWriteIsShown)
{
    test::DossierTemporaire dossier;
    // The "absent" subfolder is never created, so writing the file fails.
    Competition c = Nouvelle((dossier / "absent").string(), 2, true);
    DialoguesScriptes d;
    EXPECT_FALSE(GenereDonnes(c, 1, d, "anglais").reussi());
    EXPECT_EQ(c.Tournoi.NomCompetition, "Match_XX");
    ASSERT_EQ(d.messages.size(), 1u);
    // Only one message is expected, and it begins with "Corrupted file" because the language is
    // "anglais".
    EXPECT_TRUE(d.messages[0].starts_with("Corrupted file")) << d.messages[0];
    // The deals stay in memory for another try.
    EXPECT_TRUE(c.Donnes[2].DonneValide);
}

} // namespace
} // namespace plio
