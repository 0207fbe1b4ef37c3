/*
 * Asks through Dialogues how many tables play each deal and records each answer on its board,
 * growing the board's sheet list when needed. The first deal's answer can be copied to every other
 * deal; otherwise every deal, the first included, is asked in turn.
 */
#include "competition/NombresDeTables.h"

#include "model/Legendes.h"

#include <algorithm>
#include <string>

namespace plio {

namespace {

constexpr Legende InviteTables { "Combien de tables jouent la donne ",
    "How many tables do play the deal " };
// Asked in French whatever the interface language.
constexpr const char* QuestionMemeNombre = "Même nombre de tables pour toutes les autres donnes ?";

// Negative counts become 0, and the sheet list only ever grows with entry 0 unused: a board set to
// 5 tables holds at least 6 entries, and one lowered keeps its extra lines.
void FixeTables(board& donne, int n)
{
    donne.NombreFeuilles = std::max(n, 0);
    if (static_cast<int>(donne.Feuilles.size()) < donne.NombreFeuilles + 1)
        donne.Feuilles.resize(static_cast<std::size_t>(donne.NombreFeuilles + 1));
}

} // namespace

void DemandeNombresDeTables(Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    Ttournoi& t = competition.Tournoi;
    std::vector<board>& donnes = competition.Donnes;
    // Bounded by the boards actually held, entry 0 unused, so a header claiming more deals than
    // exist never indexes past the vector.
    const int nombreDonnes = std::min<int>(t.NombreDonnes, static_cast<int>(donnes.size()) - 1);
    if (nombreDonnes < 1) return;
    const auto demande = [&](int donne) {
        const std::string invite = InviteTables.Texte(langue) + std::to_string(donne) + "?";
        FixeTables(donnes[static_cast<std::size_t>(donne)],
            dialogues
                .SaisieEntier(LegendesCommunes::NombreDeTables.Texte(langue), invite,
                    t.NombreTables, 0, PlusDeTables)
                .value_or(t.NombreTables));
    };
    demande(1);
    // On a no, deal 1 is asked a second time along with all the others.
    if (dialogues.Question(QuestionMemeNombre)) {
        for (int k = 2; k <= nombreDonnes; ++k)
            FixeTables(donnes[static_cast<std::size_t>(k)], donnes[1].NombreFeuilles);
    } else {
        for (int k = 1; k <= nombreDonnes; ++k)
            demande(k);
    }
}

} // namespace plio
