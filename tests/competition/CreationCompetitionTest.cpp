// A new competition in memory: refusals, defaults, the file name, the empty sheets.
#include "competition/CreationCompetition.h"
#include "competition/Reinitialisation.h"
#include "model/CycleDonnes.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// EstUnNombre accepts only plain decimal text, with no sign, space, leading zero or fraction, from
// 1 up to the limit its second argument names: 5000 for PlusDeDonnes, 499 for PlusDeTables.
TEST(CreationCompetition, NumbersAreOneToFiveThousandPlainlyWritten)
{
    const struct {
        const char* texte;
        bool nombre;
    } cas[] = { { "1", true }, { "5000", true }, { "36", true }, { "0", false }, { "5001", false },
        { "", false }, { " 1", false }, { "1 ", false }, { "01", false }, { "+1", false },
        { "-1", false }, { "1.0", false }, { "99999", false } };
    for (const auto& c : cas)
        EXPECT_EQ(EstUnNombre(c.texte, PlusDeDonnes), c.nombre) << '"' << c.texte << '"';
    // Pairs beyond 499 tables would number pairs past 999.
    EXPECT_TRUE(EstUnNombre("499", PlusDeTables));
    EXPECT_FALSE(EstUnNombre("500", PlusDeTables));
}

// Dealers turn N, E, S, W from board 1 and vulnerability repeats every sixteen boards, so 17 gives
// what 1 gives; as the table shows, -3 gives what board 3 gives.
TEST(CreationCompetition, DealerAndVulnerabilityFollowTheSixteenBoardCycle)
{
    const struct {
        int numero;
        const char* donneur;
        const char* vulnerabilite;
    } cas[] = { { 1, "N", "None" }, { 2, "E", "NS" }, { 3, "S", "EW" }, { 4, "W", "Both" },
        { 5, "N", "NS" }, { 8, "W", "None" }, { 9, "N", "EW" }, { 11, "S", "None" },
        { 13, "N", "Both" }, { 14, "E", "None" }, { 16, "W", "EW" }, { 17, "N", "None" },
        { -3, "S", "EW" } };
    for (const auto& c : cas) {
        EXPECT_EQ(DonneurDeLaDonne(c.numero), c.donneur) << c.numero;
        EXPECT_EQ(VulnerabiliteDeLaDonne(c.numero), c.vulnerabilite) << c.numero;
    }
}

TEST(CreationCompetition, EmptyFieldsTakeTheirDefaultsAndEveryBoardItsEmptySheets)
{
    Competition c;
    ParametresCreation p;
    p.paires = "3";
    p.donnes = "2";
    // Only the counts are filled in: the empty texts take TPP, XX, LL and 99, and the file name
    // joins name, place and date with underscores inside the given folder.
    ASSERT_EQ(CreeCompetition(c, p, "/club/Files"), std::nullopt);
    const Ttournoi& t = c.Tournoi;
    EXPECT_EQ(t.TypeCompetition, "TPP");
    EXPECT_EQ(t.NomCompetition, "XX");
    EXPECT_EQ(t.Lieu, "LL");
    EXPECT_EQ(t.DateCompetition, "99");
    EXPECT_EQ(t.NomFichier, "/club/Files/XX_LL_99.pbn");
    // "paires" sets NombreTables: three gives three tables and seven Paires entries.
    EXPECT_EQ(t.NombreTables, 3);
    EXPECT_EQ(t.NombreDonnes, 2);
    EXPECT_EQ(t.Paires.size(), 7u);
    // Donnes and each board's Feuilles keep an unused slot 0, so two boards give three entries and
    // three tables give four sheets, each empty.
    ASSERT_EQ(c.Donnes.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(c.Donnes[k].Indice, k);
        EXPECT_EQ(c.Donnes[k].NumeroEtui, k); // proposed numbered 1..N
        EXPECT_EQ(c.Donnes[k].NombreFeuilles, 3);
        ASSERT_EQ(c.Donnes[k].Feuilles.size(), 4u);
        EXPECT_EQ(c.Donnes[k].Feuilles[3], ResultsSheet {});
    }

    // A team match switches the type to MPQ, and the given texts replace the defaults in the file
    // name.
    p.matchParEquipes = true;
    p.nom = "Coupe";
    p.lieu = "Lyon";
    p.date = "2026";
    ASSERT_EQ(CreeCompetition(c, p, "/club/Files"), std::nullopt);
    EXPECT_EQ(c.Tournoi.TypeCompetition, "MPQ");
    EXPECT_EQ(c.Tournoi.NomFichier, "/club/Files/Coupe_Lyon_2026.pbn");
}

