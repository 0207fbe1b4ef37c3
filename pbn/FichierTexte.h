// Bytes and lines of files on disk, and writing that never leaves a half-written file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

std::optional<std::string> LitOctets(const std::filesystem::path& chemin);

// The file's first line without its line end (empty for an empty file); nullopt when the file
// cannot be read.
std::optional<std::string> LitPremiereLigne(const std::filesystem::path& chemin);

// Lines ended by CR LF, a lone LF or a lone CR; the line end is not part of the line, so no
// line holds either character. Text after the last line end is a last line.
std::vector<std::string> DecoupeLignes(std::string_view texte);

// Writes the bytes into a temporary file of the same folder, then renames it over the target:
// the target is either the old file or the new one, never a mix, and keeps the old file's
// permissions. False when anything failed, and the target is then as it was.
bool EcritAtomiquement(const std::filesystem::path& chemin, std::string_view octets);

// The same, the new file having exactly these permissions from before its first byte is written
// (a password file is never readable by others, not even for a moment).
bool EcritAtomiquement(
    const std::filesystem::path& chemin, std::string_view octets, std::filesystem::perms droits);

// The companion file of a competition file: Club.pbn with suffix "_Bis" gives Club_Bis.pbn in
// the same folder.
std::filesystem::path FichierCompagnon(
    const std::filesystem::path& chemin, std::string_view suffixe);

} // namespace plio
