// Recipient list files: one line without line end, every address followed by ",".
#pragma once

#include "model/Dialogues.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

// "a@x.fr,b@y.fr," for the addresses a@x.fr and b@y.fr.
std::string TexteListe(const std::vector<std::string>& adresses);

// The list's recipients text (its first line); nullopt when the file cannot be read.
std::optional<std::string> LitListeDestinataires(const std::filesystem::path& fichier);

// The editor's save command: the memo's text (one address per line) saved as the list `nom` in
// the mail folder's list folder. Refusals are shown as messages 64 to 67, success as message 68
// followed by the folder. A list of the same name is replaced only when the user says so. True
// when the list was saved (the editor then closes).
bool EnregistreListeDestinataires(const std::filesystem::path& repertoireMail,
    std::string_view memo, std::string_view nom, Dialogues& dialogues, std::string_view langue);

} // namespace plio
