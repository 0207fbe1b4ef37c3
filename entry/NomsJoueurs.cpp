/*
 * Keeps the pair-names grid in step with the tournament's pair list, with grid row i standing for
 * tournoi.Paires[i] and row 0 unused. Remplit sizes the grid and shows the stored names, each
 * split into the woman's or the man's column by its prefix. QuitteCellule (one cell) and Valide
 * (every cell) write cells back through Stocke and Efface. They return what the window must do:
 * messages to show, a refused cell to put the cursor on, whether to write the file and whether to
 * close.
 */
#include "entry/NomsJoueurs.h"

#include "model/LectureNombres.h"
#include "model/Legendes.h"
#include "model/Textes.h"
#include "pbn/Validateurs.h"

namespace plio {

namespace {

constexpr Legende NumeroRepete { "Numéro répété : ", "Repeated number : " };
constexpr Legende Rang { " rang : ", " row : " };

// Rows a < b holding the same number, not 0.
std::vector<std::pair<int, int>> Repetitions(const Ttournoi& tournoi)
{
    std::vector<std::pair<int, int>> paires;
    // Last usable index, row 0 being unused; a list of size 0 or 1 gives no pass of the loop.
    const int n = static_cast<int>(tournoi.Paires.size()) - 1;
    // Every pair of equal rows is listed, so three rows holding 5 give (1,2), (1,3) and (2,3), and
    // three messages.
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (tournoi.Paires[static_cast<std::size_t>(a)].Numero != 0
                && tournoi.Paires[static_cast<std::size_t>(a)].Numero
                    == tournoi.Paires[static_cast<std::size_t>(b)].Numero)
                paires.emplace_back(a, b);
    return paires;
}

} // namespace

std::string NomSur(std::string_view texte)
{
    std::string nom(texte);
    for (char& c : nom)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return nom;
}

void GrilleNoms::Initialise(const Ttournoi& tournoi)
{
    // Two rows per table plus the unused row 0: 6 tables give 13 rows and Lignes() is 12; a
    // negative table count leaves only row 0.
    cellules_.assign(static_cast<std::size_t>(2 * std::max(tournoi.NombreTables, 0)) + 1, {});
}

void GrilleNoms::Remplit(const Ttournoi& tournoi)
{
    Initialise(tournoi);
    // Stops at the shorter of the grid and the pair list; rows past the list stay empty.
    for (int i = 1; i <= Lignes() && i < static_cast<int>(tournoi.Paires.size()); ++i) {
        const Tpaires& p = tournoi.Paires[static_cast<std::size_t>(i)];
        auto& l = cellules_[static_cast<std::size_t>(i)];
        // Number 0 is shown as an empty cell, the same value Efface stores when a number cell is
        // emptied.
        l[0] = p.Numero == 0 ? "" : std::to_string(p.Numero);
        // Base column 1 for the first player, 3 for the second: "F$Dupont" shows as "Dupont" in
        // that column, "H$Durand" or a bare "Durand" shows in the next one.
        for (const auto& [nom, femme] : { std::pair { &p.Joueur1, 1 }, { &p.Joueur2, 3 } }) {
            if (nom->starts_with("F$"))
                l[static_cast<std::size_t>(femme)] = nom->substr(2);
            else
                l[static_cast<std::size_t>(femme + 1)]
                    = nom->starts_with("H$") ? nom->substr(2) : *nom;
        }
    }
}

std::string& GrilleNoms::operator()(int ligne, int colonne)
{
    return cellules_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

const std::string& GrilleNoms::operator()(int ligne, int colonne) const
{
    return cellules_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

bool GrilleNoms::Stocke(Ttournoi& tournoi, int ligne, int colonne)
{
    const std::string& texte = (*this)(ligne, colonne);
    // The pair list is grown to the row's table count, (ligne + 1) / 2: rows 5 and 6 both ask for
    // 3 tables.
    if (static_cast<int>(tournoi.Paires.size()) <= ligne)
        DimensionnePaires(tournoi, (ligne + 1) / 2);
    Tpaires& paire = tournoi.Paires[static_cast<std::size_t>(ligne)];
    if (colonne == 0) {
        // Same bounds test as the sheet's pair numbers; LitEntier is dereferenced only after it
        // passes, and a refused text leaves the stored number as it was.
        if (!EntreBornes(texte, 0, 1000)) return false;
        paire.Numero = *LitEntier(texte);
        return true;
    }
    // Odd columns are the women's, even ones the men's. A name typed while the same player's other
    // cell is filled is refused, so each player keeps a single name.
    const bool femme = colonne % 2 == 1;
    const int autreColonne = femme ? colonne + 1 : colonne - 1;
    if (!(*this)(ligne, autreColonne).empty()) return false;
    const std::string prefixe = femme ? "F$" : "H$";
    const std::string nom = NomSur(texte);
    (colonne <= 2 ? paire.Joueur1 : paire.Joueur2) = nom.starts_with(prefixe) ? nom : prefixe + nom;
    return true;
}

void GrilleNoms::Efface(Ttournoi& tournoi, int ligne, int colonne)
{
    // A row past the pair list has nothing stored, so there is nothing to clear.
    if (static_cast<int>(tournoi.Paires.size()) <= ligne) return;
    Tpaires& paire = tournoi.Paires[static_cast<std::size_t>(ligne)];
    if (colonne == 0) {
        paire.Numero = 0;
        return;
    }
    // A name is held in one of its two cells (woman, man): the other one may be holding it.
    const int autreColonne = colonne % 2 == 1 ? colonne + 1 : colonne - 1;
    if ((*this)(ligne, autreColonne).empty())
        (colonne <= 2 ? paire.Joueur1 : paire.Joueur2).clear();
}

ReactionNoms GrilleNoms::QuitteCellule(Ttournoi& tournoi, Cellule cellule, std::string_view langue)
{
    ReactionNoms reaction;
    const auto [ligne, colonne] = cellule;
    // Row 0 and rows past the grid are ignored.
    if (ligne < 1 || ligne > Lignes()) return reaction;
    // An emptied cell empties what it held.
    if ((*this)(ligne, colonne).empty()) {
        Efface(tournoi, ligne, colonne);
        return reaction;
    }
    if (!Stocke(tournoi, ligne, colonne)) {
        // A refused cell is emptied and the cursor sent back; nothing was stored for it.
        reaction.messages.push_back(Message(11, langue));
        (*this)(ligne, colonne).clear();
        reaction.curseur = cellule;
        return reaction;
    }
    // Repeated numbers are looked for only after a number cell is left, each message giving the
    // number and the upper row of the pair.
    if (colonne == 0)
        for (const auto& [a, b] : Repetitions(tournoi))
            reaction.messages.push_back(NumeroRepete.Texte(langue)
                + std::to_string(tournoi.Paires[static_cast<std::size_t>(a)].Numero)
                + Rang.Texte(langue) + std::to_string(a));
    return reaction;
}

ReactionNoms GrilleNoms::Valide(Ttournoi& tournoi, std::string_view langue)
{
    ReactionNoms reaction;
    // Every cell is stored first, so that the numbers compared are the ones the grid shows.
    for (int i = 1; i <= Lignes(); ++i)
        for (int colonne = 0; colonne < NombreColonnesNoms; ++colonne) {
            // Empty cells are cleared in the pair list too, so that it matches what the grid
            // shows.
            if ((*this)(i, colonne).empty()) {
                Efface(tournoi, i, colonne);
                continue;
            }
            if (Stocke(tournoi, i, colonne)) continue;
            reaction.messages.push_back(Message(11, langue));
            // The cells before this one are already stored, hence the file write; the cells after
            // it are not stored on this pass.
            reaction.aEcrire = true;
            (*this)(i, colonne).clear();
            reaction.curseur = Cellule { i, colonne };
            return reaction;
        }
    for (const auto& [a, b] : Repetitions(tournoi))
        reaction.messages.push_back(NumeroRepete.Texte(langue) + std::to_string(a));
    if (!reaction.messages.empty()) return reaction;
    // The window closes only when no cell was refused and no number is repeated; aEcrire stays
    // false on this path.
    reaction.ferme = true;
    return reaction;
}

} // namespace plio
