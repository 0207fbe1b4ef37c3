// The rows of a [ScoreTable]: one a table, the columns named by the table's header in any
// order, any of them missing.
#include "exchange/Rangees.h"
#include "exchange/TableauPbn.h"

#include "model/LectureNombres.h"

#include <algorithm>

namespace plio::importation {

std::string CleDeNumero(std::string_view section, std::string_view numero)
{
    // The section and number are joined as read: section "A" and number "7" give "#A/7". The pair
    // numbering later takes the section back as the text between "#" and the last "/".
    return "#" + std::string(section) + "/" + std::string(numero);
}

std::string CleDeNoms(const NomsDePaire& noms)
{
    // Ordering the two names makes the key the same whichever player sat first. The control
    // character between them keeps "AB"+"C" apart from "A"+"BC".
    const auto [premier, second] = std::minmax(noms.joueur1, noms.joueur2);
    return "=" + premier + '\x1f' + second;
}

namespace {

// A field that says nothing: empty, or PBN's "-" and "?".
bool Vide(std::string_view champ)
{
    return champ.empty() || champ == "-" || champ == "?";
}

// Holds references to the table and to one of its rows, so it must not outlive the table.
class LecteurDeRangee {
public:
    LecteurDeRangee(const TableauPbn& tableau, std::size_t r)
        : tableau_(tableau)
        , champs_(tableau.rangees[r])
    {
    }

