// Results files with a results table per board: what each fixture shows, worked out by hand.
#include "exchange/ImportResultats.h"

#include "Fabrique.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"
#include "tournament/Classement.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

const std::filesystem::path Fixtures
    = std::filesystem::path(PLIO_SOURCE_DIR) / "tests/exchange/fixtures";

ImportResultats Importe(const char* nom)
{
    ImportFichier fichier = ImporteFichier(Fixtures / nom, "anglais");
    EXPECT_EQ(fichier.issue, IssueImport::Importe) << nom;
    return std::move(fichier.import);
}

// A sheet as the test writes it: pairs, contract, declarer, result, scores, percentages, lead.
struct Ligne {
    int ns, eo;
    const char *contrat, *declarant, *resultat;
    int scoreNS, scoreEO;
    const char *pourcentNS, *pourcentEO, *entame;
};

void AttendFeuilles(const board& donne, const std::vector<Ligne>& attendues)
{
    ASSERT_EQ(donne.NombreFeuilles, static_cast<int>(attendues.size()))
        << "board " << donne.NumeroEtui;
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        const ResultsSheet& f = donne.Feuilles[i + 1];
        const Ligne& a = attendues[i];
        const std::string ou
            = "board " + std::to_string(donne.NumeroEtui) + " line " + std::to_string(i + 1);
        EXPECT_EQ(f.PaireNS, a.ns) << ou;
        EXPECT_EQ(f.PaireEO, a.eo) << ou;
        EXPECT_EQ(f.Contrat, a.contrat) << ou;
        EXPECT_EQ(f.Declarant, a.declarant) << ou;
        EXPECT_EQ(f.Resultat, a.resultat) << ou;
        EXPECT_EQ(f.ScoreNS, a.scoreNS) << ou;
        EXPECT_EQ(f.ScoreEO, a.scoreEO) << ou;
        EXPECT_EQ(f.PourcentNS, a.pourcentNS) << ou;
        EXPECT_EQ(f.PourcentEO, a.pourcentEO) << ou;
        EXPECT_EQ(f.Entame, a.entame) << ou;
    }
}

std::vector<GenreRemarque> Genres(const BilanImport& bilan)
{
    std::vector<GenreRemarque> genres;
    for (const Remarque& r : bilan.remarques)
        genres.push_back(r.genre);
    return genres;
}

// Both tables give the same sheets whatever the order and widths of their columns, quoted
// scores or not; North-South's values -90, -120, -110 on board 1 give 100, 0 and 50 %.
TEST(ImportTableaux, ColumnsInAnyOrderGiveTheSheetsOfTheProgramsScoring)
{
    const ImportResultats import = Importe("colonnes_et_largeurs.pbn");
    const Competition& c = import.competition;
    EXPECT_EQ(c.Tournoi.TypeCompetition, "TPP");
    EXPECT_EQ(c.Tournoi.NomCompetition, "Colonnes");
    EXPECT_EQ(c.Tournoi.NombreTables, 3);
    ASSERT_EQ(c.Tournoi.NombreDonnes, 2);
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    AttendFeuilles(c.Donnes[1],
        { { 1, 4, "1NT", "E", "=", 0, 90, "100,00", "0,00", "QC" },
            { 2, 5, "1NT", "E", "+1", 0, 120, "0,00", "100,00", "5S" },
            { 3, 6, "2H", "E", "=", 0, 110, "50,00", "50,00", "KD" } });
    AttendFeuilles(c.Donnes[2],
        { { 1, 5, "4H", "W", "=", 0, 420, "0,00", "100,00", "4S" },
            { 2, 6, "3NT", "W", "=", 0, 400, "50,00", "50,00", "8H" },
            { 3, 4, "4H", "W", "-1", 50, 0, "100,00", "0,00", "AC" } });
    // Names with blanks, whole and without marks.
    EXPECT_EQ(c.Tournoi.Paires[1].Joueur1, "Anne Marie Durand");
    EXPECT_EQ(c.Tournoi.Paires[1].Joueur2, "Luc Roux");
    EXPECT_EQ(c.Tournoi.Paires[4].Joueur1, "Jean Pierre Blanc");
    EXPECT_EQ(c.Donnes[1].Feuilles[1].NomsNS, "Anne Marie Durand-Luc Roux");
    EXPECT_EQ(c.Tournoi.Paires[6].DonnesJouees, (std::vector<int> { 0, 1, 1 }));
    EXPECT_EQ(import.bilan.bareme, Bareme::PointsDeMatch);
    EXPECT_TRUE(import.bilan.remarques.empty());
    EXPECT_EQ(import.bilan.lignes, 6);
}

