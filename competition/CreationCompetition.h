// Creating a new competition in memory from what the creation window gathered: its header, one
// board record per deal with an empty result line per table, and its pair list.
#pragma once

#include "model/VariablesGlobales.h"

#include <optional>
#include <string>
#include <string_view>

namespace plio {

struct ParametresCreation {
    bool matchParEquipes = false; // "MPQ" rather than "TPP"
    std::string nom; // empty: "XX"
    std::string lieu; // empty: "LL"
    std::string date; // empty: "99"
    std::string paires; // the East-West pairs (tables), as typed
    std::string donnes; // the deals, as typed
    bool donnesAleatoires = false; // dealt by the program rather than typed in
};

enum class RefusCreation {
    NombreDonnes, // the deals are not written as a number 1..PlusDeDonnes
    NombrePaires, // the East-West pairs not as a number 1..PlusDeTables
};

// True exactly when the text is the plain decimal writing of a number 1..maximum: no blank,
// sign or leading zero.
bool EstUnNombre(std::string_view texte, int maximum);

// A team match is played at two tables, its two teams each sitting North-South at one of them:
// the creation window puts this number of East-West pairs as soon as a match is chosen, since
// the match result compares the two tables' lines.
inline constexpr std::string_view PairesDUnMatch = "2";

// Replaces the competition by a new empty one, or refuses the parameters (the deals are checked
// before the pairs) and leaves it as it was. The file is named after the name, place and date
// in the competition files folder, each character a file system refuses turned into "_", the
// whole path kept to 255 bytes by shortening the name, never its ".pbn".
std::optional<RefusCreation> CreeCompetition(Competition& competition,
    const ParametresCreation& parametres, const std::string& repertoireFichiers);

} // namespace plio
