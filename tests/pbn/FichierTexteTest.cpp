/*
 * Tests EcritAtomiquement, which writes a file's full contents in one call. When it replaces an
 * existing file, the new file must carry the old file's permissions; when it creates a file, the
 * permissions must match those of a file made by a standard stream. Each case uses its own
 * DossierTemporaire, and LitOctets reads the result back.
 */
#include "pbn/FichierTexte.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plio {
namespace {

namespace fs = std::filesystem;

TEST(EcritAtomiquement, TheNewFileKeepsTheOldOnesPermissions)
{
    // The four sets include one with no write right at all, and the replacement must still succeed
    // over such a file.
    for (const fs::perms droits : { fs::perms::owner_read | fs::perms::owner_write,
             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
             fs::perms::owner_all | fs::perms::group_read | fs::perms::group_write }) {
        test::DossierTemporaire dossier;
        ASSERT_TRUE(EcritAtomiquement(dossier / "c.pbn", "ancien"));
        fs::permissions(dossier / "c.pbn", droits);
        ASSERT_TRUE(EcritAtomiquement(dossier / "c.pbn", "nouveau"));
        EXPECT_EQ(LitOctets(dossier / "c.pbn"), "nouveau");
        // The cast prints the permission bits as a number in the failure message.
        EXPECT_EQ(fs::status(dossier / "c.pbn").permissions(), droits) << static_cast<int>(droits);
    }
}

TEST(EcritAtomiquement, ANewFileHasTheUsualPermissions)
{
    test::DossierTemporaire dossier;
    ASSERT_TRUE(EcritAtomiquement(dossier / "n.pbn", "nouveau"));
    // As the standard library creates files (0666 less the process's mask).
    std::ofstream(dossier / "t.pbn") << "t";
    // The test compares with a file just made rather than with a fixed mode, so it holds whatever
    // the process's mask is.
    EXPECT_EQ(
        fs::status(dossier / "n.pbn").permissions(), fs::status(dossier / "t.pbn").permissions());
}

} // namespace
} // namespace plio
