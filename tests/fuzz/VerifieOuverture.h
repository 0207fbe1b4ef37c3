// What opening any file must guarantee, whatever its bytes: a file the reader accepts is
// rewritten into a file that reads back to the same model, and a file it refuses is left on disk
// exactly as it was, alone. The fuzz target checks it on every input it makes, and the test suite
// on every file the fuzzing ever found at fault.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plio::fuzz {

// Opens the bytes as a file of an empty folder (emptied again afterwards), in the given
// interface language; the broken guarantee, described, or nothing when all held.
std::optional<std::string> VerifieOuverture(
    std::string_view octets, std::string_view langue, const std::filesystem::path& dossier);

} // namespace plio::fuzz
