/*
 * Checks the language-dependent texts. The word "french" selects French, and any other word gives
 * English message tables and legends. Contract names read back to their code and doubling in both
 * languages, while the names written to files stay English whatever the global Langue.
 * ChargeTextes and ChangeLangue rewrite the global Messages, so the file fixture reloads French
 * after each test so that later tests start from the same texts.
 */
#include "model/Textes.h"
#include "Fabrique.h"
#include "model/FichierLangue.h"
#include "model/Legendes.h"
#include "model/Notation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace plio {
namespace {

// Unused entries and numbers outside the table give an empty string, not an error.
TEST(Messages, LanguageOfTheTableAndUnusedEntries)
{
    EXPECT_EQ(Message(1, "french"), "Quitter");
    EXPECT_EQ(Message(1, "anglais"), "Quit");
    EXPECT_EQ(Message(1, ""), "Quit");
    EXPECT_EQ(Message(1, "deutsch"), "Quit");
    EXPECT_EQ(Message(11, "french"), "Erreur de saisie");
    EXPECT_EQ(Message(7, "french"), "");
    EXPECT_EQ(Message(79, "anglais"), "");
    EXPECT_EQ(Message(80, "french"), "");
    EXPECT_EQ(Message(-1, "french"), "");

    // Messages is global, so this test leaves it loaded in French.
    ChargeTextes("anglais");
    EXPECT_EQ(Messages[23], "Sheet validated");
    ChargeTextes("french");
    EXPECT_EQ(Messages[23], "Feuille validée");
}

// The 35 codes cover 7 levels times 5 strains, with code = (level − 1) × 5 + strain. For example,
// 19 is level 4 strain 4, which is "4PXX" redoubled in French. Entry 0 is empty.
TEST(NomsContrats, EveryNameReadsBackAsItsCodeAndDoubling)
{
    for (const char* langue : { "french", "anglais" }) {
        for (int doublement = 0; doublement <= 2; ++doublement) {
            const auto& noms = NomsContrats(doublement, langue);
            EXPECT_EQ(noms[0], "");
            for (int code = 1; code <= 35; ++code) {
                EXPECT_EQ(CodeContrat(noms[code], langue), code) << noms[code];
                EXPECT_EQ(DoublementContrat(noms[code]), doublement) << noms[code];
            }
        }
    }
    const auto& fichier = NomsContratsFichier(0);
    for (int code = 1; code <= 35; ++code) {
        EXPECT_EQ(CodeContrat(fichier[code], "anglais"), code);
        const std::string francais = NomsContrats(0, "french")[code];
        // The French name is right-aligned to width 3, so "4P" must come back as " 4P" and "3SA"
        // unchanged.
        EXPECT_EQ(NomContratFrancais(code), std::string(3 - francais.size(), ' ') + francais);
    }
}

TEST(NomsContrats, DisplayNamesFollowTheLanguageFileNamesStayEnglish)
{
    EXPECT_EQ(NomsContrats(0, "french")[5], "1SA");
    EXPECT_EQ(NomsContrats(1, "french")[35], "7SAX");
    EXPECT_EQ(NomsContrats(2, "french")[19], "4PXX");
    EXPECT_EQ(NomsContrats(0, "anglais")[15], "3NT");
    EXPECT_EQ(NomsContrats(2, "deutsch")[35], "7NTXX");
    for (const char* langue : { "french", "anglais", "" }) {
        // Langue is changed here only to show the file names ignore it. It is set back to french
        // just below.
        Langue = langue;
        EXPECT_EQ(NomsContratsFichier(0)[15], "3NT");
        EXPECT_EQ(NomsContratsFichier(1)[1], "1CX");
        EXPECT_EQ(NomsContratsFichier(2)[35], "7NTXX");
    }
    Langue = "french";
    EXPECT_EQ(NomsContratsFichier(3)[35], "7NTXX"); // beyond redoubled: the redoubled table
}

TEST(Legendes, SharedTextsInBothLanguages)
{
    struct Cas {
        Legende legende;
        const char *francais, *anglais;
    };
    using namespace LegendesCommunes;
    const Cas cas[] = { { Retour, "RETOUR", "RETURN" }, { Valider, "Valider", "Validate" },
        { ValiderMajuscules, "VALIDER", "VALIDATE" }, { Initialiser, "Initialiser", "Initialise" },
        { Donneur, "Donneur", "Dealer" },
        { NombreDeTables, "Nombre de tables", "Number of tables" },
        { DonneCourante, "Donne courante", "Current deal" }, { SansAtout, "SA", "NT" },
        { DossierCartes, "francais/", "anglais/" } };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.legende.Texte("french"), c.francais);
        EXPECT_EQ(c.legende.Texte("anglais"), c.anglais);
        EXPECT_EQ(c.legende.Texte(""), c.anglais);
        EXPECT_EQ(c.legende.Texte("deutsch"), c.anglais);
    }
}

