#include "model/VariablesGlobales.h"
#include "solver/PlisSurs.h"
#include "solver/SolveurDoubleMort.h"

#include <algorithm>

namespace plio {

bool SolveurDoubleMort::ChercheCible(int ply)
{
    ++nombreNoeuds_;
    NoeudRecherche& n = noeuds_[ply];
    n.RangPertinent = { 13, 13, 13, 13, 13 };
    const int place = ply & 3;
    const int pli = (ply >> 2) + 1;
    // At and above the level where every card of the player is valued, nothing may be cut short;
    // and a trick whose first cards are imposed (the cards on the table) is no free position.
    const bool auDessusDuChoix
        = (toutesLesCartes_ && ply <= position_.PositionChoix) || ply < position_.PositionChoix;
    if (place == 0) {
        for (int s = 1; s <= 4; ++s)
            position_.Restantes[s][pli] = position_.Restantes[s][pli - 1];
        if (!auDessusDuChoix) {
            const int restants = position_.PlisRestants - (pli - 1);
            if (n.Gagnes >= cible_) return true;
            if (n.Gagnes + restants < cible_) return false;
            if (restants == 1) return DernierPli(n);
            bool resultat = false;
            int marge = 0;
            if (ChercheMotif(n, pli, resultat, marge)) {
                if (marge > 0) RangsDesPlisSurs(n, pli);
                return resultat;
            }
            if (PlisSursDecident(n, pli, resultat, n.RangPertinent)) return resultat;
        }
    } else if (place == 1 && !auDessusDuChoix) {
        bool resultat = false;
        if (CoupureApresEntame(
                position_, { pli, n.Joueur, n.Gagnes, cible_ }, resultat, n.RangPertinent))
            return resultat;
    }

    const int nombre = position_.GenereCoups(ply, n.Joueur, n.Coups);
    n.AvecCleCoupure = false;
    if (nombre > 1) {
        // The memory's entry is fetched while the moves are weighted.
        n.AvecCleCoupure = MemoireCoupure::Cle(position_, ply, n.Joueur, n.CleCoupure);
        if (n.AvecCleCoupure) coupures_.Prepare(n.CleCoupure);
        PondereCoups(position_, memoires_, ply, n.Joueur, n.Coups, nombre);
        int couleur = 0;
        int rang = 0;
        if (n.AvecCleCoupure && coupures_.Cherche(n.CleCoupure, couleur, rang))
            FavoriseCoupMemorise(n.Coups, nombre, couleur, rang, place == 0);
        OrdonneCoups(n.Coups, nombre);
    }
    const int joueur = n.Joueur;
    const bool campRacine = MemeCamp(joueur, position_.Entameur);
    const bool niveauChoix = toutesLesCartes_ && ply == position_.PositionChoix;
    NoeudRecherche& enfant = noeuds_[ply + 1];
    bool trouve = false;
    int meilleureCouleur = 0;
    int meilleurRang = 0;
    n.SeuilEquivalence = {};
    for (int i = 0; i < nombre; ++i) {
        const CoupCandidat c = n.Coups[i];
        if (niveauChoix) {
            if (ResultatCarte[c.Couleur][c.Rang] != 0) continue;
        } else if (c.Rang < n.SeuilEquivalence[c.Couleur]) {
            // A card below the lowest rank that mattered to a refuted card of its suit is
            // refuted too: the two positions differ only in cards that did not matter.
            continue;
        }
        position_.JoueCarte(ply, joueur, c);
        int plyGagnant = 0;
        if (place == 3) {
            const int gagnant = position_.GagnantDuPli(pli, plyGagnant);
            enfant.Joueur = static_cast<std::uint8_t>(gagnant);
            enfant.Gagnes = static_cast<std::uint8_t>(
                n.Gagnes + (MemeCamp(gagnant, position_.Entameur) ? 1 : 0));
        } else {
            enfant.Joueur = static_cast<std::uint8_t>(Suivant[joueur]);
            enfant.Gagnes = n.Gagnes;
        }
        const bool r = ChercheCible(ply + 1);
        // The child's ranks, read in place: it is searched again only after this move is done.
        auto& rangs = enfant.RangPertinent;
        // The winning card beat another of its suit: its rank (down to its equal cards) mattered.
        if (plyGagnant) {
            auto& rg = rangs[position_.CouleurJouee[plyGagnant]];
            rg = std::min(rg, position_.RangEquivalent[plyGagnant]);
        }
        position_.RetireCarte(ply, joueur, c);
        if (niveauChoix) {
            std::uint8_t& valeur = ResultatCarte[c.Couleur][c.Rang];
            if (r == campRacine) {
                trouve = true;
                if (r)
                    valeur = static_cast<std::uint8_t>(std::max(int(valeur), cible_));
                else if (valeur == 0)
                    valeur = static_cast<std::uint8_t>(cible_);
            }
            continue;
        }
        if (r == campRacine) {
            trouve = true;
            n.RangPertinent = rangs;
            meilleureCouleur = c.Couleur;
            meilleurRang = c.Rang;
            // The memory keeps the card that refuted the position, leading or following suit.
            if (n.AvecCleCoupure) coupures_.Note(n.CleCoupure, c.Couleur, c.Rang);
            if (place == 0) {
                memoires_.MeilleurCoupCouleur[ply + 1] = c.Couleur;
                memoires_.MeilleurCoupRang[ply + 1] = c.Rang;
            }
            break;
        }
        for (int s = 1; s <= 4; ++s)
            n.RangPertinent[s] = std::min(n.RangPertinent[s], rangs[s]);
        // Each refuted card sets its own bound: the lowest rank that mattered to the others
        // searched here, in its suit or not, says nothing of its equivalents.
        if (c.RangBas < rangs[c.Couleur]) {
            auto& seuil = n.SeuilEquivalence[c.Couleur];
            seuil = std::max(seuil, rangs[c.Couleur]);
        }
    }
    const bool resultat = trouve ? campRacine : !campRacine;
    if (place == 0 && !auDessusDuChoix) {
        ElargitRangs(n.RangPertinent, pli);
        StockeMotif(n, pli, resultat, meilleureCouleur, meilleurRang);
    }
    return resultat;
}

void SolveurDoubleMort::ElargitRangs(RangsPertinents& rangs, int pli) const
{
    // The owner of a suit's lowest card follows from the hands' lengths and the owners of the
    // others: the positions where the ranks mattered down to it are those where they matter
    // down to the next one. The narrower the ranks, the more positions the patterns above fit.
    const TablesSolveur& t = Tables();
    for (int s = 1; s <= 4; ++s) {
        const std::uint16_t enJeu = position_.Restantes[s][pli - 1];
        const int nombre = t.NbCartes[enJeu];
        if (nombre && rangs[s] <= t.RangBas[enJeu])
            rangs[s] = nombre > 1 ? t.RangAbsolu[nombre - 1][enJeu] : 13;
    }
}

bool SolveurDoubleMort::PlisSursDecident(
    const NoeudRecherche& n, int pli, bool& resultat, RangsPertinents& rangs) const
{
    if (!CoupureDebutPli(position_, { pli, n.Joueur, n.Gagnes, cible_ }, resultat, rangs))
        return false;
    ElargitRangs(rangs, pli);
    return true;
}

void SolveurDoubleMort::RangsDesPlisSurs(NoeudRecherche& n, int pli) const
{
    // A pattern holding a bound beyond what this target needs gives the ranks of that bound; the
    // sure tricks, counted only up to the need, often rest on fewer. The narrower set is handed
    // up: the fewer ranks a result depends on, the more positions the patterns above fit. Both
    // decisions are exact, so they agree on the result.
    RangsPertinents rangs { 13, 13, 13, 13, 13 };
    bool resultat = false;
    if (!PlisSursDecident(n, pli, resultat, rangs)) return;
    int motif = 0;
    int plisSurs = 0;
    for (int s = 1; s <= 4; ++s) {
        motif += n.RangPertinent[s];
        plisSurs += rangs[s];
    }
    if (plisSurs >= motif) n.RangPertinent = rangs;
}

bool SolveurDoubleMort::DernierPli(NoeudRecherche& n)
{
    const TablesSolveur& t = Tables();
    auto carte = [&](int h, int& s, int& r) {
        for (s = 1; s <= 4; ++s)
            if (position_.Main[h][s]) {
                r = t.RangHaut[position_.Main[h][s]];
                return;
            }
    };
    const int entameur = n.Joueur;
    int couleurBattue = 0;
    int rangGagnant = 0;
    carte(entameur, couleurBattue, rangGagnant);
    int gagnant = entameur;
    int cartesDeLaCouleur = 1;
    int h = entameur;
    for (int i = 0; i < 3; ++i) {
        h = Suivant[h];
        int s = 0;
        int r = 0;
        carte(h, s, r);
        if (s == couleurBattue) {
            ++cartesDeLaCouleur;
            if (r > rangGagnant) {
                rangGagnant = r;
                gagnant = h;
            }
        } else if (position_.Atout != 0 && s == position_.Atout) {
            couleurBattue = position_.Atout;
            rangGagnant = r;
            gagnant = h;
            cartesDeLaCouleur = 1;
        }
    }
    if (cartesDeLaCouleur > 1)
        n.RangPertinent[couleurBattue] = static_cast<std::uint8_t>(rangGagnant);
    const int gagnes = n.Gagnes + (MemeCamp(gagnant, position_.Entameur) ? 1 : 0);
    return gagnes >= cible_;
}

bool SolveurDoubleMort::ChercheMotif(NoeudRecherche& n, int pli, bool& resultat, int& marge)
{
    const int restants = position_.PlisRestants - (pli - 1);
    const int besoin = cible_ - n.Gagnes;
    const bool racineNS = (position_.Entameur & 1) != 0;
    // Bounds are kept for North-South: a root side of East-West reads them reversed.
    int decision = -1;
    auto decide = [&](const BornesPlis& b) {
        const int inferieure
            = racineNS ? b.Inferieure : restants - std::min<int>(b.Superieure, restants);
        const int superieure = racineNS ? b.Superieure : restants - b.Inferieure;
        if (inferieure >= besoin) {
            decision = 1;
            marge = inferieure - besoin;
        } else if (superieure < besoin) {
            decision = 0;
            marge = besoin - 1 - superieure;
        } else {
            return false;
        }
        return true;
    };
    const MotifCouleur* m
        = motifs_.Cherche(position_.CleForme, n.Joueur, position_.Proprietaires(pli), decide);
    if (!m) return false;
    const TablesSolveur& t = Tables();
    for (int s = 1; s <= 4; ++s)
        n.RangPertinent[s]
            = t.RangAbsolu[m->Bornes.OrdreRelatif[s - 1]][position_.Restantes[s][pli - 1]];
    const int ply = 4 * (pli - 1);
    if (m->Bornes.CouleurCoup) {
        memoires_.MeilleurCoupCouleur[ply + 1] = static_cast<std::int8_t>(m->Bornes.CouleurCoup);
        memoires_.MeilleurCoupRang[ply + 1] = static_cast<std::int8_t>(m->Bornes.RangCoup);
    }
    resultat = decision == 1;
    return true;
}

void SolveurDoubleMort::StockeMotif(
    const NoeudRecherche& n, int pli, bool resultat, int meilleureCouleur, int meilleurRang)
{
    const TablesSolveur& t = Tables();
    const auto proprietaires = position_.Proprietaires(pli);
    std::array<std::uint32_t, 4> valeurs {};
    std::array<std::uint8_t, 4> ordres {};
    for (int s = 1; s <= 4; ++s) {
        const int k = t.RangRelatif[n.RangPertinent[s]][position_.Restantes[s][pli - 1]];
        ordres[s - 1] = static_cast<std::uint8_t>(k);
        valeurs[s - 1] = proprietaires[s - 1] & t.MasqueMotif[k];
    }
    BornesPlis& b = motifs_.Stocke(position_.CleForme, n.Joueur, ordres, valeurs);
    const int restants = position_.PlisRestants - (pli - 1);
    const int besoin = cible_ - n.Gagnes;
    const bool racineNS = (position_.Entameur & 1) != 0;
    if (resultat) {
        if (racineNS)
            b.Inferieure = static_cast<std::uint8_t>(besoin);
        else
            b.Superieure = static_cast<std::uint8_t>(restants - besoin);
    } else {
        if (racineNS)
            b.Superieure = static_cast<std::uint8_t>(besoin - 1);
        else
            b.Inferieure = static_cast<std::uint8_t>(restants - besoin + 1);
    }
    // The lead that achieved the bound helps ordering when the side on lead succeeded.
    const bool entameurReussit = resultat == MemeCamp(n.Joueur, position_.Entameur);
    if (entameurReussit && meilleureCouleur > 0) {
        b.CouleurCoup = static_cast<std::uint8_t>(meilleureCouleur);
        b.RangCoup = static_cast<std::uint8_t>(meilleurRang);
    }
}

} // namespace plio
