#include "solver/PlisSurs.h"

#include "model/VariablesGlobales.h"

#include <algorithm>
#include <bit>

namespace plio {

namespace {

// The estimators of one node: they read the position and write only the node's decision.
class Estimateur {
public:
    Estimateur(const PositionSolveur& position, const EtatPli& etat, RangsPertinents& rangs)
        : Main(position.Main)
        , Restantes(position.Restantes)
        , RangJoue(position.RangJoue)
        , CouleurEntame(position.CouleurEntame)
        , PlisRestants(position.PlisRestants)
        , atout_(position.Atout)
        , entameur_(position.Entameur)
        , pli(etat.Pli)
        , joueur_(etat.Joueur)
        , gagnes_(etat.Gagnes)
        , cible_(etat.Cible)
        , rangs_(rangs)
    {
    }

    bool CoupureDebutPli(bool& resultat);
    bool CoupureApresEntame(bool& resultat);

private:
    struct ToursSurs {
        int Tours = 0;
        std::uint8_t Rang = 13; // lowest rank compared
        bool PerdLaMain = false; // the next round is the partner's
    };
    ToursSurs ToursCouleur(
        int joueur, int s, const std::array<int, 5>& atouts, bool partenaireFournit) const;
    std::array<int, 5> AtoutsDesMains() const;
    // Both take the trumps each hand holds at the start of the trick.
    int PlisSursEnMain(int joueur, int besoin, std::array<int, 5> atouts,
        std::array<std::uint8_t, 5>& rangs) const;
    int PlisSursDeuxMains(
        int joueur, std::array<int, 5> atouts, std::array<std::uint8_t, 5>& rangs) const;
    bool PlisPlusTard(bool& resultat);
    // Whether the opponents of the hand on lead are sure of a trick; `rangs` gets the ranks
    // that told.
    bool DerniersPlisDeLaDefense(bool& resultat);
    bool DefenseBatChaqueEntame(RangsPertinents& rangs) const;
    bool AtoutDefenseGarde(RangsPertinents& rangs) const;
    // Tricks sure to the top trumps of a side whose hands hold `a` and `b`, of the trumps
    // `enJeu`, counted up to `besoin`; `rang` gets the lowest rank compared.
    int PlisAtoutsMaitres(std::uint16_t a, std::uint16_t b, std::uint16_t enJeu, int besoin,
        std::uint8_t& rang) const;
    // Whether the hand can play to a lead of suit s without spending a trump.
    bool JoueSansAtout(int main, int s) const;
    // Tricks of the side ruffing the lead of suit s with its lowest trump, counting the top
    // trumps it keeps; 0 when neither hand of the side can ruff safely.
    int PlisApresLaCoupe(int s, int besoin);
    // Tricks of the side whose best card of the led suit, held by hand x and above every card
    // still to come, takes the trick, counting those it then cashes.
    int PlisApresLePli(int x, int s, int meilleure, int besoin);
    // Tricks a side still needs, from the start of the trick, to decide the current target.
    int PlisManquants(bool campRacine) const;