// Any other word in the language file: English tables, but French letters for the notation
// functions that only know "anglais" as English.
TEST(Langue, AnyOtherWordMixesEnglishTextsAndFrenchLetters)
{
    const char* const langue = "english";
    EXPECT_EQ(Message(3, langue), "Analyze a file");
    EXPECT_EQ(LegendesCommunes::Donneur.Texte(langue), "Dealer");
    EXPECT_EQ(LettreRang(8, langue), "T");
    EXPECT_EQ(NumeroCouleur('P', langue), 4);
    EXPECT_EQ(NumeroJoueur('O', langue), 2);
    // "3SA" still reads as code 15, level 3 notrump, as "3NT" would in English.
    EXPECT_EQ(CodeContrat("3SA", langue), 15);
}

// Each test gets its own temporary folder. scratch is declared before dossier because dossier
// refers to its path and members are initialised in declaration order.
class FichierLangueTest : public ::testing::Test {
protected:
    void TearDown() override { ChargeTextes("french"); }
    // Binary mode keeps "\r\n" as written, so the line-ending cases reach the reader unchanged.
    void Ecrit(const std::string& contenu) { std::ofstream(fichier, std::ios::binary) << contenu; }
    std::string Contenu() const
    {
        std::ifstream flux(fichier, std::ios::binary);
        std::stringstream texte;
        texte << flux.rdbuf();
        return texte.str();
    }
    const test::DossierTemporaire scratch;
    const std::filesystem::path& dossier = scratch.chemin();
    const std::filesystem::path fichier = dossier / "langue.txt";
};

// Only the first line is returned, without "\n" or "\r\n". Trailing spaces are kept and the line
// is cut to 255 characters. An empty file, an empty first line or a missing file give "".
TEST_F(FichierLangueTest, ReadsTheFirstLineOnly)
{
    const std::pair<std::string, std::string> cas[] = {
        { "french\r\nanglais\r\n", "french" },
        { "anglais\n", "anglais" },
        { "anglais", "anglais" },
        { "", "" },
        { "\nfrench\n", "" },
        { std::string(300, 'a') + "\n", std::string(255, 'a') },
        { "french \n", "french " },
    };
    for (const auto& [contenu, attendu] : cas) {
        Ecrit(contenu);
        EXPECT_EQ(LitFichierLangue(fichier), attendu) << contenu;
    }
    EXPECT_EQ(LitFichierLangue(dossier / "absent.txt"), "");
}

// Choosing the current language returns false and leaves the file alone. Another language returns
// true, replaces the whole file with that one word plus "\n", updates langue and reloads Messages.
TEST_F(FichierLangueTest, SwitchingWritesOneLineOnlyForAnotherLanguage)
{
    Ecrit("french\nwhat the user left here\n");
    std::string langue = "french";
    EXPECT_FALSE(ChangeLangue(fichier, "french", langue));
    EXPECT_EQ(Contenu(), "french\nwhat the user left here\n");

    EXPECT_TRUE(ChangeLangue(fichier, "anglais", langue));
    EXPECT_EQ(langue, "anglais");
    EXPECT_EQ(Contenu(), "anglais\n");
    EXPECT_EQ(Messages[1], "Quit");
    EXPECT_EQ(LitFichierLangue(fichier), "anglais");

    EXPECT_TRUE(ChangeLangue(fichier, "french", langue));
    EXPECT_EQ(Contenu(), "french\n");
    EXPECT_EQ(Messages[1], "Quitter");
}

// The write fails because the folder does not exist, yet the language and Messages still switch;
// only the return value reports the failure.
TEST_F(FichierLangueTest, UnwritableFileStillSwitchesTheInterface)
{
    std::string langue = "french";
    EXPECT_FALSE(ChangeLangue(dossier / "absent" / "langue.txt", "anglais", langue));
    EXPECT_EQ(langue, "anglais");
    EXPECT_EQ(Messages[1], "Quit");
}

} // namespace
} // namespace plio
