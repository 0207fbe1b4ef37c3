// What the tournament analysis window shows of a deal: frame, par, tricks, results and their
// colours, the lead boxes and the moves among the deals.
#include "CompetitionEssai.h"
#include "Fixtures.h"
#include "tournament/BoitesEntame.h"
#include "tournament/NavigationDonnes.h"
#include "tournament/PresentationDonne.h"
#include "tournament/ResultatsDonne.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

using test::AjouteLigne;

// A deal of four tables whose NS percentages are the given texts, in that order.
board DonneAvecPourcents(const std::vector<std::string>& pourcents)
{
    board b;
    // Only the NS percentage of each sheet is filled in, and the sheet count is set from the same
    // vector so that it always matches the number of sheets pushed.
    b.NombreFeuilles = static_cast<int>(pourcents.size());
    for (const std::string& p : pourcents) {
        ResultsSheet f;
        f.PourcentNS = p;
        b.Feuilles.push_back(f);
    }
    return b;
}

// Five rows with two drops (70 to 55, 55 to 40) give a step of 127. The red channel then climbs 0,
// 127, 254 while the other two channels swap between 255,240 and 240,255, one swap at each drop.
// Tied rows 1–2 and 4–5 keep the same colour.
TEST(CouleursRangees, EqualPercentagesShareAColourAndEachDropChangesFamily)
{
    // Two drops: the step is 256 div 2 - 1 = 127.
    const auto couleurs
        = CouleursRangees(DonneAvecPourcents({ "70,00", "70,00", "55,00", "40,00", "40,00" }));
    // The result holds one more entry than there are sheets: rows are counted from 1, and entry 0
    // is not checked here.
    ASSERT_EQ(couleurs.size(), 6u);
    EXPECT_EQ(couleurs[1], (CouleurRVB { 0, 255, 240 }));
    EXPECT_EQ(couleurs[2], (CouleurRVB { 0, 255, 240 }));
    EXPECT_EQ(couleurs[3], (CouleurRVB { 127, 240, 255 }));
    EXPECT_EQ(couleurs[4], (CouleurRVB { 254, 255, 240 }));
    EXPECT_EQ(couleurs[5], (CouleurRVB { 254, 255, 240 }));
}

// With one drop the step is 255, so the 40 row takes red 255 in the second family. The 60 row is a
// rise rather than a drop, so it copies row 2 instead of starting a new family.
TEST(CouleursRangees, ARiseKeepsTheColourOfTheRowAbove)
{
    // One drop (step 255): 40 after 55 drops, 60 after 40 does not.
    const auto couleurs = CouleursRangees(DonneAvecPourcents({ "55", "40", "60" }));
    EXPECT_EQ(couleurs[2], (CouleurRVB { 255, 240, 255 }));
    EXPECT_EQ(couleurs[3], couleurs[2]);
}

// Three hundred strictly falling percentages make 299 drops. The first test's formula would then
// give 256 div 299 - 1 = -1, so this checks that every red value stays within 0..255 however small
// the step gets.
TEST(CouleursRangees, HundredsOfSheetsGetAColourEachWithoutNegativeRed)
{
    std::vector<std::string> pourcents;
    for (int l = 0; l < 300; ++l)
        pourcents.push_back(std::to_string(300 - l));
    const auto couleurs = CouleursRangees(DonneAvecPourcents(pourcents));
    ASSERT_EQ(couleurs.size(), 301u);
    for (std::size_t l = 1; l < couleurs.size(); ++l) {
        EXPECT_GE(couleurs[l].Rouge, 0) << l;
        EXPECT_LE(couleurs[l].Rouge, 255) << l;
    }
    // The families still alternate at every drop.
    EXPECT_NE(couleurs[299], couleurs[300]);
}

