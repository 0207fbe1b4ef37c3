// What opening any file must guarantee, whatever its bytes: a file the reader accepts is
// rewritten into a file that reads back to the same model, and a file it refuses is left on disk
// exactly as it was, alone. One change only is allowed: a deal whose deal line is whole but whose
// dealer or vulnerability is empty, read as incomplete because that empty line came after the
// deal line, comes back complete (the rewrite puts the line first), with its sheets valid when
// the sheet rules accept them all and the file state that follows. The fuzz target checks it on
// every input it makes, and the test suite on every file the fuzzing ever found at fault.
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
