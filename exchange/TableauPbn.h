// A table of a PBN file ([ScoreTable], [TotalScoreTable]): its columns, named in the tag's value
// ("Table\1R;PairId_NS\2R;...": each name followed by its display width and alignment, which
// reading does not need), and its rows, one a section line.
#pragma once

#include "exchange/PartiesPbn.h"

#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct TableauPbn {
    std::vector<std::string> colonnes; // names in upper case
    std::vector<std::vector<std::string>> rangees; // the fields of each row
    std::vector<int> lignes; // the file's line of each row

    // Position of the column of that name (upper case), -1 when the table has none.
    int Colonne(std::string_view nom) const;
};

TableauPbn LitTableau(const TagLu& tag);

} // namespace plio
