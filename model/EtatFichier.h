// The state of the competition in memory, as its file would be classed: whether its deals are
// complete, its result sheets valid and its deals analysed. The one-to-three letter codes ("I",
// "D", "DA", "DF", "DFA") are only how the state is written and shown.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace plio {

enum class TEtatFichier : std::uint8_t {
    Aucun, // nothing read or created yet
    Incomplet, // "I": a deal is not complete
    Donnes, // "D": every deal complete
    DonnesAnalysees, // "DA": and analysed
    DonnesFeuilles, // "DF": every deal complete, every result sheet valid
    DonnesFeuillesAnalysees, // "DFA": and analysed
};

// What a state summarises: complete deals, valid sheets, analysis present.
struct DrapeauxFichier {
    bool donnes = true;
    bool feuilles = true;
    bool analyse = true;
};

TEtatFichier EtatDeFichier(const DrapeauxFichier& drapeaux);

constexpr bool DonnesCompletes(TEtatFichier e)
{
    return e != TEtatFichier::Aucun && e != TEtatFichier::Incomplet;
}
constexpr bool FeuillesValides(TEtatFichier e)
{
    return e == TEtatFichier::DonnesFeuilles || e == TEtatFichier::DonnesFeuillesAnalysees;
}
constexpr bool AnalyseFaite(TEtatFichier e)
{
    return e == TEtatFichier::DonnesAnalysees || e == TEtatFichier::DonnesFeuillesAnalysees;
}

// "I", "D", "DA", "DF", "DFA"; empty for Aucun.
std::string_view TexteEtat(TEtatFichier etat);

std::ostream& operator<<(std::ostream& flux, TEtatFichier etat);

} // namespace plio
