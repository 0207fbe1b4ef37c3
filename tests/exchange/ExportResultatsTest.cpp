/*
 * Tests the PBN results export. The round-trip test reads each example file, exports it with
 * TexteResultatsPbn, splits the text into lines and imports them back. It then compares the
 * tournament, the pairs, the deals, every sheet and the ranking with the original. The analysis
 * test builds a one-deal competition and runs the double-dummy solver on it. It then looks for the
 * standard tags, with CRLF line ends, in the exported text. The last test checks how DatePbn
 * converts dates.
 */
#include "exchange/ExportResultats.h"

#include "exchange/ImportResultats.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"
#include "solver/AnalyseCompetition.h"
#include "tournament/Classement.h"
#include "tournament/NomAffiche.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// PLIO_SOURCE_DIR must be defined at build time; the example files are read from under it.
const std::filesystem::path Exemples = std::filesystem::path(PLIO_SOURCE_DIR) / "examples";

// Export then import gives back the same competition: pairs and their names (without the
// marks of the names window, which other programs do not know), deals, every line with its
// scores and percentages or IMPs, and the ranking.
TEST(ExportResultats, ImportingAnExportGivesTheSameCompetition)
{
    for (const char* exemple : { "Club_Exemple_TPP.pbn", "Match_Exemple_MPQ.pbn" }) {
        SCOPED_TRACE(exemple);
        const Competition origine = LitFichierPBN(Exemples / exemple, "french").competition;
        const ImportResultats import
            = ImporteResultats(DecoupeLignes(TexteResultatsPbn(origine, "french")), "x");
        ASSERT_TRUE(import.resultats);
        const Competition& relue = import.competition;
        EXPECT_EQ(relue.Tournoi.TypeCompetition, origine.Tournoi.TypeCompetition);
        EXPECT_EQ(relue.Tournoi.NomCompetition, origine.Tournoi.NomCompetition);
        EXPECT_EQ(relue.Tournoi.Lieu, origine.Tournoi.Lieu);
        // The export writes the date in PBN form, so the read-back date is checked against that
        // converted value rather than the original's.
        EXPECT_EQ(relue.Tournoi.DateCompetition, "2026.03.12");
        EXPECT_EQ(relue.Tournoi.NombreTables, origine.Tournoi.NombreTables);
        ASSERT_EQ(relue.Tournoi.Paires.size(), origine.Tournoi.Paires.size());
        // Index 0 of Paires is not used, so the loop starts at 1.
        for (std::size_t p = 1; p < origine.Tournoi.Paires.size(); ++p) {
            const Tpaires& a = origine.Tournoi.Paires[p];
            const Tpaires& b = relue.Tournoi.Paires[p];
            EXPECT_EQ(b.Numero, a.Numero);
            // Names are compared without the names-window marks, which the export does not carry.
            EXPECT_EQ(b.Joueur1, NomSansMarque(a.Joueur1));
            EXPECT_EQ(b.Joueur2, NomSansMarque(a.Joueur2));
            EXPECT_EQ(b.DonnesJouees, a.DonnesJouees);
        }
        ASSERT_EQ(relue.Donnes.size(), origine.Donnes.size());
        // The export writes deals in English notation, so the French-read original is converted
        // before its deals are compared.
        Competition anglais = origine;
        ConvertitNotation(anglais, "anglais", "french");
        for (std::size_t d = 1; d < origine.Donnes.size(); ++d) {
            const board& a = anglais.Donnes[d];
            const board& b = relue.Donnes[d];
            EXPECT_EQ(b.NumeroEtui, a.NumeroEtui);
            EXPECT_EQ(b.Donneur, a.Donneur);
            EXPECT_EQ(b.Vulnerabilite, a.Vulnerabilite);
            EXPECT_EQ(b.Couleurs, a.Couleurs);
            EXPECT_EQ(b.ResultatIMP, a.ResultatIMP);
            ASSERT_EQ(b.NombreFeuilles, a.NombreFeuilles);
            for (int i = 1; i <= a.NombreFeuilles; ++i) {
                ResultsSheet attendue = a.Feuilles[static_cast<std::size_t>(i)];
                ResultsSheet lue = b.Feuilles[static_cast<std::size_t>(i)];
                // The names on the sheets are blanked on both sides, so only the other fields of
                // each line are compared.
                attendue.NomsNS = attendue.NomsEO = lue.NomsNS = lue.NomsEO = "";
                EXPECT_EQ(lue, attendue) << "deal " << d << " sheet " << i;
            }
        }
        EXPECT_EQ(relue.EtatFichier, TEtatFichier::DonnesFeuilles);
        // The ranking recomputed from the imported lines must equal the original's.
        EXPECT_EQ(CalculeClassement(relue), CalculeClassement(origine));
        // Nothing read otherwise than written; the adjusted line is told as such.
        for (const Remarque& r : import.bilan.remarques)
            EXPECT_EQ(r.genre, GenreRemarque::Ajustee) << r.texte;
    }
}

