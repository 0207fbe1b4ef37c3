#include "tournament/CadreDonne.h"

#include "model/Legendes.h"
#include "model/Textes.h"
#include "tournament/LegendesTournoi.h"

namespace plio {

namespace {

// The seat of a dealer letter; the French "O" is West too.
int SiegeDuDonneur(std::string_view lettre)
{
    if (lettre.size() != 1) return 0;
    return SiegeDeLettre(lettre[0]);
}

std::string TexteCamp(int camp, std::string_view langue)
{
    return LegendesAnalyseTournoi::CampsPar[static_cast<std::size_t>(camp)].Texte(langue);
}

} // namespace

std::string NumeroCadreDonne(const Competition& competition, int indice, std::string_view langue)
{
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    return LegendesAnalyseTournoi::NumeroDonne.Texte(langue) + std::to_string(donne.NumeroEtui)
        + " [ " + std::to_string(indice) + " / " + std::to_string(competition.Tournoi.NombreDonnes)
        + " ]";
}

std::string DonneurCadreDonne(const board& donne, std::string_view langue)
{
    const int siege = SiegeDuDonneur(donne.Donneur);
    return LegendesAnalyseTournoi::Donneur.Texte(langue)
        + LegendesCommunes::NomsSieges[static_cast<std::size_t>(siege)].Texte(langue);
}

std::string TablesCadreDonne(const board& donne, std::string_view langue)
{
    return std::to_string(donne.NombreFeuilles) + LegendesAnalyseTournoi::Tables.Texte(langue);
}

std::string TexteParDonne(const board& donne, std::string_view langue)
{
    const int code = donne.ContratPar;
    const int camp = donne.CampPar;
    if (code < 1 || code > 35) return {};
    std::string texte = NomsContrats(0, langue)[static_cast<std::size_t>(code)];
    if (camp >= 1 && camp <= 6) return texte + TexteCamp(camp, langue) + "  ";
    // Both sides on the same contract: 10 x the East-West side + the North-South side.
    const int eo = camp / 10;
    const int ns = camp % 10;
    if (camp < 10 || eo < 1 || eo > 6 || ns < 1 || ns > 6) return {};
    const std::string nordSud = TexteCamp(ns, langue);
    // " par NS" then "/NS": the second side without the word before it.
    return texte + TexteCamp(eo, langue) + "/" + nordSud.substr(nordSud.rfind(' ') + 1) + "  ";
}

} // namespace plio
