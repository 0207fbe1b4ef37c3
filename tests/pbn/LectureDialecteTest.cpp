/*
 * Tests LitDialecte, which reads the program's own PBN dialect from a list of lines into a
 * Competition and a DiagnosticLecture, and EstDuDialecte, which recognises that dialect. Most
 * tests write a CompetitionDeTest model with TexteFichierPBN, split it into lines, and edit lines
 * located by Trouve. They then read the lines back through Lis. A read either succeeds, and the
 * test checks the model, the state derived from the diagnostic flags and each sheet's origin; or
 * it ends Corrompue with the 1-based line where reading stopped.
 */
#include "pbn/LectureDialecte.h"

#include "Fabrique.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plio {
namespace {

// The three outputs of one LitDialecte call kept together, so a test can check them after the
// call.
struct Lu {
    ResultatFichier resultat;
    Competition competition;
    DiagnosticLecture diagnostic;
    // The state comes from the diagnostic's flags. The reader leaves competition.EtatFichier
    // alone, so the tests set it to Aucun before comparing models.
    std::string etat() const { return std::string(TexteEtat(EtatDeFichier(diagnostic.drapeaux))); }
};

Lu Lis(const std::vector<std::string>& lignes)
{
    Lu lu;
    lu.resultat = LitDialecte(lignes, lu.competition, lu.diagnostic);
    return lu;
}

// The writer is always run with "anglais", so the sheets read back use English notation.
std::vector<std::string> Lignes(const Competition& c)
{
    return DecoupeLignes(TexteFichierPBN(c, "anglais"));
}

// Index (from 0) of the first line starting with `debut` at or after `depuis`.
std::size_t Trouve(
    const std::vector<std::string>& lignes, std::string_view debut, std::size_t depuis = 0)
{
    for (std::size_t i = depuis; i < lignes.size(); ++i)
        if (lignes[i].starts_with(debut)) return i;
    // After reporting the failure, index 0 is returned so the test can go on without reading past
    // the end.
    ADD_FAILURE() << "no line starts with " << debut;
    return 0;
}

TEST(LectureDialecte, ReadsBackWhatTheWriterWrote)
{
    for (const char* type : { "TPP", "MPQ" }) {
        Competition c = test::CompetitionDeTest(type, 2, 3);
        // These nonzero analysis values make the writer emit real tables, which must then come
        // back unchanged.
        c.Donnes[2].Plis[3][5] = 10;
        c.Donnes[2].EntamesCorrectes[1][5][2] = 4096 + 8;
        c.Donnes[2].ContratPar = 15;
        c.Donnes[2].CampPar = 5;
        c.Donnes[2].MeilleurContrat = { 0, 15, 0, 15, 0 };
        c.Donnes[2].ScoreContrat[1][5][3] = 400;
        c.Donnes[2].ScoreContratParPalier[1][3][5] = 400;
        // Sheet 2 of deal 3 becomes a passed-out line. Its percentage field holds an integer in a
        // match and a percentage in a pairs tournament.
        c.Donnes[3].Feuilles[2]
            = { 0, 2, 4, c.Donnes[3].Feuilles[2].NomsNS, c.Donnes[3].Feuilles[2].NomsEO, "PA", "-",
                  "-", "-", 0, 0, std::string(type) == "MPQ" ? "3" : "50,00", "" };
        // Recomputes the deal's other figures, since they depend on the line just replaced.
        test::Recalcule(c.Donnes[3], type);
        // What a file of the program holds comes back whole.
        Lu lu = Lis(Lignes(c));
        ASSERT_TRUE(lu.resultat.reussi()) << type;
        c.EtatFichier = TEtatFichier::Aucun;
        EXPECT_EQ(lu.competition, c) << type;
        // Only deal 2 has analysis values, so the state stays "DF" without the A.
        EXPECT_EQ(lu.etat(), "DF") << type;
    }
}

TEST(LectureDialecte, AnalysisStateNeedsEveryDealAnalysed)
{
    Competition c = test::CompetitionDeTest("TPP", 1, 2);
    EXPECT_EQ(Lis(Lignes(c)).etat(), "DF"); // zeros written before any analysis
    c.Donnes[2].Plis[1][1] = 7;
    // Analysis of one deal out of two is not enough for the analysed state.
    EXPECT_EQ(Lis(Lignes(c)).etat(), "DF");
    c.Donnes[1].Plis[4][2] = 13;
    EXPECT_EQ(Lis(Lignes(c)).etat(), "DFA");
}

TEST(LectureDialecte, OrderOfTheDealerVulnerabilityAndDealLines)
{
    auto lignes = Lignes(test::CompetitionDeTest("TPP", 1, 1));
    const std::size_t donneur = Trouve(lignes, "[Dealer");
    lignes[donneur] = "[Dealer \"\"]";
    // Empty dealer and vulnerability values are accepted when they come before the deal line.
    lignes[donneur + 1] = "[Vulnerable \"\"]";
    Lu avant = Lis(lignes);
    EXPECT_TRUE(avant.competition.Donnes[1].DonneValide);
    EXPECT_EQ(avant.etat(), "DF");
    // The same empty lines after the deal line leave the deal incomplete.
    std::rotate(lignes.begin() + static_cast<long>(donneur),
        lignes.begin() + static_cast<long>(donneur) + 2,
        lignes.begin() + static_cast<long>(donneur) + 3);
    // The rotation moves the deal line in front of the two empty lines. After it they follow the
    // deal, and the deal is no longer complete.
    Lu apres = Lis(lignes);
    EXPECT_FALSE(apres.competition.Donnes[1].DonneValide);
    EXPECT_EQ(apres.etat(), "I");
}

TEST(LectureDialecte, VulnerabilityWordLengths)
{
    struct Cas {
        const char* ligne;
        const char* mot;
        bool nordSud;
    };
    // "NS", "All" and "Love" are accepted and kept, with the flags they stand for. "Toute" is not
    // recognised, so the word is left empty with no seat vulnerable.
    for (const auto& [ligne, mot, nordSud] :
        { Cas { "[Vulnerable \"NS\"]", "NS", true }, Cas { "[Vulnerable \"All\"]", "All", true },
            Cas { "[Vulnerable \"Love\"]", "Love", false },
            Cas { "[Vulnerable \"Toute\"]", "", false } }) {
        auto lignes = Lignes(test::CompetitionDeTest("TPP", 1, 1)); // written as "None"
        lignes[Trouve(lignes, "[Vulnerable")] = ligne;
        Lu lu = Lis(lignes);
        ASSERT_TRUE(lu.resultat.reussi());
        EXPECT_EQ(lu.competition.Donnes[1].Vulnerabilite, mot) << ligne;
        EXPECT_EQ(lu.competition.Donnes[1].Vulnerable[Nord], nordSud ? 1 : 0) << ligne;
        // Only "All" makes East vulnerable among these cases.
        EXPECT_EQ(lu.competition.Donnes[1].Vulnerable[Est], std::string(mot) == "All" ? 1 : 0)
            << ligne;
    }
}

TEST(LectureDialecte, DealLinesOfTheWrongLengthAreIncomplete)
{
    for (const int ecart : { -1, 1 }) {
        auto lignes = Lignes(test::CompetitionDeTest("TPP", 1, 2));
        std::string& ligne = lignes[Trouve(lignes, "[Deal \"")];
        // Removing or adding one character inside the first deal's hands gives a deal line one
        // character off its length.
        if (ecart < 0)
            ligne.erase(10, 1);
        else
            ligne.insert(10, "2");
        Lu lu = Lis(lignes);
        ASSERT_TRUE(lu.resultat.reussi());
        EXPECT_FALSE(lu.competition.Donnes[1].DonneValide);
        // The second deal is untouched and stays complete.
        EXPECT_TRUE(lu.competition.Donnes[2].DonneValide);
        // An incomplete first deal is not hidden by a complete last one.
        EXPECT_EQ(lu.etat(), "I");
    }
}

TEST(LectureDialecte, BlocksWithoutOrWithAnEmptySheetTable)
{
    auto lignes = Lignes(test::CompetitionDeTest("TPP", 4, 2));
    const std::size_t table = Trouve(lignes, "[ScoreTable");
    // Removes the first deal's sheet-table tag together with the four sheet lines that follow it.
    lignes.erase(
        lignes.begin() + static_cast<long>(table), lignes.begin() + static_cast<long>(table) + 5);
    Lu sansTable = Lis(lignes);
    ASSERT_TRUE(sansTable.resultat.reussi());
    EXPECT_EQ(sansTable.competition.Donnes[1].NombreFeuilles, 4);
    // Four empty sheets plus the unused slot 0.
    EXPECT_EQ(sansTable.competition.Donnes[1].Feuilles, std::vector<ResultsSheet>(5));
    EXPECT_FALSE(sansTable.competition.Donnes[1].FeuillesValides);
    EXPECT_TRUE(sansTable.competition.Donnes[2].FeuillesValides);
    EXPECT_EQ(sansTable.etat(), "D");

    // A tag announcing zero sheets gives the deal no sheets at all, and the state still stays "D".
    lignes.insert(lignes.begin() + static_cast<long>(table), "[ScoreTable 0]");
    Lu tableVide = Lis(lignes);
    ASSERT_TRUE(tableVide.resultat.reussi());
    EXPECT_EQ(tableVide.competition.Donnes[1].NombreFeuilles, 0);
    EXPECT_EQ(tableVide.etat(), "D");
}

TEST(LectureDialecte, TeamMatchLinesAndTheTableCount)
{
    Competition c = test::CompetitionDeTest("MPQ", 2, 2);
    // 4S-1 vulnerable at table 1 and 3NT-2 at table 2: 300 points lost, 7 IMPs.
    c.Donnes[2].Feuilles[1].Resultat = "-1";
    test::Recalcule(c.Donnes[2], "MPQ");
    ASSERT_EQ(c.Donnes[2].ResultatIMP, -7);
    auto lignes = Lignes(c);
    // A header that announces one table, with two sheets a deal.
    const std::size_t paires = Trouve(lignes, "[Pairs");
    // The header now announces a single pair while every deal still holds two sheets.
    lignes[paires] = "[Pairs \"1\"]";
    lignes.erase(lignes.begin() + static_cast<long>(paires) + 4,
        lignes.begin() + static_cast<long>(paires) + 7);
    lignes.erase(lignes.begin() + static_cast<long>(paires) + 7,
        lignes.begin() + static_cast<long>(paires) + 10);
    Lu lu = Lis(lignes);
    ASSERT_TRUE(lu.resultat.reussi());
    // The table count follows the sheets found per deal, not the header, and the pair list is
    // sized for two tables plus slot 0.
    EXPECT_EQ(lu.competition.Tournoi.NombreTables, 2);
    EXPECT_EQ(lu.competition.Tournoi.Paires.size(), 5u);
    EXPECT_EQ(lu.competition.Donnes[2].ResultatIMP, -7);
    // In a match the IMP result is carried as text in PourcentNS.
    EXPECT_EQ(lu.competition.Donnes[2].Feuilles[1].PourcentNS, "-7");
    EXPECT_EQ(lu.competition.Donnes[2].Feuilles[2].Entame, "QS");
    EXPECT_EQ(lu.etat(), "DF");
}

TEST(LectureDialecte, InvalidSheetFieldsAreNotErrors)
{
    struct Cas {
        const char* ligne;
        int champ;
        const char* texte;
    };
    for (const auto& [ligne, champ, texte] : {
             // Each case is a sheet line, the field expected to be invalid (0 when valid) and that
             // field's text. The trailing space after the lead is optional. Large undertricks such
             // as -10 and -13 are accepted when the score matches.
             Cas { "1 2 4P N +1 450 0 50,00 50,00 KH ", 3, "4P" },
             Cas { "1 2 4S N +1 450 0 50,00 50,00 K ", 10, "K" },
             Cas { "1 2 4S N +1 450 0 50,00 50,00 KH", 0, "" },
             Cas { "0 2 4S N +1 450 0 50,00 50,00 KH ", 1, "0" },
             Cas { "1 2 4S N +1 4a0 0 50,00 50,00 KH ", 6, "4a0" },
             Cas { "1 2 4S Q +9 450 0 50,00 50,00 KH ", 4, "Q" },
             Cas { "1 2 PA - - 0 0 50,00 50,00 - ", 0, "" },
             Cas { "1 2 A - - 0 0 70,00 30,00 - ", 0, "" },
             Cas { "1 2 PA N - 0 0 50,00 50,00 - ", 3, "PA" },
             Cas { "1 2 4S N =5 450 0 50,00 50,00 KH ", 5, "=5" },
             Cas { "1 2 4S N +4 450 0 50,00 50,00 KH ", 5, "+4" },
             Cas { "1 2 4S N -11 450 0 50,00 50,00 KH ", 5, "-11" },
             Cas { "1 2 4S N -10 0 500 50,00 50,00 KH ", 0, "" },
             Cas { "1 2 7NT N -13 0 650 50,00 50,00 KH ", 0, "" },
         }) {
        // One table: a line that is valid gives its own figures (an average, its points).
        auto lignes = Lignes(test::CompetitionDeTest("TPP", 1, 1));
        const std::size_t i = Trouve(lignes, "[ScoreTable") + 1;
        lignes[i] = ligne;
        Lu lu = Lis(lignes);
        ASSERT_TRUE(lu.resultat.reussi()) << ligne;
        const OrigineFeuille& origine = lu.diagnostic.feuilles[1][1];
        // The origin line is 1-based, one more than the vector index.
        EXPECT_EQ(origine.ligne, static_cast<int>(i + 1));
        EXPECT_EQ(origine.champInvalide, champ) << ligne;
        EXPECT_EQ(origine.texte, texte) << ligne;
        // An invalid field is no read error: the read succeeds, and the deal only loses its valid
        // sheets and the F in the state.
        EXPECT_EQ(lu.competition.Donnes[1].FeuillesValides, champ == 0) << ligne;
        EXPECT_EQ(lu.etat(), champ == 0 ? "DF" : "D") << ligne;
    }
}

TEST(LectureDialecte, GarbledFilesGiveTheLineWhereReadingStopped)
{
    const Competition c = test::CompetitionDeTest("TPP", 2, 2);
    const auto propres = Lignes(c);
    struct Cas {
        const char* quoi;
        std::string debut; // the line to change is the first one starting with this
        int decalage; // ... plus this many lines
        std::string ligne; // its new text
    };
    // Each case damages one line that the reader must refuse outright: bad numbers, letters or
    // codes, out-of-range values, or too few fields.
    const Cas cas[] = {
        { "board number", "[Board", 0, "[Board \"x1\"]" },
        { "empty board number", "[Board", 0, "[Board \"\"]" },
        { "pair count", "[Pairs", 0, "[Pairs \"deux\"]" },
        { "pair count too large", "[Pairs", 0, "[Pairs \"100000\"]" },
        { "pair number", "[Pairs", 4, "quatre" },
        { "dealer letter", "[Dealer", 0, "[Dealer \"Q\"]" },
        { "deal letter", "[Deal \"", 0, "[Deal \"N:AKZ.\"]" },
        { "deal first seat", "[Deal \"", 0, "[Deal \"X:AK.\"]" },
        { "lead mask", "[OptimumPlayTable", 3, "0 0 x 0 " },
        { "lead mask too large", "[OptimumPlayTable", 3, "0 0 9000 0 " },
        { "three lead masks", "[OptimumPlayTable", 3, "0 0 0 " },
        { "par line", "[OptimumResultTable", 0, "[OptimumResultTable 0 0 0 0]" },
        { "best contract code", "[OptimumResultTable", 0,
            "[OptimumResultTable 0 0 36 0 0 0 0 0 0 0]" },
        { "trick seat", "[OptimumResultTable", 2, "Q D 7" },
        { "trick strain", "[OptimumResultTable", 2, "S SA 7" },
        { "trick count", "[OptimumResultTable", 2, "S D 256" },
        { "sheet count", "[ScoreTable", 0, "[ScoreTable deux]" },
        { "short sheet line", "[ScoreTable", 1, "1 2 4S N +1 450" },
    };
    for (const auto& [quoi, debut, decalage, ligne] : cas) {
        auto lignes = propres;
        const std::size_t i = Trouve(lignes, debut) + static_cast<std::size_t>(decalage);
        lignes[i] = ligne;
        Lu lu = Lis(lignes);
        EXPECT_EQ(lu.resultat.issue, IssueFichier::Corrompue) << quoi;
        // The reported line must be the damaged one, counted from 1.
        EXPECT_EQ(lu.resultat.ligne, static_cast<int>(i + 1)) << quoi;
    }
}

TEST(LectureDialecte, TruncatedFilesAreCorrupted)
{
    const auto propres = Lignes(test::CompetitionDeTest("TPP", 2, 2));
    const std::size_t premierBloc = Trouve(propres, "[Board");
    const std::size_t dernierBloc = Trouve(propres, "[Board", premierBloc + 1);
    // Lines of a block, counted from its [Board line: the lead table's tag and its 20 lines, the
    // par line and the 20 lines of tricks, the sheet table's tag and its two lines.
    const std::size_t tableDesEntames = Trouve(propres, "[OptimumPlayTable") - premierBloc;
    const std::size_t derniereEntame = tableDesEntames + 20;
    const std::size_t dernierPli = derniereEntame + 21;
    // Offsets from a block's [Board line: the lead table spans 21 lines, and the 20 trick lines
    // end at dernierPli. The first sheet line comes two lines after that, past the sheet-table
    // tag.
    const std::size_t premiereFeuille = dernierPli + 2;
    // Cut after every line from the header's pair list to the last sheet line but one: the file
    // is corrupted when the pair list, an analysis table or the sheets are cut short. Nothing
    // tells elsewhere: a deal may end before its analysis tables or its sheets.
    for (std::size_t garde = Trouve(propres, "[Pairs") + 1; garde + 1 < propres.size(); ++garde) {
        const std::size_t derniere = garde - 1;
        // Works out which of the two blocks the last kept line falls in, and its offset within
        // that block.
        const std::size_t bloc = derniere >= dernierBloc ? dernierBloc : premierBloc;
        const std::size_t position = derniere - bloc;
        // The prefix is corrupt when it stops inside the header's pair list, inside the lead or
        // trick tables (except right after the last lead line), or just after the first sheet
        // line.
        const bool coupee = garde < premierBloc
            || (position >= tableDesEntames && position < dernierPli && position != derniereEntame)
            || position == premiereFeuille;
        const std::vector<std::string> lignes(
            propres.begin(), propres.begin() + static_cast<long>(garde));
        Lu lu = Lis(lignes);
        if (!coupee) {
            EXPECT_TRUE(lu.resultat.reussi()) << "kept " << garde << " lines";
            continue;
        }
        EXPECT_EQ(lu.resultat.issue, IssueFichier::Corrompue) << "kept " << garde << " lines";
        EXPECT_GE(lu.resultat.ligne, 1);
        EXPECT_LE(lu.resultat.ligne, static_cast<int>(garde));
    }
    // A last line cut in the middle.
    auto coupee = propres;
    // Twelve characters leave the last sheet line with too few fields.
    coupee.back().resize(12);
    EXPECT_EQ(Lis(coupee).resultat.issue, IssueFichier::Corrompue);
}

TEST(LectureDialecte, ALastDealWithoutItsSheetsIsNoCorruptedFile)
{
    const auto propres = Lignes(test::CompetitionDeTest("TPP", 2, 2));
    const std::size_t derniereTable
        = Trouve(propres, "[ScoreTable", Trouve(propres, "[Board", Trouve(propres, "[Board") + 1));
    // Without its sheet table the deal has one empty sheet a table; with the table's line alone
    // at the end, as many empty sheets as the line says.
    for (const std::size_t garde : { derniereTable, derniereTable + 1 }) {
        // Stopping just before the last sheet table, or just after its tag, must still read
        // without error.
        Lu lu = Lis(
            std::vector<std::string>(propres.begin(), propres.begin() + static_cast<long>(garde)));
        ASSERT_TRUE(lu.resultat.reussi()) << "kept " << garde << " lines";
        const board& derniere = lu.competition.Donnes[2];
        EXPECT_EQ(derniere.NombreFeuilles, 2);
        // Two empty sheets plus slot 0, since the tag and the tables both give two sheets.
        EXPECT_EQ(derniere.Feuilles, std::vector<ResultsSheet>(3));
        EXPECT_FALSE(derniere.FeuillesValides);
        EXPECT_TRUE(derniere.DonneValide);
        EXPECT_TRUE(lu.competition.Donnes[1].FeuillesValides);
        EXPECT_EQ(lu.etat(), "D");
    }
}

TEST(LectureDialecte, PercentagesOfOneDigitAreReadWithTwo)
{
    struct Cas {
        const char* ligne;
        const char* ns;
        const char* eo;
    };
    for (const auto& [ligne, ns, eo] : {
             // An underscore or a space before a single digit are both read as "05,00", and two
             // spaces between fields still separate them. "0,00" keeps its one digit.
             Cas { "1 2 A - - 0 0 _5,00 95,00 - ", "05,00", "95,00" },
             Cas { "1 2 A - - 0 0  5,00 95,00 - ", "05,00", "95,00" },
             Cas { "1 2 A - - 0 0 95,00  5,00 - ", "95,00", "05,00" },
             Cas { "1 2 A - - 0 0  5,00  5,00 - ", "05,00", "05,00" },
             Cas { "1 2 A - - 0 0 0,00 100,00 - ", "0,00", "100,00" },
         }) {
        // The adjusted line is the board's only one: no other line's percentage depends on it.
        auto lignes = Lignes(test::CompetitionDeTest("TPP", 1, 1));
        lignes[Trouve(lignes, "[ScoreTable") + 1] = ligne;
        Lu lu = Lis(lignes);
        ASSERT_TRUE(lu.resultat.reussi()) << ligne;
        const ResultsSheet& f = lu.competition.Donnes[1].Feuilles[1];
        EXPECT_EQ(f.PourcentNS, ns) << ligne;
        EXPECT_EQ(f.PourcentEO, eo) << ligne;
        EXPECT_EQ(f.Entame, "-") << ligne;
        EXPECT_EQ(lu.etat(), "DF") << ligne;
    }
}

TEST(LectureDialecte, NamesThatLookLikeTagsComeBackWhole)
{
    Competition c = test::CompetitionDeTest("TPP", 2, 2);
    // Names that look like tags or start with a backslash.
    const std::string noms[] = { "[Board \"7\"]", "\\Paul", "[Pairs \"9\"]", "\\[Board" };
    c.Tournoi.Paires[1].Joueur1 = noms[0];
    c.Tournoi.Paires[2].Joueur2 = noms[1];
    c.Tournoi.Paires[3].Joueur1 = noms[2];
    c.Tournoi.Paires[4].Joueur2 = noms[3];
    for (int b = 1; b <= 2; ++b) {
        board& d = c.Donnes[static_cast<std::size_t>(b)];
        for (int i = 1; i <= 2; ++i) {
            ResultsSheet& f = d.Feuilles[static_cast<std::size_t>(i)];
            const Tpaires& ns = c.Tournoi.Paires[static_cast<std::size_t>(f.PaireNS)];
            const Tpaires& eo = c.Tournoi.Paires[static_cast<std::size_t>(f.PaireEO)];
            f.NomsNS = ns.Joueur1 + "-" + ns.Joueur2;
            f.NomsEO = eo.Joueur1 + "-" + eo.Joueur2;
        }
    }
    const auto lignes = Lignes(c);
    // Exactly two [Board lines means no name was written as a line of its own that could pass for
    // a tag.
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                  [](const std::string& l) { return l.starts_with("[Board"); }),
        2);
    Lu lu = Lis(lignes);
    ASSERT_TRUE(lu.resultat.reussi());
    c.EtatFichier = TEtatFichier::Aucun;
    EXPECT_EQ(lu.competition, c);
    EXPECT_EQ(lu.etat(), "DF");
}

