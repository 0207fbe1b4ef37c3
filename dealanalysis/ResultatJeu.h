// The texts of a contract in play: the declaring side, the forecast, the validated contract and
// the result lines after the last card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plio {

// The vulnerability of play from a deal's vulnerability word, read as everywhere else in the
// program (the French "Tous" and "EO" as well): "Personne", "Tous", "NS" or "EO".
std::string VulnerabiliteJeu(std::string_view mot);
// Whether the declarer's side is vulnerable.
bool DeclarantVulnerable(std::string_view vulnerabiliteJeu, int declarant);

// "Nord-Sud" for an odd declarer (South, North), "Est-Ouest" otherwise.
std::string TexteCamp(int declarant, std::string_view langue);
// "Nord-Sud feront 10 levées".
std::string TexteLevees(int declarant, int plis, std::string_view langue);
// "Sud", "Ouest", "Nord", "Est".
std::string NomSiege(int siege, std::string_view langue);
// "Contrat validé : 4P par Sud".
std::string TexteContratValide(int codeContrat, int declarant, std::string_view langue);

// The three lines after the last card: the tricks made and the outcome, then the points of the
// declaring side's vulnerability, undoubled and doubled.
std::vector<std::string> AfficheResultat(int plisDeclarant, int codeContrat, int declarant,
    std::string_view vulnerabiliteJeu, std::string_view langue);

} // namespace plio