// Seven no trump for North and South on any lead, nobody vulnerable: the double-dummy tags
// hold it, in their order of seats (N, S, E, W) and strains (NT, S, H, D, C).
TEST(ExportResultats, TheAnalysisGoesIntoTheStandardTags)
{
    // Only one deal is kept; Donnes gets size 2 because index 0 is unused.
    Competition c = LitFichierPBN(Exemples / "Club_Exemple_TPP.pbn", "anglais").competition;
    c.Tournoi.NombreDonnes = 1;
    c.Donnes.resize(2);
    board& donne = c.Donnes[1];
    donne.LigneDonne = "[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 "
                       "32.5432.5432.432\"]";
    // Couleurs and Cartes are reset after the first read, and the second read must succeed on
    // them.
    donne.DonneValide = LitDonne(donne);
    donne.Couleurs = {};
    donne.Cartes = {};
    ASSERT_TRUE(LitDonne(donne));
    // Fills the double-dummy results that the export then writes into the tags.
    AnalyseCompetition(c);

    const std::string texte = TexteResultatsPbn(c, "anglais");
    EXPECT_NE(texte.find("[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 "
                         "32.5432.5432.432\"]\r\n"),
        std::string::npos);
    // One character per seat and strain, in the order stated above the test.
    EXPECT_NE(texte.find("[DoubleDummyTricks \"ddcccddccc0011100111\"]\r\n"), std::string::npos);
    // The same tricks also go into the table of seat, strain and trick-count lines.
    EXPECT_NE(texte.find("\r\nN NT 13\r\nN S 13\r\nN H 12\r\n"), std::string::npos);
    EXPECT_NE(texte.find("[ParContract \"NS 7NT\"]\r\n"), std::string::npos);
    EXPECT_NE(texte.find("[OptimumScore \"NS 1520\"]\r\n"), std::string::npos);
    // The same board's lines, and the ranking first.
    EXPECT_NE(
        texte.find("[ScoreTable \"PairId_NS\\3R;PairId_EW\\3R;Contract\\5L;"), std::string::npos);
    EXPECT_NE(texte.find("\r\n1 5 1NT E 6 SQ \"50\" - 3.0 0.0 100.00 0.00\r\n"), std::string::npos);
    // The ranking table must come before the per-board score tables.
    EXPECT_LT(texte.find("[TotalScoreTable"), texte.find("[ScoreTable"));
}

TEST(ExportResultats, DatesAsPbnWritesThem)
{
    // Day-first dates with "/", "-" or "." and year-first dates are accepted, and single digits
    // are padded (2.3.2026 gives 2026.03.02). Two-digit years, month 13, a bare number and an
    // empty string give "?".
    for (const auto& [date, pbn] : { std::pair { "12/03/2026", "2026.03.12" },
             { "12-03-2026", "2026.03.12" }, { "2.3.2026", "2026.03.02" },
             { "2026-03-12", "2026.03.12" }, { "2022.05.08", "2022.05.08" }, { "99", "?" },
             { "12/03/26", "?" }, { "12/13/2026", "?" }, { "", "?" } })
        EXPECT_EQ(DatePbn(date), pbn) << date;
}

} // namespace
} // namespace plio
