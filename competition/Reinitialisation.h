// The general reset: the competition in memory emptied, as at start-up.
#pragma once

#include "model/VariablesGlobales.h"

namespace plio {

// Empties the header, the deals and the file state. A competition that was read must not look
// read any more once the memory is emptied, or a later command left without a choice of file
// would act on the old one.
void ReinitialiseCompetition(Competition& competition);

} // namespace plio
