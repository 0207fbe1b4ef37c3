// What an entry rule tells the user, shown where the rule says: a message box, or the feedback
// window's label or memo.
#pragma once

#include "app/Contexte.h"
#include "entry/Avis.h"

namespace plio {

void MontreAvis(Contexte& contexte, const Avis& avis);

} // namespace plio
