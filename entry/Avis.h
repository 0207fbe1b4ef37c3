// What an entry rule has to tell the user, and where the window shows it.
#pragma once

#include <string>
#include <utility>

namespace plio {

enum class Canal {
    Boite, // a message box
    EtiquetteRetour, // the feedback window's label, shown modally
    MemoRetour, // the feedback window's memo, shown modally
};

// Message n of the interface texts, or a text of the rule's own in the interface language,
// shown in a channel.
struct Avis {
    Avis() = default;
    Avis(int message, Canal canal, std::string texte = {})
        : message(message)
        , canal(canal)
        , texte(std::move(texte))
    {
    }

    int message = 0;
    Canal canal = Canal::Boite;
    std::string texte; // when not empty, shown in place of message n
    bool operator==(const Avis&) const = default;
};

} // namespace plio
