/*
 * Scores duplicate results from the score tables: a table's typed result, the analysis's contract
 * scores, team-match IMPs and matchpoint percentages. Every lookup uses a column 1..6 and a strain
 * class: 1 minor, 2 major, 3 no trump. The column is one to three for undoubled, doubled and
 * redoubled, plus three when the declaring side is vulnerable. Deals keep their sheets in Feuilles
 * from index 1, and no loop here reads index 0. CalculePourcentages scores the ordinary lines
 * first and only then asks the director for the adjusted ones.
 */
#include "model/Score.h"

#include "model/LectureNombres.h"
#include "model/Notation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace plio {

namespace {

// Strain class of a strain letter: 1 minor, 2 major, 3 no trump; 0 for any other letter.
int ClasseDeLettre(char lettre, std::string_view langue)
{
    const std::string_view lettres = langue == "anglais" ? "CDHSN" : "TKCPS";
    const auto position = lettres.find(lettre);
    if (position == std::string_view::npos) return 0;
    // Letters come in pairs by class, so position / 2 + 1 maps C and D to 1, H and S to 2, and N
    // (French S) to 3.
    return static_cast<int>(position) / 2 + 1;
}

int ClasseDeStrain(int strain)
{
    return strain == 5 ? 3 : (strain + 1) / 2;
}

// Signed number of tricks over (+) or under (-) the contract: "=", "+2", "2", "-3".
std::optional<int> EcartDuResultat(std::string_view resultat)
{
    if (resultat == "=") return 0;
    return LitEntier(resultat);
}

bool CampVulnerable(std::string_view vulnerabilite, int camp)
{
    // The flag is read at Sud's index for North-South and at Ouest's index for East-West.
    return DrapeauxVulnerabilite(vulnerabilite)[camp == 0 ? Sud : Ouest] == 1;
}

// The director's percentage for one side of an adjusted line: asked again until it is a
// whole number from 0 to 100. The stored mark is proposed, and stays when the box is cancelled;
// a line that has none gets 0 then.
std::string DemandePourcentageAjuste(
    Dialogues& dialogues, std::string_view camp, const std::string& actuel, std::string_view langue)
{
    const bool francais = langue == "french";
    const std::string titre = francais ? "Marque ajustée" : "Adjusted mark";
    const std::string invite = std::string(
        francais ? "Entrez le pourcentage ajusté de " : "Enter the adjusted percentage of ")
                                   .append(camp);
    const bool marque = LitReel(actuel).has_value();
    for (;;) {
        const std::optional<std::string> reponse
            = dialogues.Saisie(titre, invite, marque ? ArrondiPourcent(actuel) : "0");
        // Cancelling keeps a stored mark that reads as a number, and a line without one gets a
        // formatted zero.
        if (!reponse) return marque ? actuel : FormatPourcentEntier("0");
        const auto valeur = LitEntier(*reponse);
        // Answers that are not whole numbers from 0 to 100 fall through and the box is shown
        // again, so only a cancel or a valid value ends the loop.
        if (valeur && *valeur >= 0 && *valeur <= 100) return FormatPourcentEntier(*reponse);
    }
}

} // namespace

ScoreEtCamp ScoreFeuille(std::string_view contrat, std::string_view declarant,
    std::string_view resultat, const board& donne, std::string_view langue)
{
    // Lines are validated before they are scored; anything else scores nothing rather than
    // reading outside the tables.
    if (contrat.size() < 2 || contrat[0] < '1' || contrat[0] > '7') return {};
    const int niveau = contrat[0] - '0';
    const int classe = ClasseDeLettre(contrat[1], langue);
    const auto ecart = EcartDuResultat(resultat);
    if (classe == 0 || !ecart || *ecart < -13 || *ecart > 13) return {};

    // Only N and S count as North-South, and any other seat text is taken as East-West.
    const int campDeclarant = declarant == "N" || declarant == "S" ? 0 : 1;
    const int colonne = DoublementContrat(contrat) + 1
        + (CampVulnerable(donne.Vulnerabilite, campDeclarant) ? 3 : 0);
    const TablesDeScore& tables = TablesScore();
    // Down tricks score for the defenders: 4H doubled and vulnerable, two down, reads column 2 + 3
    // = 5 and gives 500 to side 1 - campDeclarant.
    if (*ecart < 0) return { tables.ScoreChute[-*ecart][colonne], 1 - campDeclarant };
    // Example: 4S undoubled and not vulnerable with one overtrick is 420 for the contract plus 1 x
    // 30, so 450 goes to the declaring side.
    return { tables.ScoreSurlevee[classe][colonne] * *ecart
            + tables.ScoreDemande[niveau][classe][colonne],
        campDeclarant };
}

int ScoreContratAnalyse(int surOuSous, int strain, int decalageVulnerable, int niveau)
{
    if (strain < 1 || strain > 5 || niveau < 1 || niveau > 7 || surOuSous < -13
        || (decalageVulnerable != 0 && decalageVulnerable != 3))
        return 0;
    const int classe = ClasseDeStrain(strain);
    const int colonne = decalageVulnerable + 1;
    const TablesDeScore& tables = TablesScore();
    // Adding 1 to the column moves it to the doubled column of the same vulnerability, so two down
    // not vulnerable reads column 2 and returns -300.
    if (surOuSous < 0) return -tables.ScoreChute[-surOuSous][colonne + 1];
    return tables.ScoreDemande[niveau][classe][colonne]
        + surOuSous * tables.ScoreSurlevee[classe][colonne];
}

