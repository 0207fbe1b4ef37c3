// The lead frame of the tournament analysis window: twenty boxes, one per player on lead (row 1
// South, 2 West, 3 North, 4 East) and strain (column 1 clubs .. 4 spades, 5 no trump), each
// tagged 10000 x row + 1000 x column. A click shows the correct leads of that player against a
// contract in that strain by the declarer on its right.
#pragma once

#include "model/VariablesGlobales.h"
#include "tournament/CartesEntame.h"

#include <optional>
#include <vector>

namespace plio {

struct BoiteEntame {
    int Entameur = 0; // the row: the player on lead
    int Strain = 0; // the column
    int Code() const { return 10 * Entameur + Strain; } // tag div 1000, 11..45
    int Tag() const { return 1000 * Code(); }
    bool operator==(const BoiteEntame&) const = default;
};

// The box of a tag (of a box or of the picture in it); none for any other number.
std::optional<BoiteEntame> BoiteDeTag(int tag);

// The declarer a row's player on lead leads against.
int DeclarantContre(int entameur);

struct EntamesMontrees {
    BoiteEntame Boite; // the box to highlight
    std::vector<Carte> Cartes; // the cards to colour in the player on lead's hand
};

// What a click on the box of that tag shows on the deal of index `indice`; nothing (the click
// does nothing) when no competition file is loaded, the deal's hands are not complete or the tag
// is no box's. A deal never analysed shows the box and no card.
std::optional<EntamesMontrees> FaitEntames(const Competition& competition, int indice, int tag);

} // namespace plio