    const TablesSolveur& t_ = Tables();
    const std::array<std::array<std::uint16_t, 5>, 5>& Main;
    const std::array<std::array<std::uint16_t, 15>, 5>& Restantes;
    const std::array<std::uint8_t, 53>& RangJoue;
    const std::array<std::uint8_t, 15>& CouleurEntame;
    const int PlisRestants;
    const int atout_;
    const int entameur_;
    const int pli;
    const int joueur_;
    const int gagnes_;
    const int cible_;
    RangsPertinents& rangs_;
};

Estimateur::ToursSurs Estimateur::ToursCouleur(
    int joueur, int s, const std::array<int, 5>& atouts, bool partenaireFournit) const
{
    // Rounds of the suit the player wins from his own hand, keeping the lead: neither opponent
    // can beat nor ruff them, and the partner plays under (or, unless he must follow, discards).
    const TablesSolveur& t = t_;
    ToursSurs r;
    const std::uint16_t tenue = Main[joueur][s];
    if (!tenue) return r;
    const std::uint16_t gauche = Main[Suivant[joueur]][s];
    const std::uint16_t droite = Main[Precedent[joueur]][s];
    const int hautAdverse = t.RangHaut[gauche | droite]; // -1 when both are void
    // Most calls end here: an opponent beats the first round, or ruffs it.
    if (t.RangHaut[tenue] < hautAdverse) return r;
    const bool atoutCouleur = s == atout_;
    const bool coupeGauche = !atoutCouleur && atouts[Suivant[joueur]] != 0;
    const bool coupeDroite = !atoutCouleur && atouts[Precedent[joueur]] != 0;
    if ((coupeGauche && !gauche) || (coupeDroite && !droite)) return r;
    const std::uint16_t partenaire = Main[Partenaire[joueur]][s];
    const int lp = t.NbCartes[partenaire];
    const int lg = t.NbCartes[gauche];
    const int ld = t.NbCartes[droite];
    const int lmax = std::max(lg, ld);
    const int maitresses = t.NbCartes[tenue & t.RangsDepuis[hautAdverse + 1]];
    // A round is won while it is a top card or beyond the opponents' lengths, and not ruffed:
    // the first round failing these ends the count, whatever the partner does.
    int dernier = maitresses < lmax ? maitresses : int(t.NbCartes[tenue]);
    if (coupeGauche) dernier = std::min(dernier, lg);
    if (coupeDroite) dernier = std::min(dernier, ld);
    if (partenaireFournit) dernier = std::min(dernier, lp);
    const bool partenaireDefausse
        = atoutCouleur || atout_ == 0 || !Main[Partenaire[joueur]][atout_];
    std::uint16_t reste = tenue;
    for (int j = 1; j <= dernier; ++j) {
        const int carteJoueur = std::bit_width(static_cast<unsigned>(reste)) - 1;
        reste ^= Bit(carteJoueur);
        bool garde;
        if (lp >= j) {
            // The partner follows with his lowest card: he keeps under the player for j rounds
            // when at least j of his cards are lower than the player's j-th. Only his cards
            // above it need known owners, and those are the ranks down to it.
            const int dessous = lp - t.NbCartes[partenaire & t.RangsDepuis[carteJoueur + 1]];
            r.Rang = std::min<std::uint8_t>(r.Rang, static_cast<std::uint8_t>(carteJoueur));
            garde = dessous >= j;
        } else {
            if (j <= lmax)
                r.Rang = std::min<std::uint8_t>(r.Rang, static_cast<std::uint8_t>(carteJoueur));
            garde = partenaireDefausse;
        }
        if (!garde) {
            // Still a trick for the side, but the partner wins it.
            r.PerdLaMain = !atoutCouleur;
            break;
        }
        r.Tours = j;
    }
    return r;
}

std::array<int, 5> Estimateur::AtoutsDesMains() const
{
    std::array<int, 5> atouts {};
    if (atout_)
        for (int h = 1; h <= 4; ++h)
            atouts[h] = t_.NbCartes[Main[h][atout_]];
    return atouts;
}

int Estimateur::PlisSursEnMain(
    int joueur, int besoin, std::array<int, 5> atouts, std::array<std::uint8_t, 5>& rangs) const
{
    // Tricks the player cashes from his own hand: trumps first, then the other suits. A round
    // where the partner must win still wins but hands him the lead: such a round of a side suit
    // is kept for the very end, and counts once. Counting stops as soon as the tricks needed
    // are reached, and only the cards compared so far get relevant ranks: the fewer ranks a
    // cut-off depends on, the more positions share what the search learns above.
    int total = 0;
    int couleurDernierPli = 0;
    std::uint8_t rangDernierPli = 13;
    for (int k = 0; k <= 4; ++k) {
        const int s = k == 0 ? atout_ : k;
        if (s == 0 || (k > 0 && s == atout_)) continue;
        const ToursSurs c = ToursCouleur(joueur, s, atouts, false);
        if (c.Tours > 0) rangs[s] = std::min(rangs[s], c.Rang);
        total += c.Tours;
        if (total >= besoin) return total;
        if (c.PerdLaMain && couleurDernierPli == 0) {
            couleurDernierPli = s;
            rangDernierPli = c.Rang;
        }
        if (s == atout_) {
            atouts[Suivant[joueur]] = std::max(0, atouts[Suivant[joueur]] - c.Tours);
            atouts[Precedent[joueur]] = std::max(0, atouts[Precedent[joueur]] - c.Tours);
        }
    }
    if (couleurDernierPli) {
        rangs[couleurDernierPli] = std::min(rangs[couleurDernierPli], rangDernierPli);
        ++total;
    }
    return total;
}

int Estimateur::PlisSursDeuxMains(
    int joueur, std::array<int, 5> atouts, std::array<std::uint8_t, 5>& rangs) const
{
    // The player draws trumps and cashes some suits while his partner follows (never
    // discarding, so the partner's other suits stay whole), then crosses to the partner's
    // winner in a suit he holds a lower card of, and the partner cashes the remaining suits.
    const TablesSolveur& t = t_;
    const int p = Partenaire[joueur];
    int total = 0;
    std::array<std::uint8_t, 5> rangsUtiles { 13, 13, 13, 13, 13 };
    if (atout_) {
        const ToursSurs c = ToursCouleur(joueur, atout_, atouts, true);
        total = c.Tours;
        if (c.Tours > 0) rangsUtiles[atout_] = c.Rang;
        atouts[Suivant[joueur]] = std::max(0, atouts[Suivant[joueur]] - c.Tours);
        atouts[Precedent[joueur]] = std::max(0, atouts[Precedent[joueur]] - c.Tours);
    }
    std::array<ToursSurs, 5> joueurSeul {};
    std::array<ToursSurs, 5> partenaireSeul {};
    int meilleurEcart = -1; // what the crossing suit loses against its best count
    int entree = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == atout_) continue;
        joueurSeul[s] = ToursCouleur(joueur, s, atouts, true);
        partenaireSeul[s] = ToursCouleur(p, s, atouts, false);
        total += std::max(joueurSeul[s].Tours, partenaireSeul[s].Tours);
        if (partenaireSeul[s].Tours == 0) continue;
        const std::uint16_t tenue = Main[joueur][s];
        const std::uint16_t dessus = tenue & t.RangsDepuis[t.RangHaut[Main[p][s]] + 1];
        if (t.NbCartes[tenue] <= t.NbCartes[dessus]) continue;
        const int ecart = std::max(0, joueurSeul[s].Tours - partenaireSeul[s].Tours);
        if (entree == 0 || ecart < meilleurEcart) {
            entree = s;
            meilleurEcart = ecart;
        }
    }
    if (entree == 0) return 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == atout_) continue;
        const bool auPartenaire = s == entree || partenaireSeul[s].Tours > joueurSeul[s].Tours;
        const ToursSurs& c = auPartenaire ? partenaireSeul[s] : joueurSeul[s];
        if (c.Tours > 0) rangsUtiles[s] = c.Rang;
    }
    // The player holds a card under the partner's top card of the crossing suit when he holds
    // more cards than those above it: the ranks down to that top card tell.
    rangsUtiles[entree] = std::min<std::uint8_t>(
        rangsUtiles[entree], static_cast<std::uint8_t>(t.RangHaut[Main[p][entree]]));
    for (int s = 1; s <= 4; ++s)
        rangs[s] = std::min(rangs[s], rangsUtiles[s]);
    return total - meilleurEcart;
}