void CalculeScoresContrats(board& donne, int declarant, int strain)
{
    if (declarant < 1 || declarant > 4 || strain < 1 || strain > 5) return;
    // Odd seats, which are South and North in this program's seat letters, form North-South.
    const int camp = declarant % 2 == 1 ? 0 : 1;
    const int decalage = CampVulnerable(donne.Vulnerabilite, camp) ? 3 : 0;
    const int plis = donne.Plis[declarant][strain];
    for (int niveau = 1; niveau <= 7; ++niveau) {
        // The gap is tricks taken minus (six plus the level), so 10 tricks give +1 at level 3 and
        // -1 at level 5.
        const int score = ScoreContratAnalyse(plis - niveau - 6, strain, decalage, niveau);
        donne.ScoreContrat[declarant][strain][niveau] = score;
        donne.ScoreContratParPalier[declarant][niveau][strain] = score;
    }
}

int ConvertitIMP(int ecart)
{
    // Lower bound of each IMP step of the WBF scale, in tens of points.
    static constexpr std::array<int, 24> Paliers { 2, 5, 9, 13, 17, 22, 27, 32, 37, 43, 50, 60, 75,
        90, 110, 130, 150, 175, 200, 225, 250, 300, 350, 400 };
    const int dizaines = std::abs(ecart) / 10;
    // upper_bound counts the steps at or below the whole tens: 19 points is 1 ten and scores 0
    // IMPs, 420 is 42 tens and clears 9 steps, and 4000 or more clears all 24.
    const int imp = static_cast<int>(
        std::upper_bound(Paliers.begin(), Paliers.end(), dizaines) - Paliers.begin());
    return ecart < 0 ? -imp : imp;
}

void ResultatMatch(board& donne)
{
    if (donne.Feuilles.size() < 3) {
        donne.ResultatIMP = 0;
        return;
    }
    const ResultsSheet& salle1 = donne.Feuilles[1];
    const ResultsSheet& salle2 = donne.Feuilles[2];
    // North-South at table 1 and East-West at table 2 are one team's scores, and the other team's
    // two scores are subtracted from them.
    donne.ResultatIMP
        = ConvertitIMP((salle1.ScoreNS + salle2.ScoreEO) - (salle1.ScoreEO + salle2.ScoreNS));
}

void PourcentagesDesLignesNotees(board& donne, int n)
{
    n = std::min(n, static_cast<int>(donne.Feuilles.size()) - 1);
    if (n < 1) return;

    // Lines are compared on their North-South value; an adjusted line is compared with nothing.
    std::vector<int> valeurs(static_cast<std::size_t>(n) + 1, 0);
    std::vector<bool> ajustee(static_cast<std::size_t>(n) + 1, false);
    int notees = 0;
    for (int i = 1; i <= n; ++i) {
        const ResultsSheet& feuille = donne.Feuilles[i];
        if (feuille.Contrat == "A") {
            ajustee[i] = true;
        } else {
            // A line's North-South value is its NS score, or minus its EW score when NS scored
            // nothing.
            valeurs[i] = feuille.ScoreNS >= 1 ? feuille.ScoreNS : -feuille.ScoreEO;
            ++notees;
        }
    }

    // With no scored line at all, neither branch runs and the stored percentages stay unchanged.
    if (n == 1 || notees == 1) {
        // Nobody to compare with: an average, which the director can still adjust.
        for (int i = 1; i <= n; ++i) {
            if (ajustee[i]) continue;
            donne.Feuilles[i].PourcentNS = "50,00";
            donne.Feuilles[i].PourcentEO = "50,00";
        }
    } else if (notees > 1) {
        const double comparaisons = notees - 1;
        for (int i = 1; i <= n; ++i) {
            if (ajustee[i]) continue;
            double points = 0;
            for (int j = 1; j <= n; ++j) {
                if (j == i || ajustee[j]) continue;
                if (valeurs[j] < valeurs[i])
                    points += 1;
                else if (valeurs[j] == valeurs[i])
                    points += 0.5;
            }
            donne.Feuilles[i].PourcentNS = FormatFraction(points / comparaisons);
            donne.Feuilles[i].PourcentEO = FormatFraction((notees - points - 1) / comparaisons);
        }
    }
}

void CalculePourcentages(board& donne, int n, Dialogues& dialogues, std::string_view langue)
{
    n = std::min(n, static_cast<int>(donne.Feuilles.size()) - 1);
    PourcentagesDesLignesNotees(donne, n);
    for (int i = 1; i <= n; ++i) {
        ResultsSheet& feuille = donne.Feuilles[i];
        if (feuille.Contrat != "A") continue;
        feuille.PourcentNS = DemandePourcentageAjuste(dialogues, "NS", feuille.PourcentNS, langue);
        feuille.PourcentEO = DemandePourcentageAjuste(dialogues, "EO", feuille.PourcentEO, langue);
    }
}

} // namespace plio
