#include "solver/PositionSolveur.h"

#include "model/VariablesGlobales.h"

#include <bit>

namespace plio {

bool PositionSolveur::Prepare(const ParametresSolveur& p)
{
    for (auto& s : Restantes)
        s.fill(0);
    for (int h = 1; h <= 4; ++h)
        for (int s = 1; s <= 4; ++s)
            Main[h][s] = p.Mains[h][s] & 0x1FFF;
    PositionChoix = p.CouleursTable[3] ? 3 : p.CouleursTable[2] ? 2 : p.CouleursTable[1] ? 1 : 0;
    Entameur = p.Entameur;
    Atout = p.Atout % 5;
    CouleursTable = p.CouleursTable;
    RangsTable = p.RangsTable;
    // The search replays the cards on the table: they go back to the hands that played them.
    int main = Entameur;
    for (int i = 1; i <= PositionChoix; ++i) {
        const int s = p.CouleursTable[i];
        if (s < 1 || s > 4 || p.RangsTable[i] > 12) return false;
        if (Main[main][s] & Bit(p.RangsTable[i])) return false;
        Main[main][s] ^= Bit(p.RangsTable[i]);
        main = Suivant[main];
    }
    const TablesSolveur& t = t_;
    NbCartesDepart = 0;
    int longueurs[5] = {};
    for (int s = 1; s <= 4; ++s) {
        std::uint16_t u = 0;
        for (int h = 1; h <= 4; ++h) {
            if (u & Main[h][s]) return false; // a card in two hands
            u |= Main[h][s];
            longueurs[h] += t.NbCartes[Main[h][s]];
        }
        Restantes[s][0] = u;
        NbCartesDepart += t.NbCartes[u];
    }
    if (NbCartesDepart == 0 || NbCartesDepart % 4 != 0) return false;
    for (int h = 1; h <= 4; ++h)
        if (longueurs[h] != NbCartesDepart / 4) return false;
    PlisRestants = NbCartesDepart / 4;
    PlyMax = NbCartesDepart - 4;
    CleForme = 0;
    for (int h = 1; h <= 4; ++h)
        for (int s = 1; s <= 4; ++s)
            CleForme += t.NbCartes[Main[h][s]] * t.PoidsForme[h][s];
    return true;
}

bool PositionSolveur::TablesAJour() const
{
    // The owner of a card is read from the hands the tables were built from: every card must
    // still be in that hand, not merely still in play.
    for (int h = 1; h <= 4; ++h)
        for (int s = 1; s <= 4; ++s)
            if (Main[h][s] & ~MainsDesTables[h][s]) return false;
    return true;
}

void PositionSolveur::ConstruitTablesDonne()
{
    // Owners of every subset of a suit's cards, top card in the two low bits: built from the
    // subset without its top card, so a single pass in increasing order suffices.
    const TablesSolveur& t = t_;
    MainsDesTables = Main;
    for (int s = 1; s <= 4; ++s) {
        const std::uint16_t toutes = Restantes[s][0];
        auto& motif = MotifProprietaires[s];
        motif[0] = 0;
        for (unsigned m = 1; m < 8192; ++m) {
            if (m & ~unsigned(toutes)) continue;
            const int haut = t.RangHaut[m];
            int proprietaire = 0;
            for (int h = 1; h <= 4; ++h)
                if (Main[h][s] & Bit(haut)) proprietaire = h - 1;
            motif[m] = (motif[m & ~(1u << haut)] << 2) | static_cast<std::uint32_t>(proprietaire);
        }
    }
}

int PositionSolveur::GagnantDuPli(int pli, int& plyGagnant) const
{
    const int base = 4 * (pli - 1);
    const int meilleur = PlyMaitre[base + 4];
    int memeCouleur = 0;
    for (int i = base + 1; i <= base + 4; ++i)
        if (CouleurJouee[i] == CouleurJouee[meilleur]) ++memeCouleur;
    // Alone of its suit, the winning card would have won whatever its rank.
    plyGagnant = memeCouleur > 1 ? meilleur : 0;
    return MainJouee[meilleur];
}

namespace {

// Cards of one hand with no card of another hand between them (cards of the current trick still
// count) are equivalent: only the highest of each group is searched. Bit scans, not tables: the
// steps of a group depend on each other. Gives the number of moves after this suit's.
int GroupeCouleur(int couleur, unsigned tenue, unsigned enJeu, ListeCoups& coups, int nombre)
{
    const unsigned autres = enJeu & ~tenue;
    unsigned reste = tenue;
    while (reste) {
        const int haut = std::bit_width(reste) - 1;
        // The group runs down to the lowest card of the hand above the next card of another.
        const unsigned dessous = autres & ((1u << haut) - 1);
        const int bas = std::countr_zero(reste & ~((1u << std::bit_width(dessous)) - 1));
        coups[nombre++] = { static_cast<std::int8_t>(couleur), static_cast<std::int8_t>(haut),
            static_cast<std::int8_t>(bas), 0 };
        reste &= (1u << bas) - 1;
    }
    return nombre;
}

} // namespace

int PositionSolveur::GenereCoups(int ply, int joueur, ListeCoups& coups) const
{
    if (ply < PositionChoix) {
        // A card already on the table when the solve started: its only move.
        CoupCandidat& c = coups[0];
        c.Couleur = static_cast<std::int8_t>(CouleursTable[ply + 1]);
        c.Rang = c.RangBas = static_cast<std::int8_t>(RangsTable[ply + 1]);
        c.Poids = 0;
        return 1;
    }
    const int pli = (ply >> 2) + 1;
    const int entame = (ply & 3) ? CouleurEntame[pli] : 0;
    if (entame && Main[joueur][entame])
        return GroupeCouleur(entame, Main[joueur][entame], Restantes[entame][pli - 1], coups, 0);
    int nombre = 0;
    for (int s = 4; s >= 1; --s)
        if (Main[joueur][s])
            nombre = GroupeCouleur(s, Main[joueur][s], Restantes[s][pli - 1], coups, nombre);
    return nombre;
}

} // namespace plio