// Each expected colour is pinned exactly. For the ranking cells, the blue channel falls with both
// arguments: (1,1) 221, (2,1) 187, (1,2) 170, (2,2) 136. Larger second arguments give white or
// greys instead.
TEST(CouleursGrilles, RankingRouteSheetAndQualityCells)
{
    EXPECT_EQ(CouleurClassement(0, 4), Couleurs::VertMonnaie);
    EXPECT_EQ(CouleurClassement(1, 1), (CouleurRVB { 255, 255, 221 }));
    EXPECT_EQ(CouleurClassement(2, 1), (CouleurRVB { 255, 255, 187 }));
    EXPECT_EQ(CouleurClassement(1, 2), (CouleurRVB { 255, 255, 170 }));
    EXPECT_EQ(CouleurClassement(2, 2), (CouleurRVB { 255, 255, 136 }));
    EXPECT_EQ(CouleurClassement(1, 8), Couleurs::Blanc);
    EXPECT_EQ(CouleurClassement(2, 5), (CouleurRVB { 238, 238, 238 }));
    EXPECT_EQ(CouleurClassement(1, 6), (CouleurRVB { 238, 238, 238 }));
    EXPECT_EQ(CouleurClassement(2, 7), (CouleurRVB { 221, 221, 221 }));

    // The route-sheet colour depends on its two flags: the first flag wins over the second, and
    // with neither set the lighter yellow is used. The sheet-summary colour is shown only for
    // these argument pairs.
    EXPECT_EQ(CouleurFeuilleDeRoute(3, true, false), Couleurs::VertMonnaie);
    EXPECT_EQ(CouleurFeuilleDeRoute(3, false, true), (CouleurRVB { 255, 255, 187 }));
    EXPECT_EQ(CouleurFeuilleDeRoute(4, false, false), (CouleurRVB { 255, 255, 221 }));
    EXPECT_EQ(CouleurResumeFeuille(2, 0), Couleurs::VertMonnaie);
    EXPECT_EQ(CouleurResumeFeuille(1, 3), (CouleurRVB { 255, 255, 221 }));
    EXPECT_EQ(CouleurResumeFeuille(1, 5), (CouleurRVB { 238, 238, 238 }));
    EXPECT_EQ(CouleurResumeFeuille(2, 11), (CouleurRVB { 255, 255, 187 }));

    // When the third argument is true, the result is a named colour: Argent, VertMonnaie or
    // Orange. When it is false, a yellow is used instead, and its shade depends on both numbers.
    EXPECT_EQ(CouleurQualite(0, 0, true), Couleurs::Argent);
    EXPECT_EQ(CouleurQualite(3, 0, true), Couleurs::VertMonnaie);
    EXPECT_EQ(CouleurQualite(3, 5, true), Couleurs::Orange);
    EXPECT_EQ(CouleurQualite(3, 2, false), (CouleurRVB { 255, 255, 153 }));
    EXPECT_EQ(CouleurQualite(3, 5, false), (CouleurRVB { 255, 255, 221 }));
    EXPECT_EQ(CouleurQualite(4, 5, false), (CouleurRVB { 255, 255, 187 }));
}

// Deal index 3 of 24 is given board number 12, dealer W and three sheets. The texts show the board
// number and the index separately, and the dealer both as a full word and as a letter. Leading and
// trailing spaces are part of the expected text.
TEST(FaitCadreDonne, BoardIndexDealerAndTablesInBothLanguages)
{
    Competition c = test::Tournoi(3, 24);
    c.Donnes[3].NumeroEtui = 12;
    c.Donnes[3].Donneur = "W";
    c.Donnes[3].NombreFeuilles = 3;
    const CadreDonne fr = FaitCadreDonne(c, 3, "french");
    EXPECT_EQ(fr.Donne, " Donne n°12 [ 3 / 24 ]");
    EXPECT_EQ(fr.Donneur, " Donneur   Ouest");
    EXPECT_EQ(fr.Tables, "3 tables   ");
    EXPECT_EQ(fr.Indice, "Donne 3");
    EXPECT_EQ(fr.DonneurCourt, "Donneur O");
    const CadreDonne en = FaitCadreDonne(c, 3, "anglais");
    EXPECT_EQ(en.Donne, " Deal n°12 [ 3 / 24 ]");
    EXPECT_EQ(en.Donneur, " Dealer   West");
    EXPECT_EQ(en.Indice, "Deal 3");
    EXPECT_EQ(en.DonneurCourt, "Dealer W");
}

// The contract and side codes are checked only through these pairs. The side letters differ
// between languages, for example NS in French but SN in English. Code 63 names both sides,
// East-West first. A contract of 0 leaves only the prefix.
TEST(LibelleParDonne, ContractAndSideInTheLanguagesLetters)
{
    board b;
    b.ContratPar = 19; // 4P
    b.CampPar = 5;
    EXPECT_EQ(LibelleParDonne(b, "french"), " Par : 4P par NS  ");
    EXPECT_EQ(LibelleParDonne(b, "anglais"), " Par : 4S by SN  ");
    b.ContratPar = 15; // 3NT
    b.CampPar = 2;
    EXPECT_EQ(LibelleParDonne(b, "french"), " Par : 3SA par O  ");
    EXPECT_EQ(LibelleParDonne(b, "anglais"), " Par : 3NT by W  ");
    // Both sides end on one contract: East-West's side, then North-South's.
    b.ContratPar = 1;
    b.CampPar = 63;
    EXPECT_EQ(LibelleParDonne(b, "french"), " Par : 1T par EO/N  ");
    b.ContratPar = 0;
    EXPECT_EQ(LibelleParDonne(b, "french"), " Par : ");
}

