/*
 * Builds the display texts of a played contract from a declarer seat (1 South, 2 West, 3 North, 4
 * East, odd seats forming North-South), a contract code and a language. French is chosen only by
 * the exact word "french"; any other word gives English. AfficheResultat combines the others: it
 * compares the tricks made with the level, then scores the contract twice through ScoreFeuille,
 * undoubled and doubled, with the vulnerability read by DeclarantVulnerable.
 */
#include "dealanalysis/ResultatJeu.h"

#include "model/Legendes.h"
#include "model/Score.h"
#include "model/Textes.h"

#include <cstdlib>

namespace plio {

std::string VulnerabiliteJeu(std::string_view mot)
{
    // "Tous" and "EO" are returned before the flags are read. Any other word is settled by the
    // North and East flags, and both set gives "Tous".
    if (mot == "Tous") return "Tous";
    if (mot == "EO") return "EO";
    const auto vulnerable = DrapeauxVulnerabilite(mot);
    if (vulnerable[Nord] && vulnerable[Est]) return "Tous";
    if (vulnerable[Nord]) return "NS";
    if (vulnerable[Est]) return "EO";
    return "Personne";
}

bool DeclarantVulnerable(std::string_view vulnerabiliteJeu, int declarant)
{
    if (vulnerabiliteJeu == "Tous") return true;
    // "Personne" and any unknown word give false for both sides.
    return declarant % 2 == 1 ? vulnerabiliteJeu == "NS" : vulnerabiliteJeu == "EO";
}

std::string TexteCamp(int declarant, std::string_view langue)
{
    const bool francais = langue == "french";
    if (declarant % 2 == 1) return francais ? "Nord-Sud" : "North-South";
    return francais ? "Est-Ouest" : "East-West";
}

std::string TexteLevees(int declarant, int plis, std::string_view langue)
{
    const bool francais = langue == "french";
    // The singular is used only for 0 or 1 trick: "Nord-Sud feront 1 levée".
    const std::string levees
        = francais ? (plis < 2 ? " levée" : " levées") : (plis < 2 ? " trick" : " tricks");
    return TexteCamp(declarant, langue) + (francais ? " feront " : " will make ")
        + std::to_string(plis) + levees;
}

std::string NomSiege(int siege, std::string_view langue)
{
    // A seat outside 1..4 gives an empty name instead of reading past the table.
    return siege >= 1 && siege <= 4
        ? LegendesCommunes::NomsSieges[static_cast<std::size_t>(siege)].Texte(langue)
        : std::string {};
}

std::string TexteContratValide(int codeContrat, int declarant, std::string_view langue)
{
    // Codes run five per level, clubs to no trump. Code 19 gives level 18/5+1 = 4 and strain
    // 18%5+1 = 4, "4P". Code 20 gives level 4 and strain 5, no trump.
    const int niveau = (codeContrat - 1) / 5 + 1;
    const int strain = (codeContrat - 1) % 5 + 1;
    // The suit letters are the French ones in both languages; no trump follows the language.
    static constexpr const char* Couleurs[] = { "", "T", "K", "C", "P" };
    const std::string lettres
        = strain == 5 ? LegendesCommunes::SansAtout.Texte(langue) : Couleurs[strain];
    return Message(47, langue) + " : " + std::to_string(niveau) + lettres
        + (langue == "french" ? " par " : " by ") + NomSiege(declarant, langue);
}

std::vector<std::string> AfficheResultat(int plisDeclarant, int codeContrat, int declarant,
    std::string_view vulnerabiliteJeu, std::string_view langue)
{
    const bool francais = langue == "french";
    const int niveau = (codeContrat - 1) / 5 + 1;
    // Tricks over six plus the level: 9 tricks in a 4-level contract give 9 - 10 = -1, one down.
    const int ecart = plisDeclarant - (niveau + 6);
    std::string premiere = std::to_string(plisDeclarant);
    if (francais)
        premiere += plisDeclarant < 2 ? " Levée réalisée " : " Levées réalisées ";
    else
        premiere += plisDeclarant < 2 ? " Trick made " : " Tricks made ";
    if (ecart > 0)
        premiere += std::to_string(ecart) + (francais ? " de mieux" : " over");
    else if (ecart < 0)
        premiere += std::to_string(-ecart) + (francais ? " de chute" : " down");
    else
        premiere += francais ? " Juste fait" : " Just made";

    // Scored as a table's result would be, in the files' English notation.
    const bool vulnerable = DeclarantVulnerable(vulnerabiliteJeu, declarant);
    board donne;
    donne.Vulnerabilite = vulnerable ? "Both" : "None";
    const std::string declarantLettre(1, "?SWNE"[declarant]);
    // The result as the scorer reads it: "=" when made exactly, "+2" over, "-1" down. For a
    // negative gap the minus sign comes from to_string.
    const std::string resultat = ecart == 0 ? "=" : (ecart > 0 ? "+" : "") + std::to_string(ecart);
    const bool ns = declarant % 2 == 1;
    const std::string nv = vulnerable ? "V" : "NV";
    const std::string contres = francais ? " Contrés" : " Doubled";
    std::vector<std::string> lignes { premiere };
    for (int doublement = 0; doublement <= 1; ++doublement) {
        // doublement 0 then 1 picks the undoubled and then the doubled contract name for the same
        // code.
        const std::string contrat = NomsContratsFichier(doublement)[codeContrat];
        const int points = ScoreFeuille(contrat, declarantLettre, resultat, donne, "anglais").score;
        std::string ligne = std::to_string(points) + (francais ? " points pour " : " points for ");
        const std::string suffixe = nv + (doublement ? contres : "");
        if (ecart >= 0) {
            ligne += TexteCamp(declarant, langue) + " " + suffixe;
        } else {
            const std::string declarants = ns ? "N-S" : (francais ? "E-O" : "E-W");
            ligne
                += TexteCamp(Suivant[declarant], langue) + " (" + declarants + " " + suffixe + ")";
        }
        lignes.push_back(ligne);
    }
    return lignes;
}

} // namespace plio
