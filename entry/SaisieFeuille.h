// The result sheet of the current board as it is typed: the grid's cells, what leaving a cell
// does, scoring a line, validating, clearing, and rescoring after a change of vulnerability.
#pragma once

#include "entry/Avis.h"
#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

// Columns: 0 NS, 1 EW, 2 contract, 3 declarer, 4 result, 5 lead (typed), 6 and 7 the points,
// 8 and 9 the percentages (computed).
enum ColonneFeuille {
    ColNS,
    ColEO,
    ColContrat,
    ColDeclarant,
    ColResultat,
    ColEntame,
    ColPointsNS,
    ColPointsEO,
    ColPourcentNS,
    ColPourcentEO,
    NombreColonnesFeuille
};

enum class Touche { Entree, Gauche, Droite, Haut, Bas, Autre };

struct Cellule {
    int ligne = 1;
    int colonne = 0;
    bool operator==(const Cellule&) const = default;
};

// What the window does after a key in the grid or a command.
struct Reaction {
    std::vector<Avis> avis; // in order
    std::optional<Cellule> curseur; // where the cursor goes; nothing: where the key takes it
    bool aEcrire = false; // the competition file is to be written
    // A cell refused as a typing error (message 11): which, and why, for its hint and the
    // sheet's state line.
    std::optional<Cellule> refusee;
    std::string raison;
};

class GrilleFeuille {
public:
    using Ligne = std::array<std::string, NombreColonnesFeuille>;

    // The grid of a board (filling it from the model): one row per line, as many as the
    // competition's tables or the board's own count when that is larger. Pair numbers 0, points
    // of lines without contract and percentages not computed are shown empty.
    void Remplit(const Competition& competition, int indiceDonne, std::string_view langue);
    void Vide();

    int Lignes() const { return static_cast<int>(cellules_.size()) - 1; }
    std::string& operator()(int ligne, int colonne);
    const std::string& operator()(int ligne, int colonne) const;
    // The team match's two cells: "IMP n°" and the team of table 1, the board's IMP result
    // with the team that won them ("7 à l'équipe 2"), empty until the sheet is validated.
    const std::array<std::string, 2>& Imp() const { return imp_; }

    // The key-down handler of the grid: the cell being left is checked and stored, the line
    // scored when complete. The cell's text is the grid's (already upper case).
    Reaction QuitteCellule(
        Competition& competition, Cellule cellule, Touche touche, std::string_view langue);

    // The validate button: every line checked again and stored, then the percentages or the
    // match result, the sheet checked whole, ordered and marked valid or not.
    Reaction Valide(Competition& competition, Dialogues& dialogues, std::string_view langue);

    // The clear button: the grid and the board's lines emptied, the line count kept.
    Reaction Efface(Competition& competition);

    // After the board was rescored (a new vulnerability): the lines the grid shows scored get
    // the board's points (passed-out and adjusted lines keep theirs), and every line the
    // board's percentages.
    void RecopiePoints(const board& donne);

private:
    bool LigneComplete(const board& donne, int ligne, std::string_view langue) const;
    void MarqueLigne(board& donne, int ligne, std::string_view langue);
    void EffacePourcentages(int ligne);
    bool ControleFeuille(const Competition& competition, std::string_view langue) const;
    // Why the rules refuse what cell (ligne, colonne) holds.
    std::string RaisonDuRefus(
        const board& donne, int ligne, int colonne, std::string_view langue) const;
    void Refuse(Reaction& reaction, const board& donne, Cellule cellule, std::string_view langue);
    std::optional<Avis> ControleEtStocke(
        Competition& competition, int ligne, int colonne, std::string_view langue, bool validation);

    std::vector<Ligne> cellules_ { 1 };
    std::array<std::string, 2> imp_;
};

// Rescoring after the vulnerability changed: every complete line that was played gets its
// points again; passed-out and adjusted lines stay as they were.
void RemarqueFeuille(board& donne, std::string_view langue);

// Orders the lines by decreasing North-South percentage; lines of equal percentage keep their
// order; the players' names stay with their line numbers.
void TrieFeuille(board& donne);

} // namespace plio
