/*
 * Writes a competition as PBN results text. A Redacteur walks the deals from index 1 and gives
 * each one a block of tags, then a ScoreTable row for every sheet, then the double-dummy and par
 * tags when the deal has been analysed, and ends the block with a blank line. The ranking table
 * goes with the first deal only. Every line goes through Ligne, so all lines end in CR LF, and
 * every tag value goes through Cite. The competition type is read once and decides whether every
 * table is written for a team match (IMPs, Open and Closed rooms) or for pairs (matchpoints and
 * percentages).
 */
#include "exchange/ExportResultats.h"

#include "model/LectureNombres.h"
#include "model/Textes.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/LigneDonne.h"
#include "solver/ParEtContrats.h"
#include "tournament/Classement.h"
#include "tournament/NomAffiche.h"

#include <cmath>
#include <cstdio>

namespace plio {

namespace {

constexpr std::string_view FinDeLigne = "\r\n";
// Seats and strains in the order of the double-dummy tags: North, South, East, West; no trump,
// spades, hearts, diamonds, clubs.
constexpr std::array<int, 4> SiegesPbn { Nord, Sud, Est, Ouest };
constexpr std::array<int, 5> StrainsPbn { 5, 4, 3, 2, 1 };
// Indexed by the program's seat and strain numbers: seats 1 South, 2 West, 3 North, 4 East;
// strains 1 clubs up to 5 no trump; index 0 is unused.
constexpr std::array<const char*, 5> LettresSieges { "", "S", "W", "N", "E" };
constexpr std::array<const char*, 6> LettresStrains { "", "C", "D", "H", "S", "NT" };

// Fixed-point text with the given number of decimals: Nombre(4.5003, 1) gives "4.5".
std::string Nombre(double x, int decimales)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
    return texte;
}

// A quote or backslash gets a backslash before it, and a CR or LF becomes a space, so a value
// never breaks its line: a"b gives "a\"b".
std::string Cite(std::string_view texte)
{
    std::string cite = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\') cite += '\\';
        cite += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return cite + "\"";
}

// A pair whose second name is empty shows the first name alone.
std::string NomsDeLaPaire(const Tpaires& paire)
{
    const std::string_view premier = NomSansMarque(paire.Joueur1);
    const std::string_view second = NomSansMarque(paire.Joueur2);
    if (second.empty()) return std::string(premier);
    return std::string(premier) + " - " + std::string(second);
}

// The mark of an adjusted line: the usual ones for 60, 50 and 40 %, the percentage otherwise.
std::string MarqueAjustee(double pourcent)
{
    if (pourcent == 60) return "A+";
    if (pourcent == 50) return "A=";
    if (pourcent == 40) return "A-";
    // Any other percentage, such as 55, gives "A55.00".
    return "A" + Nombre(pourcent, 2);
}

// Keeps a reference to the competition, so it must not outlive it; the ranking is computed and
// sorted once, here, for the [TotalScoreTable].
class Redacteur {
public:
    explicit Redacteur(const Competition& competition)
        : c_(competition)
        , match_(competition.Tournoi.TypeCompetition == "MPQ")
        , classement_(CalculeClassement(competition))
    {
        TrieClassement(classement_, competition.Tournoi);
    }

    // The text is moved out, so each Redacteur gives one file.
    std::string Texte()
    {
        Ligne("% PBN 2.1");
        Ligne("% EXPORT");
        for (std::size_t d = 1; d < c_.Donnes.size(); ++d)
            Donne(c_.Donnes[d], d == 1);
        return std::move(texte_);
    }

private:
    void Ligne(std::string_view ligne)
    {
        texte_ += ligne;
        texte_ += FinDeLigne;
    }

    void Tag(std::string_view nom, std::string_view valeur)
    {
        Ligne("[" + std::string(nom) + " " + Cite(valeur) + "]");
    }

    // The player, declarer, contract and result tags are written empty, because each table's
    // result goes in the ScoreTable instead.
    void Donne(const board& donne, bool premiere)
    {
        const Ttournoi& t = c_.Tournoi;
        Tag("Event", t.NomCompetition);
        Tag("Site", t.Lieu);
        Tag("Date", DatePbn(t.DateCompetition));
        Tag("Board", std::to_string(donne.NumeroEtui));
        for (const char* siege : { "West", "North", "East", "South" })
            Tag(siege, "");
        Tag("Dealer", donne.Donneur);
        Tag("Vulnerable", donne.Vulnerabilite);
        Tag("Deal", Jeu(donne));
        Tag("Scoring", match_ ? "IMP" : "MP");
        for (const char* tag : { "Declarer", "Contract", "Result" })
            Tag(tag, "");
        Tag("Competition", match_ ? "Teams" : "Pairs");
        if (premiere) Totaux();
        Feuilles(donne);
        if (DonneAnalysee(donne)) Analyse(donne);
        Ligne("");
    }

