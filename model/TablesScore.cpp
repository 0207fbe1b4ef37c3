// The duplicate score tables, derived from the scoring rules of the Laws rather than typed in.
#include "model/Score.h"

namespace plio {

namespace {

// Class numbers start at 1 so they can index the tables directly, leaving index 0 unused.
enum ClasseStrain { Mineure = 1, Majeure = 2, SansAtout = 3 };

int Doublement(int colonne)
{
    // Columns 1, 2, 3 and 4, 5, 6 both map to 0, 1, 2: undoubled, doubled, redoubled.
    return (colonne - 1) % 3;
}
bool Vulnerable(int colonne)
{
    return colonne > 3;
}

int ValeurLevees(int niveau, int classe, int doublement)
{
    int valeur = 0;
    switch (classe) {
    case Mineure:
        valeur = 20 * niveau;
        break;
    case Majeure:
        valeur = 30 * niveau;
        break;
    default:
        // No trump counts 40 for the first trick and 30 for each one after, so 3NT is worth 100.
        valeur = 40 + 30 * (niveau - 1);
        break;
    }
    return valeur << doublement; // x2 doubled, x4 redoubled
}

int ScoreContratRempli(int niveau, int classe, int colonne)
{
    const int doublement = Doublement(colonne);
    const bool vulnerable = Vulnerable(colonne);
    const int levees = ValeurLevees(niveau, classe, doublement);
    int score = levees;
    // A trick value of 100 or more is a game. Example: 2S doubled and not vulnerable is 60 << 1 =
    // 120, plus 300, plus 50 for the double, making 470.
    if (levees >= 100)
        score += vulnerable ? 500 : 300;
    else
        score += 50;
    if (niveau == 6) score += vulnerable ? 750 : 500;
    if (niveau == 7) score += vulnerable ? 1500 : 1000;
    score += 50 * doublement;
    return score;
}

int ValeurSurlevee(int classe, int colonne)
{
    const int doublement = Doublement(colonne);
    if (doublement == 0) return classe == Mineure ? 20 : 30;
    // Doubled overtricks do not depend on the strain: 100 or 200 each, times 2 when redoubled.
    return (Vulnerable(colonne) ? 200 : 100) * doublement;
}

int Penalite(int chute, int colonne)
{
    const int doublement = Doublement(colonne);
    if (doublement == 0) return (Vulnerable(colonne) ? 100 : 50) * chute;
    int contre = 0;
    if (Vulnerable(colonne))
        contre = 200 + 300 * (chute - 1);
    else
        contre = chute <= 3 ? 200 * chute - 100 : 500 + 300 * (chute - 3);
    return contre * doublement;
}

} // namespace

const TablesDeScore& TablesScore()
{
    static const TablesDeScore tables = [] {
        TablesDeScore t;
        // Index 0 of every dimension is left at zero.
        for (int colonne = 1; colonne <= 6; ++colonne) {
            for (int classe = Mineure; classe <= SansAtout; ++classe) {
                for (int niveau = 1; niveau <= 7; ++niveau)
                    t.ScoreDemande[niveau][classe][colonne]
                        = static_cast<std::uint16_t>(ScoreContratRempli(niveau, classe, colonne));
                t.ScoreSurlevee[classe][colonne]
                    = static_cast<std::uint16_t>(ValeurSurlevee(classe, colonne));
            }
            for (int chute = 1; chute <= 13; ++chute)
                t.ScoreChute[chute][colonne] = static_cast<std::uint16_t>(Penalite(chute, colonne));
        }
        return t;
    }();
    return tables;
}

} // namespace plio
