/*
 * Sums what each player, keyed by name, lost in the judged games of a session. BilanParJoueur
 * walks each reviewed game and each seat, and AjouteDonne adds the board to the declarer, defence,
 * lead and claim totals. The dummy's cards count for the declarer through SiegeQuiChoisit. Each
 * player keeps the three costliest boards, and players are then ordered by tricks lost per board.
 */
#include "review/BilanJoueurs.h"

#include "model/VariablesGlobales.h"

#include <algorithm>
#include <array>
#include <map>

namespace plio {

namespace {

// Index 0 is unused, so a seat from 1 to 4 indexes its name directly.
constexpr std::array<const char*, 5> NomsDesSieges { "", "South", "West", "North", "East" };

bool ChoisitLaCarte(const PartieRevue& partie, int siege, int siegeCarte)
{
    return SiegeQuiChoisit(partie, siegeCarte) == siege;
}

int PaireDuSiege(const PartieRevue& partie, int siege)
{
    // Any seat other than North or South falls to the east-west pair.
    return siege == Nord || siege == Sud ? partie.source.paireNS : partie.source.paireEO;
}

void AjouteDonne(BilanJoueur& bilan, const PartieRevue& partie, std::size_t index, int siege)
{
    const int declarant = partie.Declarant();
    const int perte = PerteDuJoueur(partie, siege);
    ++bilan.jouees;
    // The dummy is neither declarer nor on the other side, so a dummy board adds only to jouees
    // and to claims.
    if (siege == declarant) {
        ++bilan.declarees;
        bilan.perteDeclarant += perte;
    } else if (!MemeCamp(siege, declarant)) {
        ++bilan.defendues;
        bilan.perteDefense += perte;
        // The seat after the declarer made the opening lead. Its cost is also inside perteDefense,
        // through the leader's own cards.
        if (siege == Suivant[declarant]) {
            ++bilan.entames;
            bilan.perteEntames += partie.perteEntame;
        }
    }
    bilan.perteReclamations += PerteParReclamation(partie, siege);
    // Boards that cost nothing are not kept among the worst.
    if (perte > 0) bilan.pires.push_back({ index, siege, perte });
}

} // namespace

int SiegeQuiChoisit(const PartieRevue& partie, int siegeCarte)
{
    const int declarant = partie.Declarant();
    return siegeCarte == Partenaire[declarant] ? declarant : siegeCarte;
}

std::string NomDuJoueur(const PartieRevue& partie, int siege)
{
    const std::string& nom = partie.source.joueurs[static_cast<std::size_t>(siege)];
    // A missing name falls back to the seat's name, so unnamed players of the same seat merge into
    // one entry.
    return nom.empty() ? NomsDesSieges[static_cast<std::size_t>(siege)] : nom;
}

int PerteDuJoueur(const PartieRevue& partie, int siege)
{
    int perte = 0;
    // For the declarer this sums their own seat and the dummy's. The dummy gets nothing, since its
    // seat maps to the declarer.
    for (int s = 1; s <= 4; ++s)
        if (ChoisitLaCarte(partie, siege, s))
            perte += partie.perteSiege[static_cast<std::size_t>(s)];
    return perte;
}

int PerteParReclamation(const PartieRevue& partie, int siege)
{
    if (!partie.reclamation) return 0;
    const bool declarants = MemeCamp(siege, partie.Declarant());
    // reclamation -1 costs the declaring side 1 and the defenders 0; +2 costs the defenders 2 and
    // the declaring side 0.
    return declarants ? std::max(0, -*partie.reclamation) : std::max(0, *partie.reclamation);
}

std::optional<std::size_t> CarteLaPlusChere(const PartieRevue& partie, int siege)
{
    std::optional<std::size_t> chere;
    const auto& cartes = partie.jugement.Cartes;
    for (std::size_t i = 0; i < cartes.size(); ++i)
        if (cartes[i].Cout > 0 && ChoisitLaCarte(partie, siege, cartes[i].Carte.Siege)
            && (!chere || cartes[i].Cout > cartes[*chere].Cout))
            chere = i;
    return chere;
}

std::vector<BilanJoueur> BilanParJoueur(const RevueSession& revue)
{
    std::map<std::string, BilanJoueur> parNom;
    for (std::size_t i = 0; i < revue.parties.size(); ++i) {
        const PartieRevue& partie = revue.parties[i];
        if (!partie.Revue()) continue;
        for (int siege = 1; siege <= 4; ++siege) {
            const std::string nom = NomDuJoueur(partie, siege);
            // The entry is made on a name's first sight only, so nom and paire come from the first
            // game the player appears in.
            auto [it, nouveau] = parNom.try_emplace(nom);
            if (nouveau) {
                it->second.nom = nom;
                it->second.paire = PaireDuSiege(partie, siege);
            }
            AjouteDonne(it->second, partie, i, siege);
        }
    }
    std::vector<BilanJoueur> bilans;
    for (auto& [nom, bilan] : parNom) {
        // Stable, so boards of equal loss keep their session order.
        std::ranges::stable_sort(bilan.pires,
            [](const DonneCouteuse& a, const DonneCouteuse& b) { return a.perte > b.perte; });
        if (bilan.pires.size() > 3) bilan.pires.resize(3);
        bilans.push_back(std::move(bilan));
    }
    // Compared as fractions, so that equal rates stay equal.
    std::ranges::stable_sort(bilans, [](const BilanJoueur& a, const BilanJoueur& b) {
        // Cross-multiplying compares the rates without rounding. 3 lost in 4 boards against 6 in 8
        // gives 24 = 24, so they stay equal and keep the map's name order. The max keeps a player
        // with no board from multiplying by zero.
        return static_cast<long>(a.Perte()) * std::max(b.jouees, 1)
            < static_cast<long>(b.Perte()) * std::max(a.jouees, 1);
    });
    return bilans;
}

int SiegeDuJoueur(const PartieRevue& partie, const std::string& nom)
{
    for (int siege = 1; siege <= 4; ++siege)
        if (NomDuJoueur(partie, siege) == nom) return siege;
    return 0;
}

int SiegeDeLaPaire(const PartieRevue& partie, int paire)
{
    if (paire <= 0) return 0;
    if (partie.source.paireNS == paire) return Sud;
    if (partie.source.paireEO == paire) return Ouest;
    return 0;
}

} // namespace plio
