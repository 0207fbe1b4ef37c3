// A player's name on its own line of the file's header. The reader finds the deals by the lines
// that start with "[Board", wherever they are, so a name must never start like a tag: a name
// starting with "[" is written with a "\" before it, and so is one starting with "\" itself, so
// that reading gives back exactly the name that was written.
#pragma once

#include <string>
#include <string_view>

namespace plio {

std::string LigneDeNom(std::string_view nom);

std::string NomDeLigne(std::string_view ligne);

} // namespace plio
