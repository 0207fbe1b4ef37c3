/*
 * Checks what start-up derives from the screen and the data folder. One parameterised test
 * compares the computed scale factors and card sizes with a table, then starts the program at that
 * size and checks the image and card folders it picked. The first-launch tests start from an empty
 * or prepared data folder. They check the folders and language file created, the paths taken from
 * the data-folder variable, the nineteen windows in order, the installed sounds and the text-width
 * helper. Each fixture test calls Demarre first, because Navigation, Titre and contexte.reps only
 * hold something after it.
 */
#include "FenetresFixture.h"

#include "app/ui/shell/Fenetre.h"
#include "app/ui/shell/PageDeGarde.h"
#include "model/FichierLangue.h"

#include <filesystem>

namespace plio::test {
namespace {

// One expected row: a screen size with its three scale factors, the image and card subfolders, and
// the card size and offset it should produce.
struct Ecran {
    int largeur, hauteur;
    double echelleX, echelleY, echelleMin;
    const char* images;
    const char* cartes;
    int taille, decalage;
};

class FacteursEcranTest : public FenetresFixture, public testing::WithParamInterface<Ecran> { };

// Worked case: 1920×1080 gives EchelleX 1920/1024 = 1.875, EchelleY 1080/768 = 1.40625, and
// EchelleMin is the smaller of the two.
TEST_P(FacteursEcranTest, FactorsAndPictureSetsFollowTheScreen)
{
    const Ecran& e = GetParam();
    const FacteursEcran f = CalculeFacteursEcran(e.largeur, e.hauteur);
    EXPECT_DOUBLE_EQ(f.EchelleX, e.echelleX);
    EXPECT_DOUBLE_EQ(f.EchelleY, e.echelleY);
    EXPECT_DOUBLE_EQ(f.EchelleMin, e.echelleMin);
    EXPECT_EQ(f.TailleCartes, e.taille);
    EXPECT_EQ(f.DecalageCartes, e.decalage);

    // A second start at the same screen size, so the folders are checked against the factors
    // computed just above.
    Demarre("anglais", QSize(e.largeur, e.hauteur));
    const Repertoires& r = contexte.reps;
    const std::string app = PLIO_INSTALLATION_DIR;
    EXPECT_EQ(r.RepertoireImages, app + "/" + e.images + "/");
    EXPECT_EQ(r.RepertoireCartes, app + "/Cartes/" + e.cartes + "/anglais/");
    EXPECT_EQ(r.RepertoireCartes100, app + "/Cartes/Cartes_100/anglais/");
    // The installation provides what the folders promise.
    EXPECT_TRUE(std::filesystem::exists(r.RepertoireImages + "Tournoi.bmp"));
    // 412.png and V100.png are looked up in the chosen card set, so each size must hold both
    // files.
    EXPECT_TRUE(std::filesystem::exists(r.RepertoireCartes + "412.png"));
    EXPECT_TRUE(std::filesystem::exists(r.RepertoireCartes + "V100.png"));
    // The title window takes the scaled size of the design.
    EXPECT_EQ(Titre().size(), QSize(f.LargeurEchelle, f.HauteurEchelle));
}

// 800×600 expects 1.0 on both axes even though it is smaller than 1024×768. 1280×1024 mixes
// EchelleX 1.25 with EchelleY 1024/768, and the minimum 1.25 selects the 125 cards.
INSTANTIATE_TEST_SUITE_P(QuatreEcrans, FacteursEcranTest,
    testing::Values(Ecran { 1024, 768, 1.0, 1.0, 1.0, "Images_XGA", "Cartes_100", 100, 64 },
        Ecran { 800, 600, 1.0, 1.0, 1.0, "Images_XGA", "Cartes_100", 100, 64 },
        Ecran { 1920, 1080, 1.875, 1.40625, 1.40625, "Images_SXGA", "Cartes_125", 125, 80 },
        Ecran { 1280, 1024, 1.25, 1024.0 / 768, 1.25, "Images_XGA", "Cartes_125", 125, 80 }));

TEST(FacteursEcran, XgaModeAboveThirtyFivePercentTakesTheLargestCards)
{
    // EchelleY 1.40625 but EchelleX only 1.25: not SXGA, and too tall for the 125 set.
    const FacteursEcran f = CalculeFacteursEcran(1280, 1080);
    EXPECT_EQ(f.ModeEcran, "XGA");
    EXPECT_EQ(f.SousRepertoireCartes, "Cartes_150");
    // ImagesSXGA is expected to be true while ModeEcran stays "XGA", so the picture flag and the
    // mode are checked apart.
    EXPECT_TRUE(f.ImagesSXGA);
}

using PremierLancement = FenetresFixture;

TEST_F(PremierLancement, CreatesTheDataFoldersAndALanguageFileInTheSystemLanguage)
{
    // Both system languages are run, each over its own empty temporary folder, so the first pass
    // leaves no file for the second.
    for (const bool francais : { true, false }) {
        QTemporaryDir vide;
        const Repertoires r
            = FixeRepertoires(vide.path().toStdString(), "/programme", FacteursEcran {}, "");
        ASSERT_TRUE(PrepareDossiersDonnees(r, francais));
        for (const auto& dossier : { r.RepertoireFichiers, r.RepertoireTexte, r.RepertoireMail })
            EXPECT_TRUE(std::filesystem::is_directory(dossier)) << dossier;
        // The file holds the language name and a newline, and LitFichierLangue gives it back
        // without the newline.
        EXPECT_EQ(LitFichier(CheminLangue(r)), francais ? "french\n" : "anglais\n");
        EXPECT_EQ(LitFichierLangue(CheminLangue(r)), francais ? "french" : "anglais");
    }
}

TEST_F(PremierLancement, KeepsAnExistingLanguageFile)
{
    // The fixture writes "anglais" before start-up, so this passes only if start-up reads the file
    // rather than rewriting it in the system language.
    Demarre("anglais");
    EXPECT_EQ(Langue, "anglais");
    EXPECT_EQ(LitFichier(CheminLangue(contexte.reps)), "anglais\n");
}

TEST_F(PremierLancement, StartsWithNoDataFolderAtAll)
{
    // An empty language writes nothing, so start-up finds no Plioscope folder and must create it.
    // The language then depends on the system, so either value is accepted.
    Demarre("");
    EXPECT_TRUE(std::filesystem::is_directory(contexte.reps.RepertoireFichiers));
    EXPECT_TRUE(Langue == "french" || Langue == "anglais");
    EXPECT_EQ(LitFichierLangue(CheminLangue(contexte.reps)), Langue);
}

TEST_F(PremierLancement, DataFolderComesFromTheAppdataVariable)
{
    Demarre();
    const std::string racine = donnees.path().toStdString() + "/Plioscope";
    EXPECT_EQ(contexte.reps.RepertoireDonnees, racine);
    EXPECT_EQ(contexte.reps.RepertoireFichiers, racine + "/Files");
    EXPECT_EQ(contexte.reps.RepertoireTexte, racine + "/Texte");
    EXPECT_EQ(contexte.reps.RepertoireMail, racine + "/Mail");
    EXPECT_EQ(contexte.reps.RepertoireAide, std::string(PLIO_INSTALLATION_DIR) + "/Help/");
    EXPECT_EQ(contexte.reps.RepertoireSons, std::string(PLIO_INSTALLATION_DIR) + "/Sons/");
    // The tests reach nothing of the user's: the command-line tool they run reads the same
    // folder, and no update site is asked unless a test puts its own.
    EXPECT_EQ(qgetenv("APPDATA").toStdString(), donnees.path().toStdString());
    // An empty siteMiseAJour is what keeps the program from reaching an update site.
    EXPECT_TRUE(contexte.siteMiseAJour.empty()) << contexte.siteMiseAJour;
    // The document and the navigator stand behind the windows' commands.
    EXPECT_EQ(contexte.document, programme.document.get());
    EXPECT_EQ(contexte.navigateur, programme.navigateur.get());
    EXPECT_TRUE(Document().resolveur);
}

TEST_F(PremierLancement, CreatesTheNineteenWindowsInOrderTitleFirst)
{
    Demarre();
    QStringList noms;
    for (const Fenetre* f : Navigation().Toutes())
        noms << f->objectName();
    // The names are joined into one string, so a missing, extra or misplaced window changes the
    // comparison.
    EXPECT_EQ(noms.join(' ').toStdString(),
        "TForm1 TForm2 TForm3 TForm4 TForm5 TForm6 TForm7 TForm9 TForm10 TForm11 TForm12 "
        "TForm13 TForm14 TForm15 Tform16 TForm17 TForm18 TForm19 TForm20");
}

TEST_F(PremierLancement, SoundSwitchAndSoundsAreInstalled)
{
    Demarre();
    EXPECT_EQ(LitFichier(contexte.reps.RepertoireSons + "Jeu/son.txt"), "son\n");
    // Each file must be larger than 1000 bytes, so a present but empty or cut-short sound still
    // fails.
    for (const char* son :
        { "Posit/posit8.wav", "PositPlus/posit1.aif", "PositPlus/posit5.wav", "Negat/negat11.wav",
            "NegatPlus/negat14.wav", "NegatPlusPlus/negat4.wav", "Jeu/carte4.wav" })
        EXPECT_GT(std::filesystem::file_size(contexte.reps.RepertoireSons + son), 1000u) << son;
}

TEST(TextSize, IsTheAverageWidthOfAnX)
{
    const int petite = TextSize(QStringLiteral("DejaVu Sans"), 10);
    const int grande = TextSize(QStringLiteral("DejaVu Sans"), 30);
    EXPECT_GT(petite, 0);
    // Three times the point size should give about three times the width, with 2 pixels allowed
    // for rounding.
    EXPECT_NEAR(grande, 3 * petite, 2);
}

} // namespace
} // namespace plio::test