int Estimateur::PlisManquants(bool campRacine) const
{
    // The root side needs to reach the target; the other side, to keep it below.
    const int perdus = (pli - 1) - gagnes_;
    return campRacine ? cible_ - gagnes_ : PlisRestants - cible_ - perdus + 1;
}

bool Estimateur::CoupureDebutPli(bool& resultat)
{
    const TablesSolveur& t = t_;
    const int w = joueur_;
    const int p = Partenaire[w];
    const int restants = PlisRestants - (pli - 1);
    const bool wRacine = MemeCamp(w, entameur_);
    const int besoin = PlisManquants(wRacine);
    // The counts below run a hand's rounds of a suit while each is won by a card above both
    // opponents' or by length: a hand with fewer such cards than an opponent's length makes at
    // most those, otherwise at most its length. A count whose ceiling falls short of the need
    // cannot decide, and below the need its exact value changes nothing: it is not made.
    const int g = Suivant[w];
    const int d = Precedent[w];
    auto plafondMain = [&](std::uint16_t tenue, int s) {
        const std::uint16_t dessus = t.RangsDepuis[t.RangHaut[Main[g][s] | Main[d][s]] + 1];
        const int lmax = std::max(t.NbCartes[Main[g][s]], t.NbCartes[Main[d][s]]);
        const int maitresses = t.NbCartes[tenue & dessus];
        return maitresses < lmax ? maitresses : int(t.NbCartes[tenue]);
    };
    // Trumps first: an opponent holding more trumps than a hand can draw still ruffs its side
    // suits once past his length there.
    const std::array<int, 5> atouts = AtoutsDesMains();
    const int atoutsJoueur = atout_ ? plafondMain(Main[w][atout_], atout_) : 0;
    const int atoutsPartenaire = atout_ ? plafondMain(Main[p][atout_], atout_) : 0;
    int plafondJoueur = atoutsJoueur;
    int plafondPartenaire = atoutsPartenaire;
    int plafondDeuxMains = atoutsJoueur; // only the player runs the trumps when both hands play
    for (int s = 1; s <= 4; ++s) {
        if (s == atout_) continue;
        auto coupe = [&](int plafond, int atoutsTires) {
            if (atouts[g] > atoutsTires) plafond = std::min(plafond, int(t.NbCartes[Main[g][s]]));
            if (atouts[d] > atoutsTires) plafond = std::min(plafond, int(t.NbCartes[Main[d][s]]));
            return plafond;
        };
        const int joueur = plafondMain(Main[w][s], s);
        const int partenaire = plafondMain(Main[p][s], s);
        plafondJoueur += coupe(joueur, atoutsJoueur);
        plafondPartenaire += coupe(partenaire, atoutsPartenaire);
        plafondDeuxMains += coupe(std::max(joueur, partenaire), atoutsJoueur);
    }
    const bool parJoueur = plafondJoueur >= besoin;
    const bool parPartenaire = plafondPartenaire >= besoin;
    const bool parDeuxMains = plafondDeuxMains >= besoin;
    if (!parJoueur && !parPartenaire && !parDeuxMains) return PlisPlusTard(resultat);
    std::array<std::uint8_t, 5> rangs { 13, 13, 13, 13, 13 };
    int q = parJoueur ? PlisSursEnMain(w, besoin, atouts, rangs) : 0;
    if (q < besoin && parPartenaire) {
        std::array<std::uint8_t, 5> rangsPartenaire { 13, 13, 13, 13, 13 };
        const int qPartenaire = PlisSursEnMain(p, besoin, atouts, rangsPartenaire);
        // The partner takes the lead when the player can play under his winning card.
        if (qPartenaire > q)
            for (int s = 1; s <= 4; ++s)
                if (Main[w][s] && t.RangBas[Main[w][s]] < t.RangHaut[Main[p][s]]
                    && ToursCouleur(p, s, atouts, false).Tours > 0) {
                    q = qPartenaire;
                    // The player has a card under the partner's top one when he holds more
                    // cards than those above it: the ranks down to that top card tell.
                    rangs = rangsPartenaire;
                    rangs[s] = std::min<std::uint8_t>(
                        rangs[s], static_cast<std::uint8_t>(t.RangHaut[Main[p][s]]));
                    break;
                }
    }
    if (q < besoin && parDeuxMains) {
        std::array<std::uint8_t, 5> rangsDeuxMains { 13, 13, 13, 13, 13 };
        const int q2 = PlisSursDeuxMains(w, atouts, rangsDeuxMains);
        if (q2 > q) {
            q = q2;
            rangs = rangsDeuxMains;
        }
    }
    q = std::min(q, restants);
    if (q >= besoin) {
        resultat = wRacine;
        rangs_ = rangs;
        return true;
    }
    return PlisPlusTard(resultat);
}