// Board 3: a pass-out and a made 2S are the only lines compared (0 and 100 %); the adjusted
// rows keep 60/40 and 55/45. Board 4: NS 650, 0, 620, -200 give 100, 33.33, 66.66 and 0 %.
// The published totals are those of the same lines, rounded.
TEST(ImportTableaux, PassOutsAndAdjustedRowsAndThePublishedTotals)
{
    const ImportResultats import = Importe("passes_et_ajustees.pbn");
    const Competition& c = import.competition;
    AttendFeuilles(c.Donnes[1],
        { { 1, 5, "PA", "-", "-", 0, 0, "0,00", "100,00", "-" },
            { 2, 6, "2S", "N", "=", 110, 0, "100,00", "0,00", "QH" },
            { 3, 7, "A", "-", "-", 0, 0, "60,00", "40,00", "-" },
            { 4, 8, "A", "-", "-", 0, 0, "55,00", "45,00", "-" } });
    AttendFeuilles(c.Donnes[2],
        { { 1, 6, "4S", "N", "+1", 650, 0, "100,00", "0,00", "QD" },
            { 2, 7, "PA", "-", "-", 0, 0, "33,33", "66,66", "-" },
            { 3, 8, "4S", "S", "=", 620, 0, "66,66", "33,33", "AD" },
            { 4, 5, "4SX", "N", "-1", 0, 200, "0,00", "100,00", "AC" } });
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    EXPECT_EQ(import.bilan.passees, 2);
    EXPECT_EQ(import.bilan.ajustees, 2);
    EXPECT_EQ(Genres(import.bilan),
        (std::vector<GenreRemarque> { GenreRemarque::Ajustee, GenreRemarque::Ajustee }));
    EXPECT_EQ(c.Tournoi.Paires[5].Joueur1, "Rose Martin");

    // Pair 2: (100 + 33.33) / 2; pair 8: (45 + 33.33) / 2.
    ASSERT_EQ(import.bilan.totaux.size(), 8u);
    EXPECT_EQ(import.bilan.totaux[1].paire, 2);
    EXPECT_DOUBLE_EQ(*import.bilan.totaux[1].calcule, 66.665);
    EXPECT_DOUBLE_EQ(*import.bilan.totaux[7].calcule, 39.165);
    for (const TotalPublie& t : import.bilan.totaux)
        EXPECT_NEAR(*t.calcule, t.publie, 0.05) << "pair " << t.paire;
    EXPECT_LT(*EcartMaximal(import.bilan), 0.01);
}

// Seven pairs at four tables: the sit-out rows give no line and are reported, and so is the
// board that lists two tables where the others have three.
TEST(ImportTableaux, SitOutsAndBoardsWithFewerLines)
{
    const ImportResultats import = Importe("absences.pbn");
    const Competition& c = import.competition;
    EXPECT_EQ(import.bilan.tables, 3);
    EXPECT_EQ(c.Tournoi.NombreTables, 4); // the pair list of seven pairs needs four tables
    EXPECT_EQ(import.bilan.paires, 7);
    AttendFeuilles(c.Donnes[1],
        { { 1, 4, "3NT", "S", "=", 600, 0, "100,00", "0,00", "7S" },
            { 2, 5, "4H", "W", "-1", 50, 0, "50,00", "50,00", "AD" },
            { 3, 6, "3NT", "S", "-1", 0, 100, "0,00", "100,00", "7S" } });
    AttendFeuilles(c.Donnes[2],
        { { 1, 5, "2S", "S", "=", 110, 0, "50,00", "50,00", "QH" },
            { 2, 6, "3C", "E", "=", 0, 110, "0,00", "100,00", "KS" },
            { 3, 7, "2S", "S", "+1", 140, 0, "100,00", "0,00", "8C" } });
    AttendFeuilles(c.Donnes[3],
        { { 1, 6, "4H", "W", "=", 0, 620, "100,00", "0,00", "AC" },
            { 2, 7, "4H", "W", "+1", 0, 650, "0,00", "100,00", "KD" } });
    EXPECT_EQ(import.bilan.absences, 2);
    EXPECT_EQ(Genres(import.bilan),
        (std::vector<GenreRemarque> {
            GenreRemarque::Absence, GenreRemarque::Absence, GenreRemarque::MoinsDeLignes }));
    EXPECT_EQ(import.bilan.remarques[0].texte, "East-West pair 7 sits out");
    EXPECT_EQ(import.bilan.remarques[0].ligne, 12);
    EXPECT_EQ(import.bilan.remarques[1].texte, "East-West pair 4 sits out");
    EXPECT_EQ(import.bilan.remarques[2].etui, "7");
    // The sit-out rows are kept with the games, without a sheet.
    ASSERT_EQ(import.parties.size(), 10u);
    EXPECT_EQ(import.parties[3].feuille, 0);
    EXPECT_EQ(import.parties[3].paireEO, 7);
    EXPECT_EQ(import.parties[3].donne, 1);
}