    // The row's field of that column; empty when the table has no such column.
    std::string operator()(std::string_view colonne) const
    {
        const int c = tableau_.Colonne(colonne);
        // A column the table lacks, or a row too short for it, both read as empty.
        return c < 0 || static_cast<std::size_t>(c) >= champs_.size()
            ? std::string {}
            : champs_[static_cast<std::size_t>(c)];
    }

private:
    const TableauPbn& tableau_;
    const std::vector<std::string>& champs_;
};

// The pair of one side: its number in the file, or its names when the table gives no number.
void LitPaire(const LecteurDeRangee& champ, const std::string& section, const char* colonneNumero,
    const char* colonneNoms, std::string& cle, int& id, NomsDePaire& noms)
{
    // Names are read even when a number identifies the pair, so they can still be shown.
    const std::string numero = champ(colonneNumero);
    noms = SepareNoms(Vide(champ(colonneNoms)) ? std::string {} : champ(colonneNoms));
    // Any number that is not empty and not an absence makes the key, even one that is not an
    // integer. Only 1 to 999 become `id`; anything else leaves it 0. Without a number or a first
    // name the key is left untouched.
    if (!Vide(numero) && !EstAbsence(numero)) {
        cle = CleDeNumero(section, numero);
        const auto n = LitEntier(numero);
        id = n && *n >= 1 && *n <= 999 ? *n : 0;
    } else if (!noms.joueur1.empty()) {
        cle = CleDeNoms(noms);
    }
}

void LitScoreEtPourcentages(const LecteurDeRangee& champ, PartieImportee& partie)
{
    // The North-South score is preferred. Otherwise the East-West score is negated: 620 for
    // East-West becomes -620.
    if (const auto ns = LitScore(champ("SCORE_NS")))
        partie.scoreFichierNS = *ns;
    else if (const auto eo = LitScore(champ("SCORE_EW")))
        partie.scoreFichierNS = -*eo;
    partie.pourcentFichierNS = LitNombre(champ("PERCENTAGE_NS"));
    partie.pourcentFichierEO = LitNombre(champ("PERCENTAGE_EW"));
}

// A row whose scores are adjusted marks: the percentages the marks give, a side without a mark
// taking the percentage the file gives it, or what the other side leaves.
bool LitAjustement(const LecteurDeRangee& champ, Rangee& rangee)
{
    const std::string marqueNS = champ("SCORE_NS");
    const std::string marqueEO = champ("SCORE_EW");
    // This reads the file's percentages, so LitScoreEtPourcentages must run first. Example: a
    // North-South mark worth 60 and no East-West mark or percentage gives East-West 40.
    rangee.ajusteNS = PourcentageAjuste(marqueNS);
    rangee.ajusteEO = PourcentageAjuste(marqueEO);
    if (!rangee.ajusteNS && !rangee.ajusteEO) return false;
    const PartieImportee& p = rangee.partie;
    if (!rangee.ajusteNS)
        rangee.ajusteNS = p.pourcentFichierNS ? *p.pourcentFichierNS : 100 - *rangee.ajusteEO;
    if (!rangee.ajusteEO)
        rangee.ajusteEO = p.pourcentFichierEO ? *p.pourcentFichierEO : 100 - *rangee.ajusteNS;
    rangee.genre = GenreRangee::Ajustee;
    rangee.raison = "adjusted \"" + marqueNS + "\" / \"" + marqueEO + "\"";
    return true;
}

void LitJeu(const LecteurDeRangee& champ, const ContratLu& contrat, Rangee& rangee)
{
    PartieImportee& p = rangee.partie;
    p.contrat = contrat.texte;
    p.declarant = LitDeclarant(champ("DECLARER"));
    // The tricks and the lead are read before the checks, so a row refused for want of a declarer
    // still keeps them.
    p.plis = LitPlis(champ("RESULT"), contrat.texte[0] - '0');
    p.entame = LitEntame(champ("LEAD"));
    if (p.declarant.empty()) {
        rangee.raison = "no declarer (\"" + champ("DECLARER") + "\")";
        return;
    }
    if (!p.plis) {
        rangee.raison = "no result (\"" + champ("RESULT") + "\")";
        return;
    }
    rangee.genre = GenreRangee::Jouee;
}

Rangee LitRangee(const PartieLue& partie, const TableauPbn& tableau, std::size_t r)
{
    const LecteurDeRangee champ(tableau, r);
    Rangee rangee;
    PartieImportee& p = rangee.partie;
    p.ligne = tableau.lignes[r];
    p.etui = partie.Valeur("BOARD");
    p.jeu.Board = p.etui;
    p.jeu.Deal = partie.Valeur("DEAL");
    // A row whose field count differs from the header is not read any further. It keeps its
    // default genre, Illisible, and gets no pairs.
    if (tableau.rangees[r].size() != tableau.colonnes.size()) {
        rangee.raison = std::to_string(tableau.rangees[r].size()) + " fields where the table has "
            + std::to_string(tableau.colonnes.size()) + " columns";
        return rangee;
    }
    // The row's own section wins; otherwise the game's section tag is used.
    p.section = Vide(champ("SECTION")) ? partie.Valeur("SECTION") : champ("SECTION");
    p.table = champ("TABLE");
    p.tour = champ("ROUND");
    p.salle = champ("ROOM");
    p.jeu.Contract = champ("CONTRACT");
    p.jeu.Declarer = champ("DECLARER");
    p.jeu.Result = champ("RESULT");
    LitPaire(champ, p.section, "PAIRID_NS", "NAMES_NS", rangee.cleNS, rangee.idNS, rangee.nomsNS);
    LitPaire(champ, p.section, "PAIRID_EW", "NAMES_EW", rangee.cleEO, rangee.idEO, rangee.nomsEO);
    LitScoreEtPourcentages(champ, p);

    const ContratLu contrat = LitContrat(champ("CONTRACT"));
    // An absence mark in any of these five fields makes the row a bye.
    const bool bye
        = std::ranges::any_of(std::array { champ("PAIRID_NS"), champ("PAIRID_EW"),
                                  champ("CONTRACT"), champ("SCORE_NS"), champ("SCORE_EW") },
            [](const std::string& c) { return EstAbsence(c); });
    // The order of these checks matters. A bye or a missing side comes before any score is read,
    // and adjusted marks win over a contract in the same row.
    if (rangee.cleNS.empty() && rangee.cleEO.empty() && !bye) {
        rangee.raison = "no pair";
    } else if (rangee.cleNS.empty() || rangee.cleEO.empty() || bye) {
        rangee.genre = GenreRangee::Absence;
        // When the North-South side is missing or marked absent, the East-West pair is the one
        // named as sitting out.
        rangee.raison = rangee.cleNS.empty() || EstAbsence(champ("PAIRID_NS"))
            ? "East-West pair " + champ("PAIRID_EW") + " sits out"
            : "North-South pair " + champ("PAIRID_NS") + " sits out";
    } else if (LitAjustement(champ, rangee)) {
        p.contrat = "A";
    } else if (contrat.genre == ContratLu::Genre::Passe) {
        rangee.genre = GenreRangee::Passee;
        p.contrat = "PA";
    } else if (contrat.genre == ContratLu::Genre::Joue) {
        LitJeu(champ, contrat, rangee);
    } else if (contrat.genre == ContratLu::Genre::Aucun && p.pourcentFichierNS
        && p.pourcentFichierEO) {
        // No contract and no mark, but the program gave the pairs their percentages.
        rangee.genre = GenreRangee::Ajustee;
        rangee.ajusteNS = p.pourcentFichierNS;
        rangee.ajusteEO = p.pourcentFichierEO;
        rangee.raison = "no contract, percentages given";
        p.contrat = "A";
    } else {
        rangee.raison = contrat.genre == ContratLu::Genre::Aucun
            ? "no contract"
            : "unreadable contract \"" + champ("CONTRACT") + "\"";
    }
    return rangee;
}

} // namespace

// Gives one row for each table row, in table order, including those that cannot make a line.
std::vector<Rangee> RangeesDuTableau(const PartieLue& partie, const TagLu& tag)
{
    const TableauPbn tableau = LitTableau(tag);
    std::vector<Rangee> rangees;
    for (std::size_t r = 0; r < tableau.rangees.size(); ++r)
        rangees.push_back(LitRangee(partie, tableau, r));
    return rangees;
}

} // namespace plio::importation
