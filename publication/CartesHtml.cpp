/*
 * Renders suits and cards as HTML. Each suit becomes a span with its own class, and the rank
 * letters come from LettreRang in the page's language.
 */
#include "publication/CartesHtml.h"

#include "model/Legendes.h"
#include "model/Notation.h"
#include "publication/Html.h"

#include <array>

namespace plio {

namespace {

struct Symbole {
    const char* classe;
    const char* texte;
};

// By suit number 1 clubs .. 4 spades (entry 0 unused).
constexpr std::array<Symbole, 5> Symboles { {
    { "", "" },
    { "trefle", "♣" },
    { "carreau", "♦" },
    { "coeur", "♥" },
    { "pique", "♠" },
} };

} // namespace

std::string SymboleStrain(int strain, std::string_view langue)
{
    // No-trump is plain text and is escaped; strains outside 1 to 5 give nothing.
    if (strain == 5) return EchappeHtml(LegendesCommunes::SansAtout.Texte(langue));
    if (strain < 1 || strain > 4) return {};
    const Symbole& s = Symboles[static_cast<std::size_t>(strain)];
    return std::string("<span class=\"") + s.classe + "\">" + s.texte + "</span>";
}

std::string CartesHtml(const std::vector<Carte>& cartes, std::string_view langue)
{
    std::string html;
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        // A symbol is written when the suit changes, with a space before every one but the first:
        // "♠AK ♥Q". Cards that are not grouped would repeat a symbol.
        if (i == 0 || cartes[i].Couleur != cartes[i - 1].Couleur)
            html += (i == 0 ? "" : " ") + SymboleStrain(cartes[i].Couleur, langue);
        html += EchappeHtml(LettreRang(cartes[i].Rang, langue));
    }
    return html;
}

std::string CartesDeLaCouleur(const board& donne, int siege, int couleur, std::string_view langue)
{
    std::string cartes;
    const auto& couleurs = donne.Cartes[static_cast<std::size_t>(siege)];
    // Ranks run from 12 down to 0, so the highest card comes first. Cartes is indexed by seat,
    // then suit, then rank.
    for (int rang = 12; rang >= 0; --rang)
        if (couleurs[static_cast<std::size_t>(couleur)][static_cast<std::size_t>(rang)])
            cartes += LettreRang(rang, langue);
    return cartes.empty() ? "—" : EchappeHtml(cartes);
}

} // namespace plio