bool Estimateur::CoupureApresEntame(bool& resultat)
{
    // Right after the lead, when the second hand's side needs a single trick more: it is there if
    // that side is sure to win this one.
    const TablesSolveur& t = t_;
    const int deuxieme = joueur_;
    const int troisieme = Suivant[deuxieme];
    const int quatrieme = Partenaire[deuxieme];
    const bool racine = MemeCamp(deuxieme, entameur_);
    const int besoin = PlisManquants(racine);
    const bool sansAtout = atout_ == 0 || Restantes[atout_][pli - 1] == 0;
    const int s = CouleurEntame[pli];
    if (besoin != 1 && !sansAtout && s == atout_) return false;
    const int entame = RangJoue[4 * (pli - 1) + 1];
    const std::uint16_t suiteTroisieme = Main[troisieme][s];
    // The third hand cannot ruff when he must follow, or has no trump, or the lead is a trump.
    const bool troisiemeSansCoupe
        = suiteTroisieme || atout_ == 0 || s == atout_ || !Main[troisieme][atout_];
    if (!troisiemeSansCoupe) return false;
    // The side's best card of the suit takes the trick when it is above the lead and above all
    // the third hand's cards. Only its owner and those of the cards above it matter: the lead
    // and the third hand's cards are all below it.
    const int aBattre = suiteTroisieme ? std::max(entame, int(t.RangHaut[suiteTroisieme])) : entame;
    const int meilleure = t.RangHaut[Main[deuxieme][s] | Main[quatrieme][s]];
    const bool parLeRang = meilleure > aBattre;
    // Or a ruff of a side-suit lead that the third hand must follow: no rank matters.
    const bool parLaCoupe = atout_ != 0 && s != atout_ && suiteTroisieme
        && ((!Main[deuxieme][s] && Main[deuxieme][atout_])
            || (!Main[quatrieme][s] && Main[quatrieme][atout_]));
    if (parLaCoupe && (besoin == 1 || PlisApresLaCoupe(s, besoin) >= besoin)) {
        resultat = racine;
        return true;
    }
    if (!parLeRang) return false;
    if (besoin > 1) {
        // With trumps about, only the side's top trumps are sure after the trick: the hand
        // winning it plays a card of the suit, and its partner must not spend a trump on it.
        const int x = (Main[deuxieme][s] & Bit(meilleure)) ? deuxieme : quatrieme;
        int plis = 0;
        if (sansAtout) {
            plis = PlisApresLePli(x, s, meilleure, besoin);
        } else {
            std::uint8_t rang = 13;
            if (JoueSansAtout(Partenaire[x], s))
                plis = 1
                    + PlisAtoutsMaitres(Main[deuxieme][atout_], Main[quatrieme][atout_],
                        Restantes[atout_][pli - 1], besoin - 1, rang);
            if (plis >= besoin) rangs_[atout_] = std::min(rangs_[atout_], rang);
        }
        if (plis < besoin) return false;
    }
    resultat = racine;
    rangs_[s] = std::min(rangs_[s], static_cast<std::uint8_t>(meilleure));
    return true;
}

