// "Analyser un fichier" on the results file of another scoring program: what it found, the offer
// to import it, the competition written beside it, then analysed and shown.
#include "FenetresFixture.h"

#include "competition/ChargeFichierPBN.h"
#include "model/Textes.h"

#include <filesystem>
#include <regex>

namespace plio::test {
namespace {

// Places another program's results file to be picked, and replaces the solver with one that counts
// how many deals it was given.
class ImportResultatsTest : public FenetresFixture {
protected:
    // A session of another program, "Mardi.pbn" in the competitions folder, that the user picks.
    std::string PlaceResultats(const std::string& fixture = "passes_et_ajustees.pbn")
    {
        // copy_file without options fails if Mardi.pbn already exists, so this is called once per
        // test.
        const std::string chemin = Dossier() + "/Mardi.pbn";
        std::filesystem::copy_file(
            std::string(PLIO_SOURCE_DIR) + "/tests/exchange/fixtures/" + fixture, chemin);
        ChoisitALaDemande("Mardi.pbn");
        return chemin;
    }
    std::string Dossier() const { return contexte.reps.RepertoireFichiers; }
    // An import is written beside its source as the source name plus "_plioscope.pbn".
    std::string Importe() const { return Dossier() + "/Mardi_plioscope.pbn"; }
    // Stands for the solver: gives every declarer seven tricks.
    void ResolveurFactice()
    {
        // Every declarer gets seven tricks in every strain, and the solve reports completion, so
        // no real solving takes place.
        Document().resolveur = [this](Competition& c, const OptionsAnalyse&) {
            for (int d = 1; d <= c.Tournoi.NombreDonnes; ++d) {
                ++donnesResolues;
                for (auto& plis : c.Donnes[static_cast<std::size_t>(d)].Plis)
                    plis.fill(7);
            }
            return IssueAnalyse::Terminee;
        };
    }
    int donnesResolues = 0;
};

TEST_F(ImportResultatsTest, AnalysingAnotherProgramsResultsImportsThemBesideAndAnalysesThem)
{
    Demarre("french");
    Titre().show();
    const std::string source = PlaceResultats();
    const std::string octets = LitFichier(source);
    ResolveurFactice();
    // Yes to the import offer.
    dialogues.reponses = { true };
    Titre().SpeedButton5->click();

    // First the offer, with the counts read from the file and the target name, then message 43.
    EXPECT_EQ(dialogues.messages,
        (std::vector<std::string> {
            "Ce fichier contient les résultats d'un autre programme de marque : 2 donnes, 4 "
            "tables, 8 paires.\rL'importer pour l'analyser ? La compétition sera écrite dans "
            "Mardi_plioscope.pbn.",
            Message(43, "french") }));
    // The source file must remain byte for byte as it was.
    EXPECT_EQ(LitFichier(source), octets);
    EXPECT_EQ(Tournoi.NomFichier, Importe());
    EXPECT_EQ(Tournoi.NomCompetition, "Ajustees");
    // Both deals named in the offer went through the solver.
    EXPECT_EQ(donnesResolues, 2);
    EXPECT_TRUE(Visible(Forme::TForm10));
    EXPECT_FALSE(Visible(Forme::TForm1));
    // The competition file holds the import, analysed.
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, Importe(), autres, "french");
    EXPECT_EQ(relue.EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    // Contract and percentage come from the imported results, with a comma as the decimal
    // separator.
    EXPECT_EQ(relue.Donnes[2].Feuilles[4].Contrat, "4PX");
    EXPECT_EQ(relue.Donnes[1].Feuilles[3].PourcentNS, "60,00");
}

TEST_F(ImportResultatsTest, DecliningTheImportWritesNothing)
{
    Demarre("anglais");
    Titre().show();
    // Scored in IMPs by its program: the offer says how it is ranked here.
    const std::string source = Dossier() + "/Mardi.pbn";
    // Inserts a Scoring tag after the Event tag so the file reads as IMP-scored, which adds the
    // ranking sentence to the offer.
    const std::string butler = std::regex_replace(
        LitFichier(std::string(PLIO_SOURCE_DIR) + "/tests/exchange/fixtures/absences.pbn"),
        std::regex("\\[Event \"Absences\"\\]"), "[Event \"Absences\"]\n[Scoring \"IMP;Butler\"]");
    EcritFichier(source, butler);
    ChoisitALaDemande("Mardi.pbn");
    ResolveurFactice();
    dialogues.reponses = { false };
    Titre().SpeedButton5->click();

    EXPECT_EQ(dialogues.messages,
        (std::vector<std::string> {
            "This file holds the results of another scoring program: 3 boards, 3 tables, 7 "
            "pairs.\r2 rows give no result (sit-outs, unreadable rows).\rThis file was scored in "
            "IMPs by the program that wrote it: it is ranked here by matchpoints "
            "(percentages).\rImport it to analyse it? The competition will be written into "
            "Mardi_plioscope.pbn." }));
    // Declining leaves the source untouched, writes no import, loads nothing and runs no solve.
    EXPECT_EQ(LitFichier(source), butler);
    EXPECT_FALSE(std::filesystem::exists(Importe()));
    EXPECT_FALSE(FichierCharge);
    EXPECT_EQ(donnesResolues, 0);
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(Visible(Forme::TForm10));
}

TEST_F(ImportResultatsTest, AnEarlierImportIsReplacedOnlyWhenTheUserAgrees)
{
    Demarre("anglais");
    Titre().show();
    PlaceResultats();
    EcritFichier(Importe(), "earlier");
    ResolveurFactice();
    // Yes to the offer and no to replacing the earlier import, which therefore keeps its text.
    dialogues.reponses = { true, false };
    Titre().SpeedButton5->click();
    ASSERT_EQ(dialogues.messages.size(), 2u);
    EXPECT_EQ(dialogues.messages[1], "This file was imported before. Replace Mardi_plioscope.pbn?");
    EXPECT_EQ(LitFichier(Importe()), "earlier");
    EXPECT_TRUE(Visible(Forme::TForm1));

    dialogues.messages.clear();
    // Agreeing to both gives three dialogues and loads the import analysed.
    dialogues.reponses = { true, true };
    Titre().SpeedButton5->click();
    EXPECT_EQ(dialogues.messages.size(), 3u); // the offer, the replacement, message 43
    EXPECT_EQ(Tournoi.NomFichier, Importe());
    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    EXPECT_TRUE(Visible(Forme::TForm10));
}

// A hand record holds no results: it is opened as before, without any offer.
TEST_F(ImportResultatsTest, AHandRecordIsOpenedAsBefore)
{
    Demarre("anglais");
    Titre().show();
    std::filesystem::copy_file(
        std::string(PLIO_SOURCE_DIR) + "/tests/pbn/fixtures/machine_a_donner.pbn",
        Dossier() + "/Jeudi.pbn");
    ChoisitALaDemande("Jeudi.pbn");
    ResolveurFactice();
    Titre().SpeedButton5->click();
    // A file without results shows only message 41 and is opened where it lies.
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(41, "anglais") });
    EXPECT_EQ(Tournoi.NomFichier, Dossier() + "/Jeudi.pbn");
    EXPECT_FALSE(std::filesystem::exists(Dossier() + "/Jeudi_plioscope.pbn"));
}

} // namespace
} // namespace plio::test