    // The deal from its cards, in English letters whatever letters its line was typed with.
    static std::string Jeu(const board& donne)
    {
        if (!donne.DonneValide) return {};
        // The first seat is the letter at position 7 of the typed line. It is North when the line
        // is shorter, or when SiegeDeLettre gives 0 for the letter. The line is then rebuilt from
        // the cards.
        const int premier = SiegeDeLettre(donne.LigneDonne.size() > 7 ? donne.LigneDonne[7] : 'N');
        const std::string ligne
            = LigneDonneDeCouleurs(premier == 0 ? Nord : premier, donne.Couleurs);
        return ligne.substr(7, ligne.size() - 9);
    }

    void Totaux()
    {
        Ligne(std::string("[TotalScoreTable \"Rank\\2R;PairId\\3R;Names\\40L;NrBoards\\2R;")
            + (match_ ? "TotalScoreIMP\\5R" : "TotalPercentage\\6R") + "\"]");
        for (std::size_t i = 1; i < classement_.size(); ++i) {
            const Tclassemt& ligne = classement_[i];
            const int index = IndexDePaire(c_.Tournoi, ligne.NumeroPaire);
            // Ranking lines whose pair number matches no pair are left out.
            if (index == 0) continue;
            // A pair without a total gets "-"; a match writes TotalIMP as a whole number, and
            // pairs write the percentage with two decimals.
            const auto total = ValeurTotale(ligne, c_.Tournoi);
            Ligne(std::to_string(ligne.RangTotal) + " " + std::to_string(ligne.NumeroPaire) + " "
                + Cite(NomsDeLaPaire(c_.Tournoi.Paires[static_cast<std::size_t>(index)])) + " "
                + std::to_string(ligne.NbDonnes) + " "
                + (!total        ? "-"
                        : match_ ? std::to_string(ligne.TotalIMP)
                                 : Nombre(*total, 2)));
        }
    }

    void Feuilles(const board& donne)
    {
        Ligne(std::string("[ScoreTable \"") + (match_ ? "Room\\6L;" : "")
            + "PairId_NS\\3R;PairId_EW\\3R;Contract\\5L;Declarer\\1R;Result\\2R;Lead\\3L;"
              "Score_NS\\6R;Score_EW\\6R;"
            + (match_ ? "IMP_NS\\3R;IMP_EW\\3R"
                      : "MP_NS\\5R;MP_EW\\5R;Percentage_NS\\6R;Percentage_EW\\6R")
            + "\"]");
        // Counts every sheet except adjusted ones ("A"). This must happen before any row is
        // written, because each row's matchpoint top depends on it.
        int notees = 0;
        for (int i = 1; i <= donne.NombreFeuilles; ++i)
            notees += donne.Feuilles[static_cast<std::size_t>(i)].Contrat != "A";
        for (int i = 1; i <= donne.NombreFeuilles; ++i)
            Ligne(LigneFeuille(donne, i, notees));
    }

    std::string LigneFeuille(const board& donne, int i, int notees) const
    {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        std::string ligne = match_ ? (i == 1 ? "Open " : "Closed ") : "";
        ligne += std::to_string(f.PaireNS) + " " + std::to_string(f.PaireEO) + " ";
        const auto pourcentNS = LitReel(f.PourcentNS).value_or(0);
        const auto pourcentEO = LitReel(f.PourcentEO).value_or(0);
        // Passed out: contract Pass with no declarer, result or lead; NS scores "0" and EW "-".
        if (f.Contrat == "PA") {
            ligne += "Pass - - - \"0\" -";
        } else if (f.Contrat == "A") {
            ligne += "- - - - " + Cite(MarqueAjustee(pourcentNS)) + " "
                + Cite(MarqueAjustee(pourcentEO));
        } else {
            // Tricks = 6 + level + offset, with "=" counting as 0: 4S with -1 gives 6 + 4 - 1 = 9.
            const int niveau = f.Contrat[0] - '0';
            const int ecart = f.Resultat == "=" ? 0 : LitEntier(f.Resultat).value_or(0);
            // The two characters are swapped, because PBN writes rank then suit: "SQ" becomes
            // "QS".
            const std::string entame = f.Entame.size() == 2
                ? std::string { f.Entame[1], f.Entame[0] }
                : std::string("-");
            // A zero score is shown as "-" when the other side scored; when both are zero, NS
            // shows "0" and EW "-".
            ligne += f.Contrat + " " + f.Declarant + " " + std::to_string(6 + niveau + ecart) + " "
                + entame + " "
                + (f.ScoreNS != 0 || f.ScoreEO == 0 ? Cite(std::to_string(f.ScoreNS)) : "-") + " "
                + (f.ScoreEO != 0 ? Cite(std::to_string(f.ScoreEO)) : "-");
        }
        if (match_) {
            // Sheet 1 takes the board's IMP result for NS, other sheets take its opposite, and EW
            // always gets the negative of NS.
            const int imp = i == 1 ? donne.ResultatIMP : -donne.ResultatIMP;
            return ligne + " " + std::to_string(imp) + " " + std::to_string(-imp);
        }
        // Matchpoints: one a table compared with, a half for an equal score.
        const auto points = [&](double pourcent) {
            // The top is scored tables minus one. With 8 tables, 64.29 % gives 0.6429 × 7 =
            // 4.5003, written as "4.5" after rounding to the half point; adjusted rows keep two
            // unrounded decimals.
            const double mp = pourcent * std::max(notees - 1, 0) / 100;
            return f.Contrat == "A" ? Nombre(mp, 2) : Nombre(std::round(2 * mp) / 2, 1);
        };
        return ligne + " " + points(pourcentNS) + " " + points(pourcentEO) + " "
            + Nombre(pourcentNS, 2) + " " + Nombre(pourcentEO, 2);
    }

