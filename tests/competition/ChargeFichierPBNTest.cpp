/*
 * Exercises ChargeFichierPBN and EnregistreCompetition on real files in a temporary folder,
 * checking both the model left in a Competition and the exact bytes left on disk. Each test writes
 * a text made by TexteFichierPBN, sometimes altered (line ends, an extra tag, single-byte accents,
 * a leading byte order mark, a corrupted score), then loads it and compares the returned
 * OuvertureFichier, the scripted dialogue messages and the folder's contents. A successful load
 * writes a _Bis backup and, when its rewrite changes more than line ends, also keeps an _Orig
 * copy. A failed load leaves both the model and the folder as they were. DossierEnLectureSeule
 * removes write access for one scope so that the read-only path can be checked.
 */
#include "competition/ChargeFichierPBN.h"
#include "competition/Enregistrement.h"

#include "Fabrique.h"
#include "model/Textes.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace plio {
namespace {

// Binary mode puts the bytes on disk exactly as given, each \r\n included; the stream is a
// temporary, so the file is flushed and closed at the end of the statement.
void Ecrit(const std::filesystem::path& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

std::string Lit(const std::filesystem::path& chemin)
{
    // A missing or unreadable file gives the marker text rather than an empty optional, so a
    // comparison with expected bytes fails visibly instead of throwing.
    return LitOctets(chemin).value_or("<absent>");
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contenu(const std::filesystem::path& dossier)
{
    // Keyed by file name only, so comparing two maps checks at once which files exist and what
    // each holds, in a stable order.
    std::map<std::string, std::string> fichiers;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        fichiers[entree.path().filename().string()] = Lit(entree.path());
    return fichiers;
}

// A competition of another type, name and path, used as the state before a load so a test can see
// whether the load replaced it or left it as it was.
Competition CompetitionPrecedente()
{
    Competition c = test::CompetitionDeTest("MPQ", 2, 1);
    c.Tournoi.NomCompetition = "Precedente";
    c.Tournoi.NomFichier = "/ailleurs/precedente.pbn";
    return c;
}

TEST(ChargeFichierPBN, OpensAFileOfTheProgramAndWritesItsBackup)
{
    test::DossierTemporaire dossier;
    const std::string octets = TexteFichierPBN(test::CompetitionDeTest("TPP", 2, 3), "anglais");
    Ecrit(dossier / "Club_Paris_12.pbn", octets);
    Competition c = CompetitionPrecedente();
    // ListeChoisie is not stored in the file, so the load must keep the value the competition
    // already had.
    c.Tournoi.ListeChoisie = "amis.txt";
    DialoguesScriptes dialogues;
    const OuvertureFichier ouverture
        = ChargeFichierPBN(c, dossier / "Club_Paris_12.pbn", dialogues, "french");
    ASSERT_TRUE(ouverture.resultat.reussi());
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(c.Tournoi.NomCompetition, "Essai");
    // The opened path replaces the previous competition's "/ailleurs/precedente.pbn".
    EXPECT_EQ(c.Tournoi.NomFichier, (dossier / "Club_Paris_12.pbn").string());
    EXPECT_EQ(c.Tournoi.ListeChoisie, "amis.txt");
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    EXPECT_TRUE(c.FichierCharge);
    EXPECT_EQ(c.Donnes[1].Feuilles[1].Contrat, "4P"); // interface notation
    EXPECT_EQ(c.Donnes[1].Feuilles[2].Declarant, "O");
    // Nothing changed: the file is as it was, the backup is written all the same, no _Orig.
    EXPECT_EQ(Contenu(dossier.chemin()),
        (std::map<std::string, std::string> {
            { "Club_Paris_12.pbn", octets }, { "Club_Paris_12_Bis.pbn", octets } }));
    // The backup name is the stem plus _Bis; copieDeLOriginal stays empty because the file was
    // already in the form the program writes.
    EXPECT_EQ(ouverture.copieDeSecours, dossier / "Club_Paris_12_Bis.pbn");
    EXPECT_TRUE(ouverture.copieDeLOriginal.empty());

    // Reading the same file again gives the same model and state.
    Competition encore;
    ASSERT_TRUE(ChargeFichierPBN(encore, dossier / "Club_Paris_12.pbn", dialogues, "french")
                    .resultat.reussi());
    // A fresh Competition has no chosen list and the load leaves that field alone, so it is set by
    // hand before the two models are compared.
    encore.Tournoi.ListeChoisie = "amis.txt";
    EXPECT_EQ(encore, c);
}

TEST(ChargeFichierPBN, LoneLineFeedsAreRewrittenWithoutKeepingAnOriginal)
{
    test::DossierTemporaire dossier;
    const std::string octets = TexteFichierPBN(test::CompetitionDeTest("TPP", 1, 2), "anglais");
    // Strips every carriage return so each line ends with a lone line feed; the load must restore
    // the \r\n form and judge that no _Orig is needed, since only line ends differ.
    std::string lf;
    for (const char o : octets)
        if (o != '\r') lf += o;
    Ecrit(dossier / "x.pbn", lf);
    Competition c;
    DialoguesScriptes dialogues;
    ASSERT_TRUE(ChargeFichierPBN(c, dossier / "x.pbn", dialogues, "anglais").resultat.reussi());
    EXPECT_EQ(Lit(dossier / "x.pbn"), octets);
    EXPECT_FALSE(std::filesystem::exists(dossier / "x_Orig.pbn"));
}

TEST(ChargeFichierPBN, KeepsTheOriginalBeforeARewriteThatDropsContent)
{
    test::DossierTemporaire dossier;
    std::string octets = TexteFichierPBN(test::CompetitionDeTest("TPP", 1, 2), "anglais");
    // An extra tag before board 2 that the program does not write back, so the rewrite loses it
    // and the untouched bytes must go to x_Orig.pbn.
    octets.insert(octets.find("[Board \"2\"]"), "[Annotator \"Paul\"]\r\n");
    Ecrit(dossier / "x.pbn", octets);
    Competition c;
    DialoguesScriptes dialogues;
    const OuvertureFichier ouverture = ChargeFichierPBN(c, dossier / "x.pbn", dialogues, "anglais");
    ASSERT_TRUE(ouverture.resultat.reussi());
    EXPECT_EQ(ouverture.copieDeLOriginal, dossier / "x_Orig.pbn");
    EXPECT_EQ(Lit(dossier / "x_Orig.pbn"), octets);
    EXPECT_EQ(Lit(dossier / "x.pbn").find("Annotator"), std::string::npos);

    // An existing _Orig is never overwritten.
    std::string autre = octets;
    // A different leading line makes another lossy rewrite; the second load must leave the first
    // x_Orig.pbn in place and report no new original.
    autre.insert(0, "% another header\r\n");
    Ecrit(dossier / "x.pbn", autre);
    const OuvertureFichier seconde = ChargeFichierPBN(c, dossier / "x.pbn", dialogues, "anglais");
    ASSERT_TRUE(seconde.resultat.reussi());
    EXPECT_TRUE(seconde.copieDeLOriginal.empty());
    EXPECT_EQ(Lit(dossier / "x_Orig.pbn"), octets);
}

TEST(ChargeFichierPBN, NamesInWindows1252AreConvertedAndTheOriginalKept)
{
    test::DossierTemporaire dossier;
    Competition source = test::CompetitionDeTest("TPP", 1, 1);
    // Single bytes outside ASCII, as a Windows-1252 file holds them; after loading, the model and
    // the rewritten file carry the matching two-byte UTF-8 sequence instead.
    source.Tournoi.Paires[1].Joueur1 = "H$Ren\xE9";
    source.Tournoi.Lieu = "Caf\xE9";
    const std::string octets = TexteFichierPBN(source, "anglais");
    Ecrit(dossier / "w.pbn", octets);
    Competition c;
    DialoguesScriptes dialogues;
    ASSERT_TRUE(ChargeFichierPBN(c, dossier / "w.pbn", dialogues, "anglais").resultat.reussi());
    EXPECT_EQ(c.Tournoi.Paires[1].Joueur1, "H$Ren\xC3\xA9");
    // The sheet's NS names are built from the pair's players, so they show the converted spelling
    // too.
    EXPECT_EQ(c.Donnes[1].Feuilles[1].NomsNS, "H$Ren\xC3\xA9-F$Joueuse 1b");
    EXPECT_EQ(c.Tournoi.Lieu, "Caf\xC3\xA9");
    EXPECT_EQ(Lit(dossier / "w_Orig.pbn"), octets);
    // The rewritten file holds the converted name followed by a CRLF line end, while w_Orig.pbn
    // keeps the single-byte form.
    EXPECT_NE(Lit(dossier / "w.pbn").find("H$Ren\xC3\xA9\r\n"), std::string::npos);
}

TEST(ChargeFichierPBN, AByteOrderMarkDoesNotHideTheHeader)
{
    test::DossierTemporaire dossier;
    const std::string octets = TexteFichierPBN(test::CompetitionDeTest("TPP", 1, 1), "anglais");
    // The mark precedes the first tag; the header must still be recognised, the rewrite drops the
    // mark, and the bytes with the mark go to b_Orig.pbn.
    Ecrit(dossier / "b.pbn", "\xEF\xBB\xBF" + octets);
    Competition c;
    DialoguesScriptes dialogues;
    ASSERT_TRUE(ChargeFichierPBN(c, dossier / "b.pbn", dialogues, "anglais").resultat.reussi());
    EXPECT_EQ(c.Tournoi.TypeCompetition, "TPP");
    EXPECT_EQ(c.Tournoi.NomCompetition, "Essai");
    EXPECT_EQ(Lit(dossier / "b.pbn"), octets);
    EXPECT_EQ(Lit(dossier / "b_Orig.pbn"), "\xEF\xBB\xBF" + octets);
}

TEST(ChargeFichierPBN, ACorruptedFileChangesNothing)
{
    test::DossierTemporaire dossier;
    std::string octets = TexteFichierPBN(test::CompetitionDeTest("TPP", 2, 2), "anglais");
    // Lines are split before the edit below; this holds because "S NT ?" has the same length as "S
    // NT 0", so no line moves.
    const auto lignes = DecoupeLignes(octets);
    // The search starts at board 2's tag, so the edited score belongs to the second board, not the
    // first.
    const auto position = octets.find("S NT 0", octets.find("[Board \"2\"]"));
    octets.replace(position, 6, "S NT ?");
    std::size_t numero = 0;
    // Takes the first zero-based index past 100 whose line starts with "S NT"; the load reports
    // lines one-based, hence numero + 1 in the check.
    while (!(lignes[numero].starts_with("S NT") && numero > 100))
        ++numero;
    Ecrit(dossier / "c.pbn", octets);

    const Competition precedente = CompetitionPrecedente();
    // Both interface languages must reject the file the same way, each showing message 28 in its
    // own language exactly once.
    for (const char* langue : { "french", "anglais" }) {
        Competition c = precedente;
        DialoguesScriptes dialogues;
        const OuvertureFichier ouverture
            = ChargeFichierPBN(c, dossier / "c.pbn", dialogues, langue);
        EXPECT_EQ(ouverture.resultat.issue, IssueFichier::Corrompue);
        EXPECT_EQ(ouverture.resultat.ligne, static_cast<int>(numero + 1));
        EXPECT_EQ(ouverture.resultat.message, Message(28, langue));
        EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(28, langue) });
        EXPECT_EQ(c, precedente);
        // A failed load writes no backup and no original: the folder still holds only c.pbn, byte
        // for byte.
        EXPECT_EQ(Contenu(dossier.chemin()),
            (std::map<std::string, std::string> { { "c.pbn", octets } }));
    }
}

TEST(ChargeFichierPBN, AMissingFileOrAFolderChangesNothing)
{
    test::DossierTemporaire dossier;
    // A folder with a .pbn name must be refused as unreadable, the same as a name that does not
    // exist.
    std::filesystem::create_directory(dossier / "dossier.pbn");
    Competition c = CompetitionPrecedente();
    const Competition precedente = c;
    for (const char* nom : { "absent.pbn", "dossier.pbn" }) {
        DialoguesScriptes dialogues;
        const OuvertureFichier ouverture = ChargeFichierPBN(c, dossier / nom, dialogues, "anglais");
        EXPECT_EQ(ouverture.resultat.issue, IssueFichier::Illisible) << nom;
        EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(28, "anglais") });
        EXPECT_EQ(c, precedente);
        // Only the folder made above remains, so nothing was written for either name.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin()), {}), 1);
    }
}

