#include "dealanalysis/JeuJuge.h"

#include <optional>
#include <stdexcept>

namespace plio {

namespace {

// The tricks still to come, the one in progress included.
int PlisAVenir(const EtatJeu& etat)
{
    return 13 - etat.NbCartesJouees / 4;
}

// The target searches of one deal's positions, which share the deal's solver memories.
class JugePositions {
public:
    JugePositions(const EtatJeu& etat, SolveurDoubleMort& solveur)
        : etat_(etat)
        , solveur_(solveur)
    {
    }

    // The declaring side's tricks with best play from the position reached, from a full solve.
    int Total()
    {
        ParametresSolveur p = Position();
        TfutursPlis resultat;
        p.Mode = 1;
        p.Resultat = &resultat;
        solveur_.ResoutPosition(p);
        if (resultat.Score[1] < 0) throw std::logic_error("the play reached no solver position");
        return Gagnes()
            + (MemeCamp(p.Entameur, etat_.Declarant) ? resultat.Score[1]
                                                     : Restants() - resultat.Score[1]);
    }

    // Whether the declaring side can make at least `total` tricks in all from the position
    // reached.
    bool Atteint(int total)
    {
        const int besoin = total - Gagnes();
        if (besoin <= 0) return true;
        if (besoin > Restants()) return false;
        const ParametresSolveur p = Position();
        // The solver answers for the side on lead of the current trick.
        const bool declarantEntame = MemeCamp(p.Entameur, etat_.Declarant);
        const auto reponse
            = solveur_.AtteintCible(p, declarantEntame ? besoin : Restants() - besoin + 1);
        if (!reponse) throw std::logic_error("the play reached no solver position");
        return *reponse == declarantEntame;
    }

private:
    ParametresSolveur Position()
    {
        ParametresSolveur p = PreparePositionJeu(etat_);
        MemoiresDeLaDonneSuivie(p, premiere_);
        premiere_ = false;
        return p;
    }
    int Gagnes() const { return PlisGagnes(etat_, etat_.Declarant); }
    int Restants() const { return PlisAVenir(etat_); }

    const EtatJeu& etat_;
    SolveurDoubleMort& solveur_;
    bool premiere_ = true;
};

// A card can only lower its own side's total, and most cards keep it: the first search, at the
// total before the card, usually settles it.
int TotalApresCarte(JugePositions& positions, bool carteDuDeclarant, int avant)
{
    int total = avant;
    if (carteDuDeclarant)
        while (!positions.Atteint(total))
            --total;
    else
        while (positions.Atteint(total + 1))
            ++total;
    return total;
}

} // namespace

JeuJuge JugeJeu(const MainsDonne& mains, int declarant, int atout,
    const std::vector<std::pair<int, int>>& cartes, SolveurDoubleMort& solveur)
{
    EtatJeu etat = NouveauJeu(mains, declarant, atout);
    JugePositions positions(etat, solveur);
    JeuJuge jeu;
    // The opening lead's position is the costliest of the play, every lead having to be searched:
    // the position after the lead is solved first, so that the one search left for the opening
    // finds the played lead's line in the patterns.
    std::optional<int> apresEntame;
    const int entameur = MainAJouer(etat);
    if (!cartes.empty()
        && VerifieCarte(etat, entameur, cartes[0].first, cartes[0].second) == RefusCarte::Aucun) {
        PoseCarte(etat, { entameur, cartes[0].first, cartes[0].second, 0 });
        apresEntame = positions.Total();
        RetireDerniereCarte(etat);
        // A defender's lead can only raise the declaring side's total.
        jeu.Depart = *apresEntame;
        while (!positions.Atteint(jeu.Depart))
            --jeu.Depart;
    } else {
        jeu.Depart = positions.Total();
    }
    int total = jeu.Depart;
    for (const auto& [couleur, rang] : cartes) {
        const int siege = MainAJouer(etat);
        const RefusCarte refus = VerifieCarte(etat, siege, couleur, rang);
        if (refus != RefusCarte::Aucun) {
            jeu.CarteRefusee = etat.NbCartesJouees + 1;
            jeu.Refus = refus;
            break;
        }
        const int gagnesAvant = PlisGagnes(etat, declarant);
        const int restantsAvant = PlisAVenir(etat);
        CarteJouee carte { siege, couleur, rang, 0 };
        PoseCarte(etat, carte);
        const int avant = total;
        total = etat.NbCartesJouees == 1
            ? *apresEntame
            : TotalApresCarte(positions, MemeCamp(siege, declarant), avant);
        const int camp = total - gagnesAvant;
        carte.Valeur = MemeCamp(siege, declarant) ? camp : restantsAvant - camp;
        jeu.Cartes.push_back({ carte, total, avant > total ? avant - total : total - avant });
    }
    return jeu;
}

} // namespace plio
