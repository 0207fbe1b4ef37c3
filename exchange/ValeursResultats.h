// The values of a table's result as other programs write them, read into the notation of the
// program's files: contracts ("4S", "3N", "2Cx", "Pass"), declarers ("N", "^N"), results (tricks
// or "=", "+1", "-2"), leads ("SQ", "C10"), scores ("140", "-", "A+", "60%") and pair names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plio {

struct ContratLu {
    enum class Genre { Joue, Passe, Aucun, Illisible };
    Genre genre = Genre::Aucun;
    std::string texte; // a played contract in the files' notation: "4S", "3NTX", "6CXX"
};

// "-" or an empty text is no contract; "Pass", "P", "AP" (all pass) a passed-out deal.
ContratLu LitContrat(std::string_view texte);

// "N", "E", "S" or "W" (case and the irregular-declarer mark "^" left aside); empty otherwise.
std::string LitDeclarant(std::string_view texte);

// The tricks declarer took: a number 0..13, or a result relative to the contract's level ("=",
// "+1", "-2"); nothing for any other text or a number of tricks the contract cannot have.
std::optional<int> LitPlis(std::string_view texte, int niveau);

// The result text of the files for declarer's tricks: "=", "+n" or "-n".
std::string TexteResultat(int plis, int niveau);

// A card written suit then rank ("SQ", "C10") or rank then suit ("QS"), as the files' lead text
// (rank then suit, "QS"); empty when it is no card.
std::string LitEntame(std::string_view texte);

// A score: a whole number with its sign, quoted or not; nothing for "-", an empty text or a mark.
std::optional<int> LitScore(std::string_view texte);

// The percentage an adjusted mark gives: "A+" 60, "A=" (or "A") 50, "A-" 40 (also "AVG+", "AVG",
// "AVG-"), a percentage "55%", "A55" or "A55%" itself; nothing when the text is no mark.
std::optional<double> PourcentageAjuste(std::string_view texte);

// A sit-out in place of a score, a pair or a contract: "Bye", "Sitout", "Sit-out".
bool EstAbsence(std::string_view texte);

// A percentage or a number of points written with a decimal point or comma.
std::optional<double> LitNombre(std::string_view texte);

// The two players of a pair named in one text: "Anne Durand - Paul Roux" (also " & ", " / "
// and " and " between them); a text with none of these is the first player alone.
struct NomsDePaire {
    std::string joueur1;
    std::string joueur2;
};
NomsDePaire SepareNoms(std::string_view texte);

} // namespace plio