// Strains with no tricks set still print "0 ". Seat 0 prints nothing at all.
TEST(TextePlis, TricksFollowedByASpace)
{
    board b;
    b.Plis[Nord][4] = 10;
    EXPECT_EQ(TextePlis(b, Nord, 4), "10 ");
    EXPECT_EQ(TextePlis(b, Est, 5), "0 ");
    EXPECT_EQ(TextePlis(b, 0, 5), "");
}

// Three tables play one deal. The pairs header has ten columns, and each pair cell joins the pair
// number with both player names. Percentages are shown as whole numbers: "100,00" gives 100,
// "56,25" gives 56, "56,75" gives 57 and "43,25" gives 43. Row 0 is the header and takes
// VertMonnaie; row 1 takes the first family of CouleursRangees.
TEST(FaitResultatsDonne, PairsTournamentRowsWithWholePercentages)
{
    Competition c = test::Tournoi(3, 1);
    AjouteLigne(c, 1, { 1, 4, "4P", "N", "=", "RC", 420, 0, "100,00", "0,00" });
    AjouteLigne(c, 1, { 2, 5, "4P", "N", "-1", "2T", 0, 50, "56,25", "43,75" });
    AjouteLigne(c, 1, { 3, 6, "3SA", "S", "+1", "AP", 430, 0, "56,75", "43,25" });
    const ResultatsDonne r = FaitResultatsDonne(c, 1, "french");
    ASSERT_EQ(r.Cellules.size(), 4u);
    EXPECT_EQ(r.Cellules[0],
        (std::vector<std::string> {
            "NS", "EO", "Co", "De", "Re", "En", "Pts-NS", "Pts-EO", "%", "%" }));
    EXPECT_EQ(r.Cellules[1],
        (std::vector<std::string> { "1  Mr Nord1  Mme Sud1", "4  Mr Nord4  Mme Sud4", "4P", "N",
            "=", "RC", "420", "0", "100", "0" }));
    // Halves of a percentage go to the even whole number.
    EXPECT_EQ(r.Cellules[2][8], "56");
    EXPECT_EQ(r.Cellules[3][8], "57");
    EXPECT_EQ(r.Cellules[3][9], "43");
    EXPECT_FALSE(r.AvecIMP);
    ASSERT_EQ(r.Couleurs.size(), 4u);
    EXPECT_EQ(r.Couleurs[0], Couleurs::VertMonnaie);
    EXPECT_EQ(r.Couleurs[1], (CouleurRVB { 0, 255, 240 }));
    EXPECT_EQ(FaitResultatsDonne(c, 1, "anglais").Cellules[0][5], "Lc");
}

// Two cases are tried. In the first the file is loaded but the sheets are not valid; in the second
// the sheets are valid but no file is loaded. Either way the row count stays at header plus two,
// but every data cell is empty.
TEST(FaitResultatsDonne, InvalidSheetsOrNoFileLeaveTheRowsEmpty)
{
    Competition c = test::Tournoi(2, 1);
    AjouteLigne(c, 1, { 1, 3, "4P", "N", "=", "RC", 420, 0, "100,00", "0,00" });
    AjouteLigne(c, 1, { 2, 4, "4P", "N", "-1", "2T", 0, 50, "0,00", "100,00" });
    for (const bool feuillesValides : { false, true }) {
        Competition essai = c;
        essai.Donnes[1].FeuillesValides = feuillesValides;
        essai.FichierCharge = !feuillesValides;
        const ResultatsDonne r = FaitResultatsDonne(essai, 1, "french");
        ASSERT_EQ(r.Cellules.size(), 3u);
        for (std::size_t l = 1; l < r.Cellules.size(); ++l)
            for (const std::string& cellule : r.Cellules[l])
                EXPECT_TRUE(cellule.empty()) << l;
    }
}

// In an "MPQ" competition the header has eight columns, without percentages. The IMP header uses
// board number 7, not index 2, and the IMP value is the first row's percentage field.
TEST(FaitResultatsDonne, TeamMatchShowsTheScoresAndTheIMPsOfTheBoard)
{
    Competition c = test::Tournoi(1, 3, "MPQ");
    c.Donnes[2].NumeroEtui = 7;
    AjouteLigne(c, 2, { 1, 2, "4P", "N", "=", "RC", 420, 0, "6", "" });
    AjouteLigne(c, 2, { 2, 1, "2P", "N", "+2", "RC", 170, 0, "6", "" });
    const ResultatsDonne r = FaitResultatsDonne(c, 2, "french");
    ASSERT_EQ(r.Cellules.size(), 3u);
    EXPECT_EQ(r.Cellules[0].size(), 8u);
    EXPECT_EQ(r.Cellules[1][2], "4P");
    EXPECT_EQ(r.Cellules[1][6], "420");
    EXPECT_EQ(r.Cellules[2][6], "170");
    EXPECT_EQ(r.Cellules[2][7], "0");
    EXPECT_TRUE(r.AvecIMP);
    EXPECT_EQ(r.EnteteIMP, "IMP n°7");
    EXPECT_EQ(r.ValeurIMP, "6");
    // A board played at one table only has no IMP result.
    AjouteLigne(c, 3, { 1, 2, "4P", "N", "=", "RC", 420, 0, "0", "" });
    EXPECT_FALSE(FaitResultatsDonne(c, 3, "french").AvecIMP);
}

