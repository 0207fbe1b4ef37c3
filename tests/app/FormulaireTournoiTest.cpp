// The creation window and the title window's creating sequence that follows it.
#include "SaisieFixture.h"

#include "competition/ChargeFichierPBN.h"
#include "entry/Navigation.h"

#include <QToolButton>
#include <filesystem>

namespace plio::test {
namespace {

using FormulaireTournoiTest = SaisieFixture;

// One parameter row: the text typed in the deals field, the text typed in the pairs field, and the
// number of the message the validation is expected to show.
struct CasRefus {
    const char* donnes;
    const char* paires;
    int message; // 0: accepted

    // GoogleTest calls this PrintTo to name a failing row by its two field texts instead of
    // printing the struct's raw bytes.
    friend void PrintTo(const CasRefus& cas, std::ostream* flux)
    {
        *flux << "deals \"" << cas.donnes << "\" pairs \"" << cas.paires << "\"";
    }
};

// Gives the window fixture a CasRefus parameter, so each row of the Champs instantiation runs the
// test below once.
class ChampsRefuses : public SaisieFixture, public testing::WithParamInterface<CasRefus> { };

TEST_P(ChampsRefuses, TheDealsAreCheckedBeforeThePairsAndTheWindowStaysOpen)
{
    const CasRefus& cas = GetParam();
    Demarre("anglais");
    Formulaire f;
    f.donnes = cas.donnes;
    f.paires = cas.paires;
    Remplit(f);
    Creation().show();
    Creation().SpeedButton1Click();
    // Refused or accepted, validation shows exactly one dialogue: the refusal message, or the name
    // of the file it created.
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // A nonzero message is a refusal, so the window must stay open and no document path may be
    // set.
    if (cas.message) {
        EXPECT_EQ(dialogues.messages[0], Message(cas.message, "anglais"));
        EXPECT_TRUE(Creation().isVisible());
        EXPECT_TRUE(Document().Chemin().empty());
    } else {
        // The name is built as name_place_date.pbn, here from the Formulaire defaults; for example
        // lieu "Club" gives XX_Club_99.pbn in the random-deals test below.
        EXPECT_EQ(dialogues.messages[0],
            "The name of your file is : " + contexte.reps.RepertoireFichiers + "/XX_LL_99.pbn");
        EXPECT_FALSE(Creation().isVisible());
        // For an accepted row, the typed deal count becomes the tournament's count, for example
        // "5000" gives 5000.
        EXPECT_EQ(Tournoi.NombreDonnes, std::stoi(cas.donnes));
    }
}

// Deals "0", "", "5001" and " 4" (leading space) all give 44, so deals must be 1 to 5000 typed
// bare. Pairs "0", "03" and "-3" give 45. The row with both fields empty gives 44 and not 45,
// which shows the deals are checked first.
INSTANTIATE_TEST_SUITE_P(Champs, ChampsRefuses,
    testing::Values(CasRefus { "0", "3", 44 }, CasRefus { "", "", 44 },
        CasRefus { "5001", "3", 44 }, CasRefus { " 4", "3", 44 }, CasRefus { "4", "0", 45 },
        CasRefus { "4", "03", 45 }, CasRefus { "4", "-3", 45 }, CasRefus { "5000", "1", 0 },
        CasRefus { "4", "3", 0 }));

// Checking the match button rewrites the tables field to 2, and typing into it keeps it at 2 until
// pairs is checked again.
TEST_F(FormulaireTournoiTest, AMatchIsPlayedAtTwoTablesWhateverIsTyped)
{
    Demarre();
    Creation().Edit4->setText(QStringLiteral("7"));
    Creation().BoutonMatch->setChecked(true);
    EXPECT_EQ(Creation().Edit4->text().toStdString(), "2");
    Creation().Edit4->setText(QStringLiteral("5"));
    EXPECT_EQ(Creation().Edit4->text().toStdString(), "2");
    Creation().BoutonPaires->setChecked(true);
    Creation().Edit4->setText(QStringLiteral("5"));
    EXPECT_EQ(Creation().Edit4->text().toStdString(), "5");
}

TEST_F(FormulaireTournoiTest, CaptionsInBothLanguages)
{
    Demarre("french");
    EXPECT_EQ(Creation().SpeedButton1->text().toStdString(), "VALIDER");
    EXPECT_EQ(Creation().SpeedButton2->text().toStdString(), "ANNULER");
    EXPECT_EQ(Creation().BoutonPaires->text().toStdString(), "Tournoi par paires");
    // Image2Click on the title window switches to English, and the creation window's captions
    // follow it.
    Titre().Image2Click();
    EXPECT_EQ(Creation().SpeedButton1->text().toStdString(), "VALIDATE");
    EXPECT_EQ(Creation().SpeedButton2->text().toStdString(), "CANCEL");
    EXPECT_EQ(Creation().BoutonMatch->text().toStdString(), "Team match");
    EXPECT_EQ(Creation().windowTitle().toStdString(), "Creation of a competition");
    // The label is found by its exact text, leading space included, among all the window's QLabel
    // children.
    const auto legendes = Creation().findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(legendes.begin(), legendes.end(),
        [](const QLabel* l) { return l->text() == QStringLiteral(" Number of EW paires EO"); }));
}

TEST_F(FormulaireTournoiTest, CancellingCreatesNothing)
{
    Demarre();
    Titre().show();
    // pendantModale runs whenever a window is shown modally; it acts only for TForm9, filling two
    // fields and then cancelling.
    pendantModale = [this](Forme forme) {
        if (forme != Forme::TForm9) return;
        Creation().Edit5->setText(QStringLiteral("4"));
        Creation().Edit4->setText(QStringLiteral("3"));
        Creation().SpeedButton2Click();
    };
    // This button opens the creation window modally, which is when the hook above runs.
    Titre().SpeedButton4->click();
    EXPECT_TRUE(Document().Chemin().empty());
    EXPECT_EQ(Tournoi.NombreDonnes, 0);
    EXPECT_TRUE(Visible(Forme::TForm1));
    EXPECT_FALSE(Visible(Forme::TForm2));
}

TEST_F(FormulaireTournoiTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    Demarre();
    const std::string chemin = contexte.reps.RepertoireFichiers + "/Club_Salle_Lundi.pbn";
    // A file with the name the form will produce already exists, so validating must ask before
    // replacing it.
    EcritFichier(chemin, "% une autre compétition\n");
    Formulaire f;
    f.nom = "Club";
    f.lieu = "Salle";
    f.date = "Lundi";
    Remplit(f);
    Creation().show();
    // Scripted answers to question dialogues; false declines the replacement, so nothing is
    // created.
    dialogues.reponses = { false };
    Creation().SpeedButton1Click();
    EXPECT_TRUE(Document().Chemin().empty());
    EXPECT_TRUE(Creation().isVisible());
    // The fields are kept for another try.
    EXPECT_EQ(Creation().Edit1->text().toStdString(), "Club");

    // The same fields are validated again, and this time agreeing replaces the file and closes the
    // window.
    dialogues.reponses = { true };
    Creation().SpeedButton1Click();
    EXPECT_EQ(Document().Chemin(), chemin);
    EXPECT_FALSE(Creation().isVisible());
}

// Random deals: dealt, written and shown at once, board 1 in the three entry windows.
TEST_F(FormulaireTournoiTest, RandomDealsAreWrittenAndBoardOneIsShown)
{
    Demarre("anglais");
    Formulaire f;
    f.aleatoires = true;
    f.lieu = "Club";
    Cree(f);

    const std::string chemin = contexte.reps.RepertoireFichiers + "/XX_Club_99.pbn";
    EXPECT_EQ(Tournoi.NomFichier, chemin);
    // The competition name is derived from the name field, whose default is XX.
    EXPECT_EQ(Tournoi.NomCompetition, "Tournoi_XX");
    EXPECT_EQ(Tournoi.DonnesAleatoires, 1);
    Competition relue;
    DialoguesScriptes autres;
    // The file is reloaded with its own scripted dialogues so that messages from reading it do not
    // mix with the fixture's.
    ASSERT_TRUE(ChargeFichierPBN(relue, chemin, autres, "anglais").resultat.reussi());
    EXPECT_EQ(relue.EtatFichier, TEtatFichier::Donnes);
    // Board 4 is dealt by West, following the usual bridge rotation of N, E, S, W over boards 1 to
    // 4.
    EXPECT_EQ(relue.Donnes[4].NumeroEtui, 4);
    EXPECT_EQ(relue.Donnes[4].Donneur, "W");

    for (const Forme f : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        EXPECT_TRUE(Visible(f));
    EXPECT_FALSE(Visible(Forme::TForm1));
    EXPECT_EQ(Tournoi.DonneCourante, 1);
    EXPECT_EQ(Tournoi.EtuiCourant, 1);
    // The bracket reads deal 1 of the deal count, which is 4 here.
    EXPECT_EQ(Feuille().Legende->text().toStdString(), "Deal n° 1 [ 1 / 4 ]");
    EXPECT_EQ(Courante().Legende->text().toStdString(), "Deal n° 1 [ 1 / 4 ]");
    EXPECT_EQ(Courante().Invite->text().toStdString(), "Enter the Spades of North");
    EXPECT_EQ(Donne().LegendeFichier->text().toStdString(), "XX_Club_99.pbn");
    // The deal entry window holds the same hands as deal 1 in memory.
    EXPECT_EQ(Donne().Saisie().mains(), Donnes[1].Cartes);
    EXPECT_TRUE(Donne().BoutonsDonneur[Nord]->isChecked());
    EXPECT_EQ(retours, std::vector<std::string> { Message(76, "anglais") });
}

// Typed deals: nothing is written; board 1 has no number yet and every card is in the pool.
TEST_F(FormulaireTournoiTest, TypedDealsStartWithEveryCardInThePool)
{
    Demarre("french");
    Cree();

    // With typed deals the file is not written at creation.
    EXPECT_FALSE(std::filesystem::exists(Tournoi.NomFichier));
    EXPECT_EQ(Tournoi.DonnesAleatoires, 0);
    EXPECT_EQ(Tournoi.DonneCourante, 1);
    EXPECT_EQ(Donnes[1].NumeroEtui, 1); // the boards come numbered 1..N
    // No card has been placed yet, so all 52 are in the Tapis pool.
    EXPECT_EQ(Donne().Saisie().Cartes(Tapis), 52);
    EXPECT_EQ(Feuille().Legende->text().toStdString(), "Donne n° 1 [ 1 / 4 ]");
    EXPECT_EQ(Feuille().StringGrid1->Lignes(), 3);
    // Typed deals end with message 74, where random deals end with message 76.
    EXPECT_EQ(retours, std::vector<std::string> { Message(74, "french") });
    for (const Forme f : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        EXPECT_TRUE(Visible(f));
    // The new competition exists in memory only: leaving asks.
    EXPECT_TRUE(Document().NonEnregistree());
}

} // namespace
} // namespace plio::test
