/*
 * Reads the example PBN files kept under examples/ and checks what each must give. Every file is
 * read with both language names and must reach its recorded competition type, deal count, table
 * count and file state. It must also be written back to exactly the bytes that were read.
 * LitFichierPBN returns one LectureFichier holding the outcome, the diagnostic, the competition
 * model and the raw bytes, and every check reads from it. Two further tests look inside the pairs
 * example and the incomplete-deal example.
 */
#include "pbn/EcritureDialecte.h"
#include "pbn/LectureFichier.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// The example files are read in place under the PLIO_SOURCE_DIR directory.
const std::filesystem::path Exemples = std::filesystem::path(PLIO_SOURCE_DIR) / "examples";

// One row of expectations per example file. The state is given as the short text TexteEtat
// returns, such as "DF" or "I".
struct Exemple {
    const char* fichier;
    const char* type;
    int donnes;
    int tables;
    const char* etat;
};

constexpr Exemple LesExemples[] = {
    { "Club_Exemple_TPP.pbn", "TPP", 8, 4, "DF" },
    { "Match_Exemple_MPQ.pbn", "MPQ", 8, 2, "DF" },
    { "Donne_Incomplete.pbn", "TPP", 3, 2, "I" },
};

TEST(Exemples, ReachTheirStateAndComeBackByteForByte)
{
    for (const Exemple& e : LesExemples)
        for (const char* langue : { "french", "anglais" }) {
            const LectureFichier lu = LitFichierPBN(Exemples / e.fichier, langue);
            // Stops at the first unreadable file, since the checks below would only see an empty
            // model. The message gives the line where reading stopped.
            ASSERT_TRUE(lu.resultat.reussi()) << e.fichier << " line " << lu.resultat.ligne;
            // The examples must be recognised as the program's own dialect, not as ordinary PBN.
            EXPECT_FALSE(lu.diagnostic.pbnOrdinaire);
            EXPECT_EQ(lu.competition.Tournoi.TypeCompetition, e.type);
            EXPECT_EQ(lu.competition.Tournoi.NombreDonnes, e.donnes);
            EXPECT_EQ(lu.competition.Tournoi.NombreTables, e.tables);
            EXPECT_EQ(TexteEtat(lu.competition.EtatFichier), e.etat) << e.fichier;
            // Byte equality means the writer must reproduce the example's layout, line endings and
            // encoding exactly, for both language names.
            EXPECT_EQ(TexteFichierPBN(lu.competition, langue), lu.octets)
                << e.fichier << " " << langue;
        }
}

TEST(Exemples, PairsTournamentHasAPassedOutAndAnAdjustedLine)
{
    const LectureFichier lu = LitFichierPBN(Exemples / "Club_Exemple_TPP.pbn", "anglais");
    ASSERT_TRUE(lu.resultat.reussi());
    int passees = 0;
    int ajustees = 0;
    // Deals and sheets are indexed from 1, so the loops run to the counts inclusive.
    for (int b = 1; b <= lu.competition.Tournoi.NombreDonnes; ++b) {
        const board& d = lu.competition.Donnes[static_cast<std::size_t>(b)];
        EXPECT_TRUE(d.DonneValide);
        EXPECT_TRUE(d.FeuillesValides);
        for (int i = 1; i <= d.NombreFeuilles; ++i) {
            // Each comparison adds 0 or 1. "PA" marks a passed-out line and "A" an adjusted one.
            passees += d.Feuilles[static_cast<std::size_t>(i)].Contrat == "PA";
            ajustees += d.Feuilles[static_cast<std::size_t>(i)].Contrat == "A";
        }
    }
    EXPECT_GE(passees, 1);
    EXPECT_GE(ajustees, 1);
}

TEST(Exemples, IncompleteDealIsTheOnlyOneIncomplete)
{
    const LectureFichier lu = LitFichierPBN(Exemples / "Donne_Incomplete.pbn", "anglais");
    ASSERT_TRUE(lu.resultat.reussi());
    EXPECT_TRUE(lu.competition.Donnes[1].DonneValide);
    EXPECT_TRUE(lu.competition.Donnes[2].DonneValide);
    // Only the third deal of this file lacks cards, so the first two must still be complete.
    EXPECT_FALSE(lu.competition.Donnes[3].DonneValide);
}

} // namespace
} // namespace plio
