// The games of an ordinary PBN file with every tag and the data of its sections (tables, auction,
// play), as other programs write them: tags in any order and case, "#" taking the value the tag
// had in the game before, comments left out, games parted by empty lines or by a tag coming again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct TagLu {
    std::string nom; // in upper case
    std::string valeur; // between the quotes, escapes undone
    int ligne = 0; // line of the file, from 1
    // The data after the tag up to the next one, a line each (blank lines left out), comments
    // removed; quoted texts keep their quotes.
    std::vector<std::string> section;
    std::vector<int> lignesSection; // the file's line of each section line
};

struct PartieLue {
    int ligne = 0; // line of its first tag
    std::vector<TagLu> tags;

    // The tag of that name (upper case), nullptr when the game has none.
    const TagLu* Tag(std::string_view nom) const;
    // Its value without blanks around it; empty when absent or when it is PBN's unknown "?".
    std::string Valeur(std::string_view nom) const;
};

// A tag name or a value in upper case (letters of ASCII; other bytes as they are).
std::string Majuscules(std::string_view texte);

// The games of the file's lines, in file order.
std::vector<PartieLue> LitPartiesDuFichier(const std::vector<std::string>& lignes);

// The fields of a section line: words separated by blanks, a quoted text being one field (its
// quotes removed).
std::vector<std::string> ChampsDeLigne(std::string_view ligne);

} // namespace plio
