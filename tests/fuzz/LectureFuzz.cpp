// libFuzzer target: the whole opening of a competition file, of the program's dialect or an
// ordinary PBN file, in both interface languages. Besides crashes and the sanitizers' findings,
// any broken guarantee of VerifieOuverture stops the run with its description.
#include "VerifieOuverture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// One scratch folder for the whole run, removed at exit.
class DossierDuFuzz {
public:
    DossierDuFuzz()
    {
        std::string modele
            = (std::filesystem::temp_directory_path() / "plioscope-fuzz-XXXXXX").string();
        if (!::mkdtemp(modele.data())) std::abort();
        chemin_ = modele;
    }
    ~DossierDuFuzz()
    {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    static const DossierDuFuzz dossier;
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    for (const char* langue : { "french", "anglais" })
        if (const auto faute = plio::fuzz::VerifieOuverture(octets, langue, dossier.chemin())) {
            std::fprintf(stderr, "%s (%s)\n", faute->c_str(), langue);
            std::abort();
        }
    return 0;
}
