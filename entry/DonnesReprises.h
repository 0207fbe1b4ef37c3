// A new competition whose deals come from a hand-record file (a dealing machine's or a
// hand-record generator's ordinary PBN file, or another competition file).
#pragma once

#include "model/VariablesGlobales.h"

#include <optional>

namespace plio {

enum class RefusReprise {
    TropPeuDeDonnes, // the source holds fewer boards than the competition's deals
    DonneIncomplete, // one of the boards taken lacks cards
};

struct ReprisRefusee {
    RefusReprise raison;
    int donne = 0; // the source's deal at fault (DonneIncomplete), counted from 1
};

// Gives deals 1..NombreDonnes of the competition the first boards of the source, in the
// source's order: their numbers, dealers, vulnerabilities and cards. The result lines stay as
// created. Refused, nothing changes.
std::optional<ReprisRefusee> ReprendDonnes(Competition& competition, const Competition& source);

} // namespace plio