int Estimateur::PlisApresLePli(int x, int s, int meilleure, int besoin)
{
    // Without trumps, the hand whose card takes the trick then leads: it cashes its cards of the
    // led suit above every other hand's, and its rounds of the other suits. Its partner must
    // follow to this trick, so that no discard of his spoils the count. Only the ranks compared
    // until the need is reached matter.
    const TablesSolveur& t = t_;
    const int p = Partenaire[x];
    if (!Main[p][s]) return 0;
    int total = 1;
    const std::uint16_t autres = Main[Suivant[x]][s] | Main[p][s] | Main[Precedent[x]][s];
    const int hautAutres = t.RangHaut[autres];
    std::uint16_t suite = Main[x][s] & ~Bit(meilleure);
    std::uint8_t rangSuite = static_cast<std::uint8_t>(meilleure);
    while (suite && total < besoin && t.RangHaut[suite] > hautAutres) {
        rangSuite = static_cast<std::uint8_t>(t.RangHaut[suite]);
        suite ^= Bit(rangSuite);
        ++total;
    }
    RangsPertinents rangs { 13, 13, 13, 13, 13 };
    rangs[s] = rangSuite;
    const std::array<int, 5> sansAtouts {};
    for (int c = 1; c <= 4 && total < besoin; ++c) {
        if (c == s) continue;
        const ToursSurs tours = ToursCouleur(x, c, sansAtouts, false);
        if (tours.Tours > 0) rangs[c] = tours.Rang;
        total += tours.Tours;
    }
    if (total >= besoin)
        for (int c = 1; c <= 4; ++c)
            rangs_[c] = std::min(rangs_[c], rangs[c]);
    return total;
}

