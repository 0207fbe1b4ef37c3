// A window grid written as a table of a web page: row 0 becomes the column headers, one column
// can name its rows, cells can link to other pages. The table sits in a box that scrolls
// sideways when the screen is narrower than the table.
#pragma once

#include "tournament/Grille.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace plio {

struct TableHtml {
    const Grille* cellules = nullptr; // row 0: the captions
    std::string legende; // the table's caption; none when empty
    std::string classe; // class of the table
    int colonneEntete = -1; // the column whose cells are the headers of their row
    std::vector<std::string> classesColonnes; // class of each column's cells ("" for none)
    std::vector<std::string> sensColonnes; // what each caption stands for ("" when plain)
    // Address a cell links to; empty for none. Row 0 is the captions' row.
    std::function<std::string(std::size_t rangee, std::size_t colonne)> lien;
    // HTML that stands for a cell's text (already escaped); empty to write the text.
    std::function<std::string(std::size_t rangee, std::size_t colonne)> contenu;
    std::function<std::string(std::size_t rangee)> classeRangee; // class of a data row
};

std::string EcritTable(const TableHtml& table);

} // namespace plio
