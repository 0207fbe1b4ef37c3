#include "solver/OrdreCoups.h"

#include "model/VariablesGlobales.h"

#include <algorithm>

namespace plio {

void OrdonneCoups(ListeCoups& coups, int nombre)
{
    for (int i = 1; i < nombre; ++i) {
        const CoupCandidat c = coups[i];
        int j = i;
        while (j > 0 && coups[j - 1].Poids < c.Poids) {
            coups[j] = coups[j - 1];
            --j;
        }
        coups[j] = c;
    }
}

void PondereCoups(const PositionSolveur& position, const MemoiresCoups& memoires, int ply,
    int joueur, ListeCoups& coups, int nombre)
{
    const TablesSolveur& t = Tables();
    const auto& Main = position.Main;
    const auto& Restantes = position.Restantes;
    const int atout = position.Atout;
    const int place = ply & 3;
    const int pli = (ply >> 2) + 1;
    const int partenaire = Partenaire[joueur];
    const int gauche = Suivant[joueur];
    const int droite = Precedent[joueur];
    const int base = 4 * (pli - 1);
    const int entame = place ? position.CouleurEntame[pli] : 0;
    int valeurGagnante = 0;
    int mainGagnante = 0;
    for (int i = base + 1; i <= base + place; ++i)
        if (position.ValeurCarte[i] > valeurGagnante) {
            valeurGagnante = position.ValeurCarte[i];
            mainGagnante = position.MainJouee[i];
        }
    const int memoCouleur = memoires.MeilleurCoupCouleur[ply + 1];
    const int memoRang = memoires.MeilleurCoupRang[ply + 1];
    auto valeur = [&](int s, int r) { return s == atout ? r + 32 : s == entame ? r + 16 : r; };
    // Whether the hand still to play after this one (fourth hand, or third for the second) can
    // beat a card of the given value.
    auto peutBattre = [&](int main, int v) {
        if (Main[main][entame]) {
            if (v >= 32 && entame != atout) return false;
            return valeur(entame, t.RangHaut[Main[main][entame]]) > v;
        }
        if (atout && Main[main][atout]) return valeur(atout, t.RangHaut[Main[main][atout]]) > v;
        return false;
    };
    for (int i = 0; i < nombre; ++i) {
        CoupCandidat& c = coups[i];
        const int s = c.Couleur;
        const int r = c.Rang;
        int poids = 0;
        if (place == 0) {
            const std::uint16_t enJeu = Restantes[s][pli - 1];
            const int haut = t.RangHaut[enJeu];
            const bool nousHaut = ((Main[joueur][s] | Main[partenaire][s]) & Bit(haut)) != 0;
            const int longueurAdverse
                = std::max(t.NbCartes[Main[gauche][s]], t.NbCartes[Main[droite][s]]);
            if (r == haut)
                poids += atout == 0 ? 40 : 25;
            else if (nousHaut)
                poids += 20 - r;
            else
                poids += 2 * (c.Rang - c.RangBas) - r;
            if (atout == 0) {
                poids += 3
                    * (t.NbCartes[Main[joueur][s]] + t.NbCartes[Main[partenaire][s]]
                        - longueurAdverse);
            } else if (s != atout) {
                const bool coupeAdverse = (!Main[gauche][s] && Main[gauche][atout])
                    || (!Main[droite][s] && Main[droite][atout]);
                if (coupeAdverse) poids -= 30;
                if (!Main[partenaire][s] && Main[partenaire][atout] && !coupeAdverse) poids += 25;
            } else {
                // Drawing trumps pays when the side holds the top one and the longer holding.
                const int nosAtouts = std::max(
                    t.NbCartes[Main[joueur][atout]], t.NbCartes[Main[partenaire][atout]]);
                if (Main[gauche][atout] | Main[droite][atout])
                    poids += nousHaut && nosAtouts >= longueurAdverse ? 10 : -15;
                else
                    poids -= 20;
            }
        } else {
            const int v = valeur(s, r);
            const bool bat = v > valeurGagnante;
            const bool partenaireGagne = mainGagnante == partenaire;
            if (place == 3) {
                if (partenaireGagne)
                    poids = -r;
                else
                    poids = bat ? 60 - r : -r;
            } else {
                const int suivant = gauche;
                if (place == 2 && partenaireGagne && !peutBattre(suivant, valeurGagnante))
                    poids = -r;
                else if (bat)
                    poids = peutBattre(suivant, v) ? (place == 1 ? 5 - r : 25 + r) : 60 - r;
                else
                    poids = -r;
            }
            if (s != entame && s != atout) {
                // A discard: keep winners and short suits.
                poids = -r + 2 * t.NbCartes[Main[joueur][s]];
                if (r == t.RangHaut[Restantes[s][pli - 1]]) poids -= 30;
            }
        }
        // The lead that last succeeded here (or that reached a stored bound) comes first; on the
        // following cards it only breaks ties: a larger bonus there was found to hurt.
        if (s == memoCouleur && memoRang >= c.RangBas && memoRang <= r)
            poids += place == 0 ? 200 : 1;
        c.Poids = static_cast<std::int16_t>(poids);
    }
}

} // namespace plio
