// The pair and team names window's grid: each pair's number and its two players, each typed in
// a woman's or a man's column and stored with the prefix "F$" or "H$".
#pragma once

#include "entry/SaisieFeuille.h"
#include "model/VariablesGlobales.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

// Columns: 0 the number, 1 and 2 the first player (woman, man), 3 and 4 the second.
inline constexpr int NombreColonnesNoms = 5;

// A name as it can be stored: one line, control characters (a pasted tab or line break) turned
// into blanks, so that no name can shift the lines of the file's pair list.
std::string NomSur(std::string_view texte);

struct ReactionNoms {
    std::vector<std::string> messages; // shown in message boxes, in order
    std::optional<Cellule> curseur; // refused cell: emptied, the cursor back on it
    bool aEcrire = false;
    bool ferme = false;
};

class GrilleNoms {
public:
    // 2 x NombreTables empty rows.
    void Initialise(const Ttournoi& tournoi);
    // Shows what the pair list holds ("Compléter [joueurs]"): a name in the woman's column when
    // it carries "F$", in the man's column otherwise; a name without prefix is shown whole.
    void Remplit(const Ttournoi& tournoi);

    int Lignes() const { return static_cast<int>(cellules_.size()) - 1; }
    std::string& operator()(int ligne, int colonne);
    const std::string& operator()(int ligne, int colonne) const;

    // Leaving a cell (Enter, Tab or an arrow): the number or name is checked and stored at once;
    // an emptied cell empties what it held.
    ReactionNoms QuitteCellule(Ttournoi& tournoi, Cellule cellule, std::string_view langue);
    // The validate button: every cell is stored again, the first refused one stops it (the
    // file is written with what was stored); then repeated numbers stop it; otherwise the
    // window closes.
    ReactionNoms Valide(Ttournoi& tournoi, std::string_view langue);

private:
    bool Stocke(Ttournoi& tournoi, int ligne, int colonne);
    void Efface(Ttournoi& tournoi, int ligne, int colonne);

    std::vector<std::array<std::string, NombreColonnesNoms>> cellules_ { 1 };
};

} // namespace plio
