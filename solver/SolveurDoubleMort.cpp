#include "solver/SolveurDoubleMort.h"

#include "model/VariablesGlobales.h"

#include <algorithm>

namespace plio {

void SolveurDoubleMort::AppliqueDrapeauxDebut(const ParametresSolveur& p)
{
    if (p.CreeMotifs == FaireMemoire || p.CreeMotifs == RecreerMemoire) motifs_.Vide();
    // Bounds hold for one trump strain only.
    if (atoutMotifs_ != position_.Atout) {
        motifs_.Vide();
        atoutMotifs_ = position_.Atout;
    }
    if (p.EffaceMemoires == FaireMemoire) memoires_.Efface();
    // The cut-off memory outlives the solves of one deal and strain, whatever the flags say:
    // hands holding only cards of the last deal are that deal's.
    if (atoutCoupures_ != position_.Atout || !position_.TablesAJour()) {
        coupures_.Vide();
        atoutCoupures_ = position_.Atout;
    }
    // Tables built for other cards would give wrong owners: rebuild whatever the flag says.
    if (p.RefaitTables != SauterMemoire || !position_.TablesAJour())
        position_.ConstruitTablesDonne();
}

int SolveurDoubleMort::EstimationInitiale() const
{
    const TablesSolveur& t = Tables();
    const int partenaire = Partenaire[position_.Entameur];
    int h = 0;
    for (int s = 1; s <= 4; ++s)
        h += t.PointsHonneurs[position_.Main[position_.Entameur][s] >> 9]
            + t.PointsHonneurs[position_.Main[partenaire][s] >> 9];
    if (position_.Atout == 0) return h / 3 + 1;
    int estimation = h / 3 + t.NbCartes[position_.Main[partenaire][position_.Atout]]
        + t.NbCartes[position_.Main[position_.Entameur][position_.Atout]] - 7;
    if (estimation < 1) estimation = 1;
    if (estimation > 12) estimation = 13;
    return estimation;
}

void SolveurDoubleMort::ResoutPosition(const ParametresSolveur& p)
{
    TfutursPlis& r = *p.Resultat;
    const int nbTable = p.CouleursTable[3] ? 3
        : p.CouleursTable[2]               ? 2
        : p.CouleursTable[1]               ? 1
                                           : 0;
    int joueur = p.Entameur;
    for (int i = 0; i < nbTable; ++i)
        joueur = Suivant[joueur];
    r.Joueur = joueur;
    ResultatCarte = {};
    if (p.Entameur < 1 || p.Entameur > 4 || !position_.Prepare(p)) {
        r.Score[1] = -1;
        return;
    }
    mode_ = p.Mode;
    if (position_.NbCartesDepart == 4) {
        // The last trick needs no search.
        NoeudRecherche& n = noeuds_[0];
        n.Joueur = static_cast<std::uint8_t>(position_.Entameur);
        n.Gagnes = 0;
        cible_ = 1;
        const bool gagne = DernierPli(n);
        r.Score[1] = MemeCamp(joueur, position_.Entameur) == gagne ? 1 : 0;
        r.Nombre = 1;
        for (int s = 1; s <= 4; ++s)
            if (p.Mains[joueur][s]) {
                r.Couleur[1] = s;
                r.Rang[1] = Tables().RangHaut[p.Mains[joueur][s]];
            }
        return;
    }
    AppliqueDrapeauxDebut(p);
    if (mode_ == 2)
        ValeurDeChaqueCarte(r);
    else
        r.Score[1] = PlisMaximumPosition();
    if (p.LibereMotifs == FaireMemoire) motifs_.Vide();
}

std::optional<bool> SolveurDoubleMort::AtteintCible(const ParametresSolveur& p, int cible)
{
    if (p.Entameur < 1 || p.Entameur > 4 || !position_.Prepare(p)) return std::nullopt;
    // The memory flags hold even when no search is needed: the next solve counts on them.
    AppliqueDrapeauxDebut(p);
    bool atteint = cible <= 0;
    if (cible > 0 && cible <= position_.PlisRestants) {
        toutesLesCartes_ = false;
        atteint = Resout(cible);
    }
    if (p.LibereMotifs == FaireMemoire) motifs_.Vide();
    return atteint;
}

bool SolveurDoubleMort::Resout(int cible)
{
    cible_ = cible;
    NoeudRecherche& racine = noeuds_[0];
    racine.Joueur = static_cast<std::uint8_t>(position_.Entameur);
    racine.Gagnes = 0;
    return ChercheCible(0);
}

int SolveurDoubleMort::PlisMaximumPosition()
{
    toutesLesCartes_ = false;
    int bas = 0;
    int haut = position_.PlisRestants;
    int estimation
        = position_.NbCartesDepart == 52 ? EstimationInitiale() : position_.PlisRestants / 2;
    // The same cards in the same strain under another leader: North-South's tricks seldom move
    // by more than one, a far better first guess than the honour count.
    const bool memesCartes = position_.PositionChoix == 0 && position_.Atout == atoutDernierMaximum_
        && position_.Main == mainsDernierMaximum_;
    if (memesCartes)
        estimation = (position_.Entameur & 1) ? plisNSDernierMaximum_
                                              : position_.PlisRestants - plisNSDernierMaximum_;
    estimation = std::clamp(estimation, 0, position_.PlisRestants);
    while (bas < haut) {
        const int cible = estimation == bas ? estimation + 1 : estimation;
        if (Resout(cible)) {
            bas = cible;
            estimation = cible;
        } else {
            estimation = cible - 1;
            haut = estimation;
        }
    }
    if (position_.PositionChoix == 0) {
        atoutDernierMaximum_ = position_.Atout;
        mainsDernierMaximum_ = position_.Main;
        plisNSDernierMaximum_
            = (position_.Entameur & 1) ? estimation : position_.PlisRestants - estimation;
    }
    return estimation;
}

void SolveurDoubleMort::ValeurDeChaqueCarte(TfutursPlis& r)
{
    const TablesSolveur& t = Tables();
    const int joueur = r.Joueur;
    const bool campEntameur = MemeCamp(joueur, position_.Entameur);
    std::array<std::uint16_t, 5> legales {};
    const int entame = position_.CouleursTable[1];
    const bool fournit = position_.PositionChoix > 0 && position_.Main[joueur][entame] != 0;
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
        legales[s] = (!fournit || s == entame) ? position_.Main[joueur][s] : 0;
        n += t.NbCartes[legales[s]];
    }
    // The most tricks of the side on lead tells where the card values start: no card of the
    // player reaches more, and none of an opponent's cards concedes fewer.
    const int maximum = PlisMaximumPosition();
    toutesLesCartes_ = true;
    int cible = campEntameur ? std::max(maximum, 1) : maximum + 1;
    std::array<std::uint16_t, 5> listees {};
    r.Nombre = 0;
    auto ajoute = [&](int s, int rang, int valeur) {
        ++r.Nombre;
        r.Couleur[r.Nombre] = s;
        r.Rang[r.Nombre] = rang;
        r.Score[r.Nombre] = valeur;
        listees[s] |= Bit(rang);
    };
    for (;;) {
        Resout(cible);
        for (int s = 1; s <= 4; ++s) {
            const std::uint16_t enJeu = position_.Restantes[s][0];
            for (int rang = 0; rang <= 12; ++rang) {
                if (ResultatCarte[s][rang] != cible || (listees[s] & Bit(rang))) continue;
                ajoute(s, rang, cible);
                // Equal cards of the same hand take the value of the card searched.
                for (int bas = rang - 1; bas >= 0; --bas) {
                    if (!(enJeu & Bit(bas))) continue;
                    if (!(legales[s] & Bit(bas)) || (t.EntreRangs[rang][bas] & enJeu & ~legales[s]))
                        break;
                    if (!(listees[s] & Bit(bas))) ajoute(s, bas, cible);
                }
            }
        }
        if (r.Nombre >= n) break;
        if (campEntameur) {
            if (cible == 1) {
                for (int s = 4; s >= 1; --s)
                    for (int rang = 12; rang >= 0; --rang)
                        if ((legales[s] & Bit(rang)) && !(listees[s] & Bit(rang)))
                            ajoute(s, rang, 0);
                break;
            }
            --cible;
        } else {
            ++cible;
        }
    }
    if (!campEntameur)
        for (int i = 1; i <= r.Nombre; ++i)
            r.Score[i] = position_.PlisRestants - r.Score[i] + 1;
}

} // namespace plio