TEST(CreationCompetition, TheFileNameTakesOnlyWhatAFileSystemAccepts)
{
    // Worked cuts: 300 letters keep 248, and with "/f/" and ".pbn" the path is exactly 255 bytes;
    // 247 letters plus a two-byte character make 249, so the cut would split that character and
    // both of its bytes go.
    const std::string longue(300, 'a');
    const std::string accent = std::string(247, 'e') + "\xC3\xA9"; // then "é" in UTF-8
    // Each of : / " < > | ? * \, line feed and tab becomes an underscore, while spaces and
    // accented letters stay.
    const struct {
        std::string nom, lieu, date, fichier;
    } cas[] = {
        { "Coupe: 1/2", "Salle \"A\"", "12/03/2026", "/f/Coupe_ 1_2_Salle _A__12_03_2026.pbn" },
        { "a<b>c|d?e*f\\g", "", "", "/f/a_b_c_d_e_f_g_LL_99.pbn" },
        { "Ligne\ncoupée", "Tab\tici", "", "/f/Ligne_coupée_Tab_ici_99.pbn" },
        { longue, "", "", "/f/" + std::string(248, 'a') + ".pbn" },
        // The cut never leaves half of a two-byte character.
        { accent, "", "", "/f/" + std::string(247, 'e') + ".pbn" },
    };
    for (const auto& c : cas) {
        Competition competition;
        ParametresCreation p;
        p.paires = "1";
        p.donnes = "1";
        p.nom = c.nom;
        p.lieu = c.lieu;
        p.date = c.date;
        ASSERT_EQ(CreeCompetition(competition, p, "/f"), std::nullopt);
        EXPECT_EQ(competition.Tournoi.NomFichier, c.fichier) << c.nom;
        EXPECT_LE(competition.Tournoi.NomFichier.size(), 255u);
        // The competition keeps its texts as typed: only the file name is mended.
        EXPECT_EQ(competition.Tournoi.NomCompetition, c.nom);
    }
}

// Both counts are wrong, but the deals are checked first, so the refusal is NombreDonnes; only
// once donnes is valid does NombrePaires show. Neither refusal alters the competition, which keeps
// its name and only slot 0 of Donnes.
TEST(CreationCompetition, TheDealsAreCheckedFirstAndARefusalChangesNothing)
{
    Competition c;
    c.Tournoi.NomCompetition = "Avant";
    ParametresCreation p;
    p.paires = "0";
    p.donnes = "5001";
    EXPECT_EQ(CreeCompetition(c, p, "/f"), RefusCreation::NombreDonnes);
    p.donnes = "5000";
    EXPECT_EQ(CreeCompetition(c, p, "/f"), RefusCreation::NombrePaires);
    EXPECT_EQ(c.Tournoi.NomCompetition, "Avant");
    EXPECT_EQ(c.Donnes.size(), 1u);
}

// A created and loaded competition goes back to an empty state: no file name, no boards beyond
// slot 0, EtatFichier Aucun and FichierCharge false.
TEST(Reinitialisation, EmptiesTheCompetitionAndItsFileState)
{
    Competition c;
    ParametresCreation p;
    p.paires = "2";
    p.donnes = "4";
    ASSERT_EQ(CreeCompetition(c, p, "/f"), std::nullopt);
    c.EtatFichier = TEtatFichier::DonnesFeuilles;
    c.FichierCharge = true;
    ReinitialiseCompetition(c);
    EXPECT_TRUE(c.Tournoi.NomFichier.empty());
    EXPECT_EQ(c.Tournoi.NombreDonnes, 0);
    EXPECT_EQ(c.Donnes.size(), 1u);
    EXPECT_EQ(c.EtatFichier, TEtatFichier::Aucun);
    EXPECT_FALSE(c.FichierCharge);
}

} // namespace
} // namespace plio