// The folder made read-only for the length of a scope. Root writes anywhere, so a test run as
// root acts meanwhile as the unprivileged user "nobody".
class DossierEnLectureSeule {
public:
    // Leaves read and search rights for everyone and removes every write right. Under root only
    // the effective user id is switched to nobody, and racine_ records that the switch took place.
    explicit DossierEnLectureSeule(const std::filesystem::path& dossier)
        : dossier_(dossier)
    {
        namespace fs = std::filesystem;
        fs::permissions(dossier_,
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0) {
            const passwd* personne = ::getpwnam("nobody");
            if (personne && ::seteuid(personne->pw_uid) == 0) racine_ = true;
        }
    }
    // Returns to root before restoring owner_all, because nobody does not own the folder and could
    // not change its permissions; if the return fails the process aborts instead of going on as
    // nobody.
    ~DossierEnLectureSeule()
    {
        if (racine_ && ::seteuid(0) != 0) std::abort();
        std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all);
    }
    // Whether writing in the folder really fails here.
    bool Effectif() const { return racine_ || ::geteuid() != 0; }

private:
    std::filesystem::path dossier_;
    // True only while the effective user is nobody and has to be switched back.
    bool racine_ = false;
};

TEST(ChargeFichierPBN, AFileInAReadOnlyFolderOpensAsItWasRead)
{
    // One file already in normal form, one whose rewrite would also keep the original.
    std::string autre = TexteFichierPBN(test::CompetitionDeTest("TPP", 1, 2), "anglais");
    // A leading comment line the program would not write back, so in a writable folder this file
    // would also get an _Orig copy.
    autre.insert(0, "% a comment of another program\r\n");
    for (const std::string& octets :
        { TexteFichierPBN(test::CompetitionDeTest("TPP", 2, 2), "anglais"), autre })
        for (const char* langue : { "french", "anglais" }) {
            test::DossierTemporaire dossier;
            Ecrit(dossier / "r.pbn", octets);
            // The file itself is made read-only too, so neither rewriting it in place nor creating
            // a sibling beside it can work.
            std::filesystem::permissions(dossier / "r.pbn",
                std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                    | std::filesystem::perms::others_read);
            Competition c = CompetitionPrecedente();
            c.Tournoi.ListeChoisie = "amis.txt";
            DialoguesScriptes dialogues;
            OuvertureFichier ouverture;
            {
                DossierEnLectureSeule lectureSeule(dossier.chemin());
                // As root with no usable nobody account, writing would still succeed, so the test
                // stops here rather than check nothing.
                ASSERT_TRUE(lectureSeule.Effectif());
                // The load runs inside the scope; leaving it restores the rights before the
                // folder's contents are read below.
                ouverture = ChargeFichierPBN(c, dossier / "r.pbn", dialogues, langue);
            }
            ASSERT_TRUE(ouverture.resultat.reussi());
            // The load succeeds from the bytes it read, flags that the file was not rewritten, and
            // shows the TexteNonReecrit notice as its only message.
            EXPECT_TRUE(ouverture.nonReecrit);
            EXPECT_EQ(
                dialogues.messages, std::vector<std::string> { TexteNonReecrit.Texte(langue) });
            EXPECT_EQ(Contenu(dossier.chemin()),
                (std::map<std::string, std::string> { { "r.pbn", octets } }));
            EXPECT_TRUE(ouverture.copieDeSecours.empty());
            EXPECT_TRUE(ouverture.copieDeLOriginal.empty());
            // The model is what the file holds, as opening a writable copy gives it.
            EXPECT_EQ(c.Tournoi.ListeChoisie, "amis.txt");
            // A writable copy in another folder gives the reference model; NomFichier is aligned
            // afterwards because the two paths differ.
            test::DossierTemporaire ailleurs;
            Ecrit(ailleurs / "r.pbn", octets);
            Competition copie;
            copie.Tournoi.ListeChoisie = "amis.txt";
            const OuvertureFichier normale
                = ChargeFichierPBN(copie, ailleurs / "r.pbn", dialogues, langue);
            ASSERT_TRUE(normale.resultat.reussi());
            EXPECT_FALSE(normale.nonReecrit);
            copie.Tournoi.NomFichier = c.Tournoi.NomFichier;
            EXPECT_EQ(c, copie);
        }
}

// After its first sheet gets the result "=", board 2 is recalculated; the save writes to
// NomFichier, sets EtatFichier back to DonnesFeuilles, and the file then contains " 4S N = ".
TEST(EnregistreCompetition, WritesTheCompetitionIntoItsOwnFile)
{
    test::DossierTemporaire dossier;
    Competition c = test::CompetitionDeTest("TPP", 1, 2);
    c.Tournoi.NomFichier = (dossier / "g.pbn").string();
    c.Donnes[2].Feuilles[1].Resultat = "=";
    test::Recalcule(c.Donnes[2], "TPP");
    c.EtatFichier = TEtatFichier::Aucun;
    DialoguesScriptes dialogues;
    ASSERT_TRUE(EnregistreCompetition(c, dialogues, "anglais").reussi());
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    EXPECT_NE(Lit(dossier / "g.pbn").find(" 4S N = "), std::string::npos);
}

} // namespace
} // namespace plio
