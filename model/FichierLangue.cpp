/*
 * Reads, writes and switches the language kept in a one-line file. ChangeLangue sets the string
 * and reloads the texts before writing, so if the write fails the new language still stays in use
 * for the session.
 */
#include "model/FichierLangue.h"

#include "model/Textes.h"

#include <fstream>

namespace plio {

namespace {
constexpr std::size_t LongueurMaximaleLangue = 255;
}

std::string LitFichierLangue(const std::filesystem::path& fichier)
{
    std::ifstream flux(fichier, std::ios::binary);
    std::string ligne;
    // A missing or empty file gives an empty language; a last line without a line end is still
    // read.
    if (!flux || !std::getline(flux, ligne)) return {};
    // A file written on Windows ends its line with CR LF.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // A longer line is cut to 255 characters.
    if (ligne.size() > LongueurMaximaleLangue) ligne.resize(LongueurMaximaleLangue);
    return ligne;
}

bool EcritFichierLangue(const std::filesystem::path& fichier, std::string_view langue)
{
    std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
    flux << langue << '\n';
    flux.close();
    // close() flushes, so after it the stream state also shows an open or write failure.
    return static_cast<bool>(flux);
}

bool ChangeLangue(
    const std::filesystem::path& fichier, std::string_view nouvelle, std::string& langue)
{
    // Returns false here as well as for a failed write.
    if (langue == nouvelle) return false;
    langue = nouvelle;
    ChargeTextes(langue);
    return EcritFichierLangue(fichier, langue);
}

} // namespace plio
