/*
 * Checks that sender settings are stored as four one-line files in Config/Expediteur under a root
 * and read back into a TCourriel. Reading returns the paths it could not read, empties the field
 * of each such file, and leaves fields outside the four files, such as Destinataires, untouched.
 * The password file and its folder must get owner-only permissions on every write, whatever the
 * process umask.
 */
#include "mail/ReglagesExpediteur.h"
#include "Fabrique.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace plio {
namespace {

namespace fs = std::filesystem;

// Settings with a non-ASCII password, so the test sees its bytes stored and read back unchanged.
TCourriel Reglages()
{
    TCourriel c;
    c.Expediteur = "jean@club.fr";
    c.Smtp = "smtp.club.fr:587";
    c.Utilisateur = "jean";
    c.MotDePasse = "mot de passe é";
    return c;
}

TEST(ReglagesExpediteur, FourOneLineFilesUnderConfigExpediteur)
{
    test::DossierTemporaire dossier;
    ASSERT_TRUE(EcritReglagesExpediteur(dossier.chemin(), Reglages()));
    const fs::path d = dossier / "Config" / "Expediteur";
    EXPECT_EQ(LitOctets(d / "expediteur.txt"), "jean@club.fr\n");
    EXPECT_EQ(LitOctets(d / "smtp.txt"), "smtp.club.fr:587\n");
    EXPECT_EQ(LitOctets(d / "userName.txt"), "jean\n");
    EXPECT_EQ(LitOctets(d / "passWord.txt"), "mot de passe é\n");

    TCourriel lu;
    // A field that none of the four files holds, which reading must leave as it was.
    lu.Destinataires = "gardé,";
    EXPECT_TRUE(LitReglagesExpediteur(dossier.chemin(), lu).empty());
    TCourriel attendu = Reglages();
    attendu.Destinataires = "gardé,";
    EXPECT_EQ(lu, attendu);
}

TEST(ReglagesExpediteur, ThePasswordFileIsTheOwnersOnlyEachTimeItIsWritten)
{
    test::DossierTemporaire dossier;
    const fs::path motDePasse = CheminsExpediteur(dossier.chemin()).motDePasse;
    const fs::perms proprietaire = fs::perms::owner_read | fs::perms::owner_write;
    // Whatever the user's mask, the settings folder is the owner's alone.
    const ::mode_t masque = ::umask(0);
    const bool ecrits = EcritReglagesExpediteur(dossier.chemin(), Reglages());
    ::umask(masque);
    ASSERT_TRUE(ecrits);
    EXPECT_EQ(fs::status(motDePasse).permissions(), proprietaire);
    EXPECT_EQ(fs::status(DossierExpediteur(dossier.chemin())).permissions(), fs::perms::owner_all);

    // Opened up by someone else in between: rewriting closes it again.
    fs::permissions(motDePasse, fs::perms::all);
    ASSERT_TRUE(EcritReglagesExpediteur(dossier.chemin(), Reglages()));
    EXPECT_EQ(fs::status(motDePasse).permissions(), proprietaire);
}

TEST(ReglagesExpediteur, AFileThatCannotBeReadLeavesItsFieldEmptyAndIsNamed)
{
    test::DossierTemporaire dossier;
    ASSERT_TRUE(EcritReglagesExpediteur(dossier.chemin(), Reglages()));
    fs::remove(CheminsExpediteur(dossier.chemin()).utilisateur);
    TCourriel lu;
    // Preset so the test sees reading clear it to empty rather than keep the old value.
    lu.Utilisateur = "ancien";
    const auto illisibles = LitReglagesExpediteur(dossier.chemin(), lu);
    EXPECT_EQ(
        illisibles, std::vector<fs::path> { CheminsExpediteur(dossier.chemin()).utilisateur });
    EXPECT_EQ(lu.Utilisateur, "");
    EXPECT_EQ(lu.Smtp, "smtp.club.fr:587");
}

} // namespace
} // namespace plio
