/*
 * Checks how a typed memo of addresses becomes a one-line recipient list file in the recipients
 * folder under a root, and how such a file is read back. Each fixture test calls
 * EnregistreListeDestinataires with a fresh temporary folder and scripted dialogues, then inspects
 * the bytes written and the messages shown. The answers queued in reponses drive the replace
 * question. A refusal must show exactly one message and leave no recipients folder behind, and the
 * language argument picks the wording.
 */
#include "mail/ListeDestinataires.h"
#include "Fabrique.h"
#include "mail/ReglagesExpediteur.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

class ListeDestinatairesTest : public ::testing::Test {
protected:
    // Saves under the temporary folder with the language set to french, so every expected text in
    // the fixture tests but the last one is French.
    bool Enregistre(std::string_view memo, std::string_view nom)
    {
        return EnregistreListeDestinataires(dossier_.chemin(), memo, nom, dialogues_, "french");
    }
    // Path the list named nom should have inside the recipients folder, used to read its bytes
    // back.
    std::filesystem::path Liste(const std::string& nom) const
    {
        return DossierDestinataires(dossier_.chemin()) / nom;
    }

    test::DossierTemporaire dossier_;
    // Collects shown messages and answers questions from reponses; it is shared by successive
    // calls within one test, so tests clear messages between steps.
    DialoguesScriptes dialogues_;
};

TEST_F(ListeDestinatairesTest, TwoAddressesAreOneLineOfAddressesEachFollowedByACommaAndNoLineEnd)
{
    // Each address is followed by a comma, the last one included, and no line end is written: two
    // lines give 26 bytes, 13 per address with its comma.
    ASSERT_TRUE(Enregistre("anne@club.fr\npaul@club.fr\n", "Jeudi.txt"));
    EXPECT_EQ(LitOctets(Liste("Jeudi.txt")), "anne@club.fr,paul@club.fr,");
    // Success shows one message naming the folder, not the file.
    ASSERT_EQ(dialogues_.messages.size(), 1u);
    EXPECT_EQ(dialogues_.messages[0],
        " Votre fichier est enregistré dans " + DossierDestinataires(dossier_.chemin()).string());
}

TEST_F(ListeDestinatairesTest, AListOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE(Enregistre("anne@club.fr\n", "Jeudi.txt"));
    dialogues_.messages.clear();
    // The next replace question is answered no, so the second save must fail and the first content
    // must stay.
    dialogues_.reponses = { false };
    EXPECT_FALSE(Enregistre("paul@club.fr\n", "Jeudi.txt"));
    EXPECT_EQ(LitOctets(Liste("Jeudi.txt")), "anne@club.fr,");
    // A declined replacement shows only the question itself, with no further message.
    ASSERT_EQ(dialogues_.messages.size(), 1u);
    EXPECT_EQ(
        dialogues_.messages[0], "Une liste porte déjà ce nom. Remplacer la liste Jeudi.txt ?");
    // Answering yes overwrites the list entirely rather than appending to it.
    dialogues_.reponses = { true };
    EXPECT_TRUE(Enregistre("paul@club.fr\n", "Jeudi.txt"));
    EXPECT_EQ(LitOctets(Liste("Jeudi.txt")), "paul@club.fr,");
}

TEST_F(ListeDestinatairesTest, BlanksNobodySeesAndAFinalSeparatorAreNotKept)
{
    // Leading and trailing blanks, a trailing semicolon, CR LF line ends and a blank last line all
    // vanish; the file name is trimmed but keeps its case, so Jeudi.TXT is accepted.
    ASSERT_TRUE(Enregistre("  anne@club.fr;\r\npaul@club.fr \r\n\r\n", "  Jeudi.TXT "));
    EXPECT_EQ(LitOctets(Liste("Jeudi.TXT")), "anne@club.fr,paul@club.fr,");
}

TEST_F(ListeDestinatairesTest, EachRefusalShowsItsMessageAndSavesNothing)
{
    struct Cas {
        const char* memo;
        const char* nom;
        const char* message;
    };
    // A memo starting with an empty line counts as empty, while an empty line between addresses or
    // bernard@club counts as bad addresses; .txt alone has no name, and another extension, a
    // question mark or a parent folder make the name incorrect.
    const Cas cas[] = {
        { "", "Jeudi.txt", " La liste est vide" },
        { "\nanne@club.fr", "Jeudi.txt", " La liste est vide" },
        { "anne@club.fr\nbernard@club", "Jeudi.txt", " Vérifiez vos adresses" },
        { "anne@club.fr\n\npaul@club.fr", "Jeudi.txt", " Vérifiez vos adresses" },
        { "anne@club.fr", ".txt", " Il n'y a pas de nom de fichier" },
        { "anne@club.fr", "", " Il n'y a pas de nom de fichier" },
        { "anne@club.fr", "Jeudi.doc", " Le nom de fichier est incorrect" },
        { "anne@club.fr", "Jeudi?.txt", " Le nom de fichier est incorrect" },
        { "anne@club.fr", "../Jeudi.txt", " Le nom de fichier est incorrect" },
    };
    for (const Cas& c : cas) {
        dialogues_.messages.clear();
        EXPECT_FALSE(Enregistre(c.memo, c.nom)) << c.memo << " / " << c.nom;
        EXPECT_EQ(dialogues_.messages, std::vector<std::string> { c.message });
    }
    // No refusal, not even one found after the address checks passed, may create the recipients
    // folder.
    EXPECT_FALSE(std::filesystem::exists(DossierDestinataires(dossier_.chemin())));
}

TEST_F(ListeDestinatairesTest, TheMessagesFollowTheLanguage)
{
    // The calls follow the order of the checks: empty list, bad address, missing name, name
    // without .txt, then a save that succeeds.
    EXPECT_FALSE(
        EnregistreListeDestinataires(dossier_.chemin(), "", "a.txt", dialogues_, "anglais"));
    EXPECT_FALSE(
        EnregistreListeDestinataires(dossier_.chemin(), "x", "a.txt", dialogues_, "anglais"));
    EXPECT_FALSE(
        EnregistreListeDestinataires(dossier_.chemin(), "a@b.fr", ".txt", dialogues_, "anglais"));
    EXPECT_FALSE(
        EnregistreListeDestinataires(dossier_.chemin(), "a@b.fr", "a", dialogues_, "anglais"));
    EXPECT_TRUE(
        EnregistreListeDestinataires(dossier_.chemin(), "a@b.fr", "a.txt", dialogues_, "anglais"));
    // All five calls append to the same dialogues, so the vector holds one English message per
    // call, in call order.
    EXPECT_EQ(dialogues_.messages,
        (std::vector<std::string> { " The list is void", " Check your addresses",
            " There is no file name", " The file name is not correct",
            " Your file is saved in " + DossierDestinataires(dossier_.chemin()).string() }));
}

// The first line is returned without its LF or CR LF end, and a missing file gives nullopt.
TEST(LitListeDestinataires, ReadsTheFirstLineWithOrWithoutALineEnd)
{
    test::DossierTemporaire dossier;
    for (const char* contenu : { "anne@club.fr,paul@club.fr,", "anne@club.fr,paul@club.fr,\r\n",
             "anne@club.fr,paul@club.fr,\nautre" }) {
        ASSERT_TRUE(EcritAtomiquement(dossier / "l.txt", contenu));
        EXPECT_EQ(LitListeDestinataires(dossier / "l.txt"), "anne@club.fr,paul@club.fr,");
    }
    EXPECT_EQ(LitListeDestinataires(dossier / "absente.txt"), std::nullopt);
}

} // namespace
} // namespace plio