// The expected move from the current deal, within eight deals.
struct CasDeplacement {
    Deplacement deplacement;
    int courante;
    int attendue;
};

// The moves are clamped to the range 1..8. With no deals at all, the result stays 0.
TEST(DonneApres, MovesStopAtTheEnds)
{
    const CasDeplacement cas[] = {
        { Deplacement::Premiere, 5, 1 },
        { Deplacement::Precedente, 5, 4 },
        { Deplacement::Precedente, 1, 1 },
        { Deplacement::Suivante, 5, 6 },
        { Deplacement::Suivante, 8, 8 },
        { Deplacement::Derniere, 2, 8 },
    };
    for (const CasDeplacement& c : cas)
        EXPECT_EQ(DonneApres(c.deplacement, c.courante, 8), c.attendue)
            << static_cast<int>(c.deplacement) << " from " << c.courante;
    EXPECT_EQ(DonneApres(Deplacement::Suivante, 0, 0), 0);
}

// Any request, including 0, a negative number or a number past the end, is brought back into 1..8.
// With no deals the result is 0.
TEST(DonneDemandee, BroughtBackWithinTheDeals)
{
    const std::pair<int, int> cas[]
        = { { 0, 1 }, { -3, 1 }, { 1, 1 }, { 5, 5 }, { 8, 8 }, { 9, 8 }, { 1000, 8 } };
    for (const auto& [numero, attendue] : cas)
        EXPECT_EQ(DonneDemandee(numero, 8), attendue) << numero;
    EXPECT_EQ(DonneDemandee(3, 0), 0);
}

// Tag 33000 gives code 33: seat Nord and strain 3. The reverse works too, since code 45 gives back
// tag 45000. Tags that are not whole thousands, or whose code has an out-of-range seat or strain,
// give no box.
TEST(BoiteDeTag, RowIsThePlayerOnLeadAndColumnTheStrain)
{
    const auto coeurNord = BoiteDeTag(33000);
    ASSERT_TRUE(coeurNord.has_value());
    EXPECT_EQ(coeurNord->Entameur, Nord);
    EXPECT_EQ(coeurNord->Strain, 3);
    EXPECT_EQ(coeurNord->Code(), 33);
    EXPECT_EQ(DeclarantContre(Nord), Ouest);
    EXPECT_EQ(DeclarantContre(Sud), Est);
    EXPECT_EQ(BoiteDeTag(45000)->Tag(), 45000);
    for (const int tag : { 0, 10000, 16000, 51000, 33500, -11000, 11 })
        EXPECT_FALSE(BoiteDeTag(tag).has_value()) << tag;
}

// Tag 44000 is East's box for strain 4. The only correct card is suit 3, rank 10, which the
// comment above names as the heart queen.
TEST(FaitEntames, CorrectLeadsOfTheBoxOnTheCurrentDeal)
{
    const Competition c = test::CompetitionEssai();
    // East against spades by North: of the king and queen of hearts, East holds the queen.
    const auto est = FaitEntames(c, 1, 44000);
    ASSERT_TRUE(est.has_value());
    EXPECT_EQ(est->Boite, (BoiteEntame { Est, 4 }));
    EXPECT_EQ(est->Cartes, (std::vector<Carte> { { 3, 10 } }));
    // A strain never analysed: the box, and no card.
    const auto sansAtout = FaitEntames(c, 1, 15000);
    ASSERT_TRUE(sansAtout.has_value());
    EXPECT_TRUE(sansAtout->Cartes.empty());
}

// Each condition is tried alone: a bad box code, a missing deal, an invalid deal, and no loaded
// file.
TEST(FaitEntames, NothingWithoutAFileOrCompleteHands)
{
    Competition c = test::CompetitionEssai();
    EXPECT_FALSE(FaitEntames(c, 1, 16000).has_value()); // no such box
    EXPECT_FALSE(FaitEntames(c, 13, 24000).has_value()); // no such deal
    c.Donnes[1].DonneValide = false;
    EXPECT_FALSE(FaitEntames(c, 1, 24000).has_value());
    // The fixture is rebuilt here so that the invalid deal from the previous check does not hide
    // the file check.
    c = test::CompetitionEssai();
    c.FichierCharge = false;
    EXPECT_FALSE(FaitEntames(c, 1, 24000).has_value());
}

} // namespace
} // namespace plio