int Estimateur::PlisAtoutsMaitres(
    std::uint16_t a, std::uint16_t b, std::uint16_t enJeu, int besoin, std::uint8_t& rang) const
{
    // A hand holding several of the side's unbroken run of top trumps wins a trick with each,
    // one a trick, whatever is led. The top two split between the hands make two tricks when
    // one hand holds another trump: both are never forced onto the same trick.
    const TablesSolveur& t = t_;
    const bool uneMainAUnAutreAtout = t.NbCartes[a] >= 2 || t.NbCartes[b] >= 2;
    int dansA = 0;
    int dansB = 0;
    int plis = 0;
    while (enJeu && plis < besoin) {
        const int r = t.RangHaut[enJeu];
        enJeu ^= Bit(r);
        if (a & Bit(r))
            ++dansA;
        else if (b & Bit(r))
            ++dansB;
        else
            break;
        plis = std::max(dansA, dansB);
        if (dansA == 1 && dansB == 1 && uneMainAUnAutreAtout) plis = 2;
        rang = static_cast<std::uint8_t>(r);
    }
    return plis;
}

bool Estimateur::JoueSansAtout(int main, int s) const
{
    if (Main[main][s]) return true;
    for (int c = 1; c <= 4; ++c)
        if (c != atout_ && Main[main][c]) return true;
    return false;
}

int Estimateur::PlisApresLaCoupe(int s, int besoin)
{
    // The ruff takes the trick (the third hand must follow); its lowest trump spent, the hand
    // and its partner keep the rest of their top trumps.
    const TablesSolveur& t = t_;
    const int deuxieme = joueur_;
    const int quatrieme = Partenaire[deuxieme];
    const std::uint16_t enJeu = Restantes[atout_][pli - 1];
    int meilleur = 0;
    std::uint8_t rangMeilleur = 13;
    for (const int coupeur : { deuxieme, quatrieme }) {
        const std::uint16_t atouts = Main[coupeur][atout_];
        const int partenaire = Partenaire[coupeur];
        if (Main[coupeur][s] || !atouts || !JoueSansAtout(partenaire, s)) continue;
        const std::uint16_t coupe = Bit(t.RangBas[atouts]);
        std::uint8_t rang = 13;
        const int plis = 1
            + PlisAtoutsMaitres(
                atouts ^ coupe, Main[partenaire][atout_], enJeu ^ coupe, besoin - 1, rang);
        if (plis > meilleur) {
            meilleur = plis;
            rangMeilleur = rang;
        }
    }
    if (meilleur >= besoin) rangs_[atout_] = std::min(rangs_[atout_], rangMeilleur);
    return meilleur;
}

bool Estimateur::PlisPlusTard(bool& resultat)
{
    const TablesSolveur& t = t_;
    const int w = joueur_;
    if (atout_ != 0 && Restantes[atout_][pli - 1] != 0) {
        // The top trumps of one side held by one hand each win a trick of their own: that hand
        // plays them one a trick, and none can be beaten. The side of the top trump is sure of
        // as many tricks as its hand holding most of the unbroken run from the top.
        std::uint16_t atouts = Restantes[atout_][pli - 1];
        const int haut = t.RangHaut[atouts];
        int detenteur = 1;
        while (!(Main[detenteur][atout_] & Bit(haut)))
            ++detenteur;
        const bool racine = MemeCamp(detenteur, entameur_);
        const int besoin = PlisManquants(racine);
        std::uint8_t rang = 13;
        if (PlisAtoutsMaitres(
                Main[detenteur][atout_], Main[Partenaire[detenteur]][atout_], atouts, besoin, rang)
            >= besoin) {
            resultat = racine;
            rangs_[atout_] = rang;
            return true;
        }
        return DerniersPlisDeLaDefense(resultat);
    }
    // Without trumps, a side wins a trick only in a suit it leads and holds the top card of; the
    // rounds it can lead in the suits it controls are bounded by its longer holding there.
    const int p = Partenaire[w];
    const int restants = PlisRestants - (pli - 1);
    int tours = 0;
    for (int s = 1; s <= 4; ++s) {
        const std::uint16_t enJeu = Restantes[s][pli - 1];
        if (!enJeu) continue;
        const std::uint16_t haut = Bit(t.RangHaut[enJeu]);
        if ((Main[w][s] | Main[p][s]) & haut)
            tours += std::max(t.NbCartes[Main[w][s]], t.NbCartes[Main[p][s]]);
    }
    if (tours >= restants) return DerniersPlisDeLaDefense(resultat);
    const bool adversesRacine = !MemeCamp(w, entameur_);
    if (PlisManquants(adversesRacine) > 1) return false;
    resultat = adversesRacine;
    for (int s = 1; s <= 4; ++s) {
        const std::uint16_t enJeu = Restantes[s][pli - 1];
        rangs_[s] = enJeu ? static_cast<std::uint8_t>(t.RangHaut[enJeu]) : 13;
    }
    return true;
}

