// The rows of results read from either layout of a results file, before they become sheets:
// what each says of the pairs, the contract and the scores, and whether it can give a line.
#pragma once

#include "exchange/ImportResultats.h"
#include "exchange/PartiesPbn.h"
#include "exchange/ValeursResultats.h"

#include <optional>
#include <string>
#include <vector>

namespace plio::importation {

enum class GenreRangee { Jouee, Passee, Ajustee, Absence, Illisible };

struct Rangee {
    PartieImportee partie;
    GenreRangee genre = GenreRangee::Illisible;
    std::string raison; // why a row gives no line, or what its adjusted marks were (English)
    // Who the pairs are: "#SECTION/ID" for a pair number of the file, "=" and the two names for
    // a pair known by its players; empty when the row names none.
    std::string cleNS;
    std::string cleEO;
    int idNS = 0; // the file's pair numbers, 0 when it gives none
    int idEO = 0;
    NomsDePaire nomsNS; // the names the row gives
    NomsDePaire nomsEO;
    std::optional<double> ajusteNS; // an adjusted row's percentages
    std::optional<double> ajusteEO;
    std::string domicile; // the teams of a team match (HomeTeam, VisitTeam)
    std::string visiteurs;
    std::size_t donne = 0; // the deal it belongs to, in the order deals were met (from 0)
};

// Played, passed out or adjusted: a row that makes a line of its board's sheet.
inline bool DonneUneLigne(const Rangee& r)
{
    return r.genre == GenreRangee::Jouee || r.genre == GenreRangee::Passee
        || r.genre == GenreRangee::Ajustee;
}

// The key of a pair known by its number in the file (in its section).
std::string CleDeNumero(std::string_view section, std::string_view numero);
// The key of a pair known by its two players, whatever their seats.
std::string CleDeNoms(const NomsDePaire& noms);

// The rows of a game's [ScoreTable].
std::vector<Rangee> RangeesDuTableau(const PartieLue& partie, const TagLu& tableau);

// The row of a game holding one table's result; nothing when it holds none (a hand record).
std::optional<Rangee> RangeeDeLaPartie(const PartieLue& partie);

} // namespace plio::importation
