// Validity rules of the result-sheet fields, shared by the file reader, the writer's file state
// and result-sheet entry. Every rule is a pure test on the text as typed or read.
#pragma once

#include <string_view>

namespace plio {

// The text is a decimal integer n with low < n < high.
bool EntreBornes(std::string_view texte, int bas, int haut);

// One of the 35 English contract names "1C" .. "7NT", alone or followed by "X" or "XX".
bool ContratValide(std::string_view texte);

// "S", "O", "W", "N" or "E".
bool DeclarantValide(std::string_view texte);

// A result the contract can have: "=", or a whole number of at most three characters, "+" or
// "-" or no sign before it, giving the tricks over (at most 7 - level, so 13 tricks in all) or
// under the contract (at most 6 + level, so no trick at all). The level is the contract's first
// digit, 0 when it has none. The file reader, the sheet validity, result-sheet entry and the
// score command all judge results by this rule.
bool ResultatValide(std::string_view contrat, std::string_view resultat);

// Exactly two characters, the second a suit letter of either notation.
bool EntameValide(std::string_view texte);

// "-": the lead of a played line whose result came from another program's file without it.
bool EntameInconnue(std::string_view texte);

// A passed-out ("PA") or adjusted ("A") line: no declarer, result or lead, only "-".
bool FeuilleSansJeu(std::string_view contrat, std::string_view declarant, std::string_view resultat,
    std::string_view entame);

} // namespace plio
