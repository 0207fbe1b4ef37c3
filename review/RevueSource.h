// The card play behind a competition, for its published site: the competition file itself when it
// is another program's session file that records the play, or the session file it was imported
// from when that file is still beside it and still matches it.
#pragma once

#include "model/VariablesGlobales.h"
#include "review/RevueSession.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace plio {

// Every game of that file judged; nothing when no such file records its play.
std::optional<RevueSession> RevueDeLaSource(const std::filesystem::path& fichier,
    const Competition& competition, std::string_view langue, const OptionsRevue& options);

} // namespace plio
