// The guarantees of opening a file (see tests/fuzz/VerifieOuverture.h) on the fuzzing's seeds, and
// on every file the fuzzing found at fault, kept in tests/fuzz/regressions/.
#include "VerifieOuverture.h"

#include "Fabrique.h"
#include "pbn/FichierTexte.h"

#include <gtest/gtest.h>

#include <vector>

namespace plio {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Fichiers(const char* dossier)
{
    std::vector<fs::path> fichiers;
    for (const auto& entree : fs::directory_iterator(fs::path(PLIO_SOURCE_DIR) / dossier))
        if (entree.is_regular_file()) fichiers.push_back(entree.path());
    return fichiers;
}

TEST(GarantiesOuverture, HoldForTheSeedsAndEveryRegression)
{
    std::size_t regressions = 0;
    for (const char* dossier :
        { "examples", "tests/pbn/fixtures", "tests/tournament/fixtures", "tests/fuzz/regressions" })
        for (const fs::path& fichier : Fichiers(dossier)) {
            regressions += std::string(dossier) == "tests/fuzz/regressions";
            const std::string octets = LitOctets(fichier).value();
            for (const char* langue : { "french", "anglais" }) {
                test::DossierTemporaire scratch;
                EXPECT_EQ(fuzz::VerifieOuverture(octets, langue, scratch.chemin()), std::nullopt)
                    << fichier << " " << langue;
            }
        }
    EXPECT_GT(regressions, 0u);
}

} // namespace
} // namespace plio