// A pair number "Bye" is nobody: the pair facing it sits out, and no pair is made of it.
TEST(ImportTableaux, AByeInPlaceOfAPairIsNoPair)
{
    const ImportResultats import = ImporteResultats(
        { "[Board \"1\"]",
            "[Deal \"N:T8.97653.A8.KT64 AK4.AKT84.J42.A9 Q953.J.KQ76.QJ73 J762.Q2.T953.852\"]",
            "[ScoreTable \"PairId_NS\\1R;PairId_EW\\1R;Contract\\2L;Declarer\\1R;Result\\1R\"]",
            "1 2 1NT E 7", "Bye 3 - - -" },
        "Bye");
    EXPECT_EQ(import.bilan.paires, 2);
    EXPECT_EQ(import.bilan.absences, 1);
    // The one line of the board is told as such too.
    ASSERT_EQ(Genres(import.bilan),
        (std::vector<GenreRemarque> { GenreRemarque::Note, GenreRemarque::Absence }));
    EXPECT_EQ(import.bilan.remarques[1].texte, "East-West pair 3 sits out");
}

// Two sections number their pairs 1 and 2: the second section's go by hundreds.
TEST(ImportTableaux, SectionsSharingPairNumbers)
{
    const ImportResultats import = Importe("sections.pbn");
    const Competition& c = import.competition;
    AttendFeuilles(c.Donnes[1],
        { { 1, 2, "4S", "W", "=", 0, 420, "100,00", "0,00", "QH" },
            { 101, 102, "4S", "W", "+1", 0, 450, "0,00", "100,00", "QC" } });
    std::vector<int> numeros;
    for (std::size_t p = 1; p < c.Tournoi.Paires.size(); ++p)
        numeros.push_back(c.Tournoi.Paires[p].Numero);
    EXPECT_EQ(numeros, (std::vector<int> { 1, 2, 101, 102 }));
    EXPECT_EQ(Genres(import.bilan), (std::vector<GenreRemarque> { GenreRemarque::Note }));
    EXPECT_EQ(import.parties[1].section, "B");
}

// Every row unreadable: nothing to import, and the report says why.
TEST(ImportTableaux, ResultsThatCannotBeRead)
{
    const ImportFichier fichier = ImporteFichier(Fixtures / "illisible.pbn", "anglais");
    EXPECT_EQ(fichier.issue, IssueImport::SansResultats);
    EXPECT_EQ(fichier.import.bilan.illisibles, 3);
    std::vector<std::string> textes;
    for (const Remarque& r : fichier.import.bilan.remarques)
        if (r.genre == GenreRemarque::Illisible) textes.push_back(r.texte);
    EXPECT_EQ(textes,
        (std::vector<std::string> { "row skipped: unreadable contract \"5Q\"",
            "row skipped: no result (\"x\")",
            "row skipped: 6 fields where the table has 7 columns" }));
}

TEST(ImportTableaux, FilesWithNothingToImport)
{
    const std::filesystem::path source(PLIO_SOURCE_DIR);
    EXPECT_EQ(ImporteFichier(source / "tests/pbn/fixtures/machine_a_donner.pbn", "anglais").issue,
        IssueImport::SansResultats);
    // Games with results but no players: nobody to rank.
    const ImportFichier sansJoueurs
        = ImporteFichier(source / "tests/pbn/fixtures/une_partie_par_table.pbn", "anglais");
    EXPECT_EQ(sansJoueurs.issue, IssueImport::SansResultats);
    EXPECT_GT(sansJoueurs.import.bilan.illisibles, 0);
    EXPECT_EQ(ImporteFichier(source / "examples/Club_Exemple_TPP.pbn", "anglais").issue,
        IssueImport::DuProgramme);
    EXPECT_EQ(ImporteFichier(source / "absent.pbn", "anglais").issue, IssueImport::Illisible);
}

// What an import gives in memory (what rank and the other commands use) is what the file it
// writes gives when the program opens it: percentages and IMPs that follow from the lines.
TEST(ImportTableaux, TheWrittenFileReadsBackAsTheImport)
{
    for (const char* nom : { "colonnes_et_largeurs.pbn", "passes_et_ajustees.pbn", "absences.pbn",
             "sections.pbn", "parties_par_table.pbn", "match_deux_salles.pbn" }) {
        SCOPED_TRACE(nom);
        for (const char* langue : { "anglais", "french" }) {
            test::DossierTemporaire dossier;
            ImportFichier fichier = ImporteFichier(Fixtures / nom, langue);
            Competition& importee = fichier.import.competition;
            importee.Tournoi.NomFichier = (dossier / "x.pbn").string();
            ASSERT_TRUE(EcritAtomiquement(dossier / "x.pbn", TexteFichierPBN(importee, langue)));
            const LectureFichier lue = LitFichierPBN(dossier / "x.pbn", langue);
            ASSERT_TRUE(lue.resultat.reussi());
            EXPECT_EQ(lue.competition, importee);
        }
    }
}

TEST(ImportTableaux, TheSheetsAreInTheNotationOfTheLanguage)
{
    const ImportFichier fichier = ImporteFichier(Fixtures / "colonnes_et_largeurs.pbn", "french");
    const ResultsSheet& f = fichier.import.competition.Donnes[2].Feuilles[2];
    EXPECT_EQ(f.Contrat, "3SA");
    EXPECT_EQ(f.Declarant, "O");
    EXPECT_EQ(f.Entame, "8C");
}

} // namespace
} // namespace plio