TEST(LectureDialecte, FileWithoutBoardsHasNoDeals)
{
    // The Event value carries the competition type and its name, split at the dash.
    Lu lu = Lis({ "[Event \"TPP-Vide\"]", "[Site \"\"]", "[Date \"\"]", "[Pairs \"0\"]" });
    ASSERT_TRUE(lu.resultat.reussi());
    EXPECT_EQ(lu.competition.Tournoi.NomCompetition, "Vide");
    EXPECT_EQ(lu.competition.Tournoi.NombreDonnes, 0);
    // With no deals the state is incomplete.
    EXPECT_EQ(lu.etat(), "I");
}

TEST(LectureDialecte, HeaderTagsReadByPosition)
{
    struct Cas {
        const char* ligne;
        const char* type;
        const char* nom;
    };
    for (const auto& [ligne, type, nom] :
        { Cas { "[Event \"TPP-Club de Paris\"]", "TPP", "Club de Paris" },
            Cas { "[Event \"MPQ-\"]", "MPQ", "" }, Cas { "[Event \"\"]", "", "" },
            Cas { "[Event \"TP\"]", "TP", "" } }) {
        Lu lu = Lis({ ligne, "[Site \"Lyon\"]", "[Date \"12/03/2026\"]", "[Pairs \"0\"]" });
        ASSERT_TRUE(lu.resultat.reussi()) << ligne;
        EXPECT_EQ(lu.competition.Tournoi.TypeCompetition, type) << ligne;
        EXPECT_EQ(lu.competition.Tournoi.NomCompetition, nom) << ligne;
        EXPECT_EQ(lu.competition.Tournoi.Lieu, "Lyon");
        EXPECT_EQ(lu.competition.Tournoi.DateCompetition, "12/03/2026");
    }
}

TEST(LectureDialecte, TheDialectIsKnownByItsPairList)
{
    // The dialect is recognised when its [Pairs line comes before the first [Board line. A [Pairs
    // line after the first [Board, or no lines at all, is not recognised.
    EXPECT_TRUE(EstDuDialecte({ "[Event \"TPP-x\"]", "[Pairs \"0\"]", "[Board \"1\"]" }));
    EXPECT_FALSE(EstDuDialecte({ "[Event \"x\"]", "[Board \"1\"]", "[Pairs \"0\"]" }));
    EXPECT_FALSE(EstDuDialecte({}));
}

} // namespace
} // namespace plio
