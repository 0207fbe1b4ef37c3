// Texts of the mail sending shared by the windows and the command-line tool.
#pragma once

#include "model/Legendes.h"

namespace plio::TextesMail {

inline constexpr Legende Envoye { "Le fichier a été envoyé", "The file has been sent" };
inline constexpr Legende Echec { "Echec de l'envoi", "The file cannot be sent" };
// What the platform says when a file cannot be read or written, followed by the file's path.
inline constexpr Legende LectureImpossible { "Impossible de lire le fichier ",
    "Cannot read the file " };
inline constexpr Legende EcritureImpossible { "Impossible d'écrire le fichier ",
    "Cannot write the file " };

} // namespace plio::TextesMail
