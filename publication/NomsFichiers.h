// The files of a published site. Names are plain ASCII and every link between pages is relative,
// so the folder can be opened from disk or put on any web server as it is.
#pragma once

#include <string>

namespace plio {

inline constexpr const char* FichierIndex = "index.html";
inline constexpr const char* FichierQualite = "qualite.html";
inline constexpr const char* FichierStyle = "style.css";

// The page of the deal at that index of the competition (1..number of deals).
std::string FichierDonne(int indice);

// The page of the pair (or team) with that number.
std::string FichierPaire(int numero);

} // namespace plio