    void Analyse(const board& donne)
    {
        std::string plis;
        // Gives 20 hex digits: North, South, East, West, each with NT, S, H, D, C; each count is
        // masked to its low 4 bits.
        for (const int siege : SiegesPbn)
            for (const int strain : StrainsPbn) {
                static constexpr std::string_view Hexa = "0123456789abcdef";
                plis += Hexa[donne.Plis[static_cast<std::size_t>(siege)]
                                       [static_cast<std::size_t>(strain)]
                    & 0xF];
            }
        Tag("DoubleDummyTricks", plis);
        Ligne("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]");
        for (const int siege : SiegesPbn)
            for (const int strain : StrainsPbn)
                Ligne(std::string(LettresSieges[static_cast<std::size_t>(siege)]) + " "
                    + LettresStrains[static_cast<std::size_t>(strain)] + " "
                    + std::to_string(donne.Plis[static_cast<std::size_t>(siege)]
                                               [static_cast<std::size_t>(strain)]));
        Par(donne);
    }

    // The par contract and its score for North-South; a contract that fails is doubled.
    void Par(const board& donne)
    {
        // The strain is code % 5, with 0 meaning no trump (5), and the level is (code - 1) / 5 +
        // 1. Code 17 gives 4 diamonds and code 35 gives 7 NT.
        const int code = donne.ContratPar;
        // A par both sides reach is given for North-South.
        const int camp = donne.CampPar >= 10 ? donne.CampPar % 10 : donne.CampPar;
        if (code < 1 || code > 35 || camp < 1 || camp > 6) return;
        static constexpr std::array<int, 7> SiegeDuCamp { 0, Sud, Ouest, Nord, Est, Sud, Ouest };
        const int siege = SiegeDuCamp[static_cast<std::size_t>(camp)];
        const int strain = code % 5 == 0 ? 5 : code % 5;
        const int niveau = (code - 1) / 5 + 1;
        const int score = donne.ScoreContrat[static_cast<std::size_t>(
            siege)][static_cast<std::size_t>(strain)][static_cast<std::size_t>(niveau)];
        Tag("ParContract",
            CampParEnLettres(camp) + " "
                + NomsContratsFichier(score < 0 ? 1 : 0)[static_cast<std::size_t>(code)]);
        // The score belongs to the par seat's side; it is negated for even seat numbers (West,
        // East) so that it reads for North-South.
        Tag("OptimumScore", "NS " + std::to_string(siege % 2 == 1 ? score : -score));
    }

    const Competition& c_;
    const bool match_;
    std::vector<Tclassemt> classement_;
    std::string texte_;
};

} // namespace

std::string TexteResultatsPbn(const Competition& competition, std::string_view langue)
{
    // The copy is converted from the language's notation to English, so the caller's competition
    // keeps its own sheet texts.
    Competition anglais = competition;
    ConvertitNotation(anglais, "anglais", langue);
    return Redacteur(anglais).Texte();
}

std::string DatePbn(std::string_view date)
{
    int a = 0, b = 0, c = 0;
    char s1 = 0, s2 = 0;
    const std::string texte(date);
    // Both separators must be the same one of / - . ; "12/03-2026" gives "?".
    if (std::sscanf(texte.c_str(), "%d%c%d%c%d", &a, &s1, &b, &s2, &c) != 5 || s1 != s2
        || std::string_view("/-.").find(s1) == std::string_view::npos)
        return "?";
    // A first number above 999 means the date is in year-month-day order, otherwise
    // day-month-year: "12/03/2026" gives 2026.03.12.
    const bool anneeDAbord = a > 999;
    const int annee = anneeDAbord ? a : c;
    const int mois = b;
    const int jour = anneeDAbord ? c : a;
    if (annee < 1000 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > 31) return "?";
    char pbn[16];
    std::snprintf(pbn, sizeof pbn, "%04d.%02d.%02d", annee, mois, jour);
    return pbn;
}

} // namespace plio