bool Estimateur::DerniersPlisDeLaDefense(bool& resultat)
{
    // The side on lead needs every trick left: one sure trick of the other side decides.
    const bool adversesRacine = !MemeCamp(joueur_, entameur_);
    if (PlisManquants(adversesRacine) > 1) return false;
    RangsPertinents rangs { 13, 13, 13, 13, 13 };
    if (!DefenseBatChaqueEntame(rangs) && !AtoutDefenseGarde(rangs)) return false;
    resultat = adversesRacine;
    for (int s = 1; s <= 4; ++s)
        rangs_[s] = std::min(rangs_[s], rangs[s]);
    return true;
}

bool Estimateur::DefenseBatChaqueEntame(RangsPertinents& rangs) const
{
    // Whatever the leader leads, an opponent holds the suit's top card and plays it, and the
    // leader's partner cannot ruff: the opponents take this very trick.
    const TablesSolveur& t = t_;
    const int w = joueur_;
    const int p = Partenaire[w];
    for (int s = 1; s <= 4; ++s) {
        if (!Main[w][s]) continue;
        const int haut = t.RangHaut[Restantes[s][pli - 1]];
        if ((Main[w][s] | Main[p][s]) & Bit(haut)) return false;
        if (atout_ && s != atout_ && !Main[p][s] && Main[p][atout_]) return false;
        rangs[s] = static_cast<std::uint8_t>(haut);
    }
    return true;
}

bool Estimateur::AtoutDefenseGarde(RangsPertinents& rangs) const
{
    // The opponents' best trump, held by hand y, the other side holding the c trumps above it.
    // - When y holds the c + 1 trumps from it down: the c higher ones take at most c tricks,
    //   one card a trick, and one of y's, played on a trick where none of them is, wins it.
    // - When the c higher ones lie in the hand on y's right and y holds more than c trumps:
    //   while the side on lead wins every trick, it leads every one, and y plays after that
    //   hand. He plays his best trump on a trick where that hand has played none of the higher
    //   ones, and wins it; a low one otherwise, which he can do until the higher ones are gone
    //   and his best is the top trump.
    if (!atout_) return false;
    const TablesSolveur& t = t_;
    const std::uint16_t enJeu = Restantes[atout_][pli - 1];
    const int g = Suivant[joueur_];
    const int d = Precedent[joueur_];
    const std::uint16_t defense = Main[g][atout_] | Main[d][atout_];
    if (!defense) return false;
    const int haut = t.RangHaut[defense];
    const int y = (Main[g][atout_] & Bit(haut)) ? g : d;
    const std::uint16_t tenue = Main[y][atout_];
    const std::uint16_t dessus = enJeu & t.RangsDepuis[haut + 1];
    const int c = t.NbCartes[dessus];
    std::uint16_t reste = enJeu & ~dessus;
    for (int suite = 0; reste && (tenue & Bit(t.RangHaut[reste]));) {
        const int r = t.RangHaut[reste];
        reste ^= Bit(r);
        if (++suite > c) {
            rangs[atout_] = static_cast<std::uint8_t>(r);
            return true;
        }
    }
    if ((Main[Precedent[y]][atout_] & dessus) != dessus || t.NbCartes[tenue] <= c) return false;
    rangs[atout_] = static_cast<std::uint8_t>(haut);
    return true;
}

} // namespace

bool CoupureDebutPli(
    const PositionSolveur& position, const EtatPli& etat, bool& resultat, RangsPertinents& rangs)
{
    return Estimateur(position, etat, rangs).CoupureDebutPli(resultat);
}

bool CoupureApresEntame(
    const PositionSolveur& position, const EtatPli& etat, bool& resultat, RangsPertinents& rangs)
{
    return Estimateur(position, etat, rangs).CoupureApresEntame(resultat);
}

} // namespace plio
