/*
 * Builds the text the analysis window shows for one deal: its frame, its tricks cells and its par,
 * each translated through the caption tables. The frame looks the deal up in the competition by
 * index, while the tricks and par functions work from a single deal. Out-of-range codes give empty
 * strings instead of failing.
 */
#include "tournament/PresentationDonne.h"

#include "model/Legendes.h"
#include "model/Textes.h"
#include "tournament/LegendesTournoi.h"

namespace plio {

namespace {

using namespace LegendesAnalyseTournoi;

std::string LettreSiege(int siege, std::string_view langue)
{
    // Seats 1..4 are read from the same Camps table as the sides, so any value outside that range
    // gives no letter.
    if (siege < 1 || siege > 4) return {};
    return Camps[static_cast<std::size_t>(siege)].Texte(langue);
}

std::string TexteCamp(int camp, std::string_view langue)
{
    if (camp < 1 || camp > 6) return {};
    return Camps[static_cast<std::size_t>(camp)].Texte(langue);
}

} // namespace

CadreDonne FaitCadreDonne(const Competition& competition, int indice, std::string_view langue)
{
    // at() throws for an index beyond the stored deals.
    const board& donne = competition.Donnes.at(static_cast<std::size_t>(indice));
    const std::string index = std::to_string(indice);
    // The dealer is kept in the file's letters; it is shown in the language's.
    const int siege = donne.Donneur.size() == 1 ? SiegeDeLettre(donne.Donneur[0]) : 0;
    CadreDonne cadre;
    cadre.Donne = DonneNumero.Texte(langue) + std::to_string(donne.NumeroEtui) + " [ " + index
        + " / " + std::to_string(competition.Tournoi.NombreDonnes) + " ]";
    cadre.Donneur = Donneur.Texte(langue)
        + (siege != 0 ? Sieges[static_cast<std::size_t>(siege)].Texte(langue) : std::string());
    cadre.Tables = std::to_string(donne.NombreFeuilles) + Tables.Texte(langue);
    cadre.Indice = Donne.Texte(langue) + index;
    // Only a one-letter dealer is translated. Any other stored text appears unchanged in the short
    // form and is dropped from the long one.
    cadre.DonneurCourt = LegendesCommunes::Donneur.Texte(langue) + " "
        + (siege != 0 ? LettreSiege(siege, langue) : donne.Donneur);
    return cadre;
}

std::string TextePlis(const board& donne, int declarant, int strain)
{
    // Plis is indexed [declarer][strain]. The trailing space separates the cells of the tricks
    // table.
    if (declarant < 1 || declarant > 4 || strain < 1 || strain > 5) return {};
    return std::to_string(
               donne.Plis[static_cast<std::size_t>(declarant)][static_cast<std::size_t>(strain)])
        + " ";
}

std::string TexteParDonne(const board& donne, std::string_view langue)
{
    const int code = donne.ContratPar;
    const int camp = donne.CampPar;
    // Codes 1..35 index NomsContrats directly, and any other code means the deal has no par.
    if (code < 1 || code > 35) return {};
    std::string camps = TexteCamp(camp, langue);
    // 10 x the East-West side + the North-South side: both sides end on that contract.
    if (camps.empty() && camp >= 10) {
        // For example, camp 21 gives 21 / 10 = 2 for the East-West part and 21 % 10 = 1 for the
        // North-South part.
        const std::string estOuest = TexteCamp(camp / 10, langue);
        const std::string nordSud = TexteCamp(camp % 10, langue);
        if (!estOuest.empty() && !nordSud.empty()) camps = estOuest + "/" + nordSud;
    }
    // A side code no par can have: nothing is shown rather than half a par.
    if (camps.empty()) return {};
    return NomsContrats(0, langue)[static_cast<std::size_t>(code)] + ParCamp.Texte(langue) + camps
        + "  ";
}

std::string LibelleParDonne(const board& donne, std::string_view langue)
{
    return Par.Texte(langue) + TexteParDonne(donne, langue);
}

} // namespace plio
