// The toolkit's own texts (the buttons of message boxes and input boxes, the folder dialog) in
// the interface language, from the translations the system ships for Qt.
#pragma once

#include <string_view>

namespace plio {

// French when the language is "french", the toolkit's English otherwise. A system without the
// translations keeps English buttons; nothing else changes.
void TraduitBoitesQt(std::string_view langue);

} // namespace plio
