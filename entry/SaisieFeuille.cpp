/*
 * Keeps the typed result sheet of the current board in step with the model: GrilleFeuille holds
 * one row of ten text cells per line, with row 0 unused, and the board's Feuilles holds the stored
 * ResultsSheet at the same index. Remplit copies the model into the cells. QuitteCellule checks
 * the cell being left with ControleEtStocke, stores it and scores the line with MarqueLigne.
 * Valide runs every typed cell through the same check, computes the percentages or the match's
 * IMPs, checks the sheet whole and orders it with TrieFeuille. Any stored change first clears the
 * computed percentages and calls DevalideFeuilles, and RemarqueFeuille and RecopiePoints rescore
 * the model and copy its points back.
 */
#include "entry/SaisieFeuille.h"

#include "entry/ReglesFeuille.h"
#include "model/LectureNombres.h"
#include "model/Legendes.h"
#include "model/Score.h"
#include "pbn/ChiffresFeuilles.h"
#include "pbn/Validateurs.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace plio {

namespace {

// The French and English wording, picked by language with Texte, placed between the IMP count and
// the team number in the match's result cell.
constexpr Legende ImpsA { " à l'équipe ", " to team " };
// With LigneEnTropSuite, frames the board's line count in the message given when a cell is typed
// on a line past that count.
constexpr Legende LigneEnTrop { "Cette donne n'est jouée qu'à ", "This board is played at " };
constexpr Legende LigneEnTropSuite { " table(s) : la ligne n'existe pas. « Modifier [donnes] » "
                                     "change le nombre de tables de la donne.",
    " table(s) only: this line does not exist. \"Modify [deals]\" changes the board's number "
    "of tables." };

// True for a passed-out deal ("PA") or an adjusted one ("A"): lines on which no card was played,
// so they have no declarer, result or lead.
bool SansJeu(std::string_view contrat)
{
    return contrat == "PA" || contrat == "A";
}

// The stored field as the grid shows it: pair number 0 is an empty cell.
std::string TexteStocke(const ResultsSheet& f, int colonne)
{
    switch (colonne) {
    case ColNS:
        return f.PaireNS == 0 ? std::string {} : std::to_string(f.PaireNS);
    case ColEO:
        return f.PaireEO == 0 ? std::string {} : std::to_string(f.PaireEO);
    case ColContrat:
        return f.Contrat;
    case ColDeclarant:
        return f.Declarant;
    case ColResultat:
        return f.Resultat;
    case ColEntame:
        return f.Entame;
    // Columns past the lead are computed, have no stored field and give empty text.
    default:
        return {};
    }
}

// Empties the stored field behind a typed column, a pair number going back to 0; computed columns
// have no field and are left alone.
void EffaceChamp(ResultsSheet& f, int colonne)
{
    switch (colonne) {
    case ColNS:
        f.PaireNS = 0;
        return;
    case ColEO:
        f.PaireEO = 0;
        return;
    case ColContrat:
        f.Contrat.clear();
        return;
    case ColDeclarant:
        f.Declarant.clear();
        return;
    case ColResultat:
        f.Resultat.clear();
        return;
    case ColEntame:
        f.Entame.clear();
        return;
    default:
        return;
    }
}

// Grows Feuilles with default sheets so that index ligne exists, then returns that sheet; as with
// any vector, the reference stays valid only until Feuilles grows again.
ResultsSheet& LigneDuModele(board& donne, int ligne)
{
    if (static_cast<int>(donne.Feuilles.size()) <= ligne)
        donne.Feuilles.resize(static_cast<std::size_t>(ligne) + 1);
    return donne.Feuilles[static_cast<std::size_t>(ligne)];
}

// The match's IMPs and the team that won them: the team sitting North-South at table 1 when
// positive, its opponents otherwise.
std::string ImpsDeLEquipe(const board& donne, std::string_view langue)
{
    // No IMPs, or no table 1 sheet to name the team, give "0". Example: ResultatIMP -7 with pair 2
    // East-West at table 1 gives "7", the ImpsA text, then "2".
    if (donne.ResultatIMP == 0 || donne.Feuilles.size() < 2) return "0";
    const ResultsSheet& table1 = donne.Feuilles[1];
    const int equipe = donne.ResultatIMP > 0 ? table1.PaireNS : table1.PaireEO;
    return std::to_string(std::abs(donne.ResultatIMP)) + ImpsA.Texte(langue)
        + std::to_string(equipe);
}

board& DonneCourante(Competition& competition)
{
    // Tournoi.DonneCourante indexes Donnes directly.
    return competition.Donnes[static_cast<std::size_t>(competition.Tournoi.DonneCourante)];
}

double Pourcentage(std::string_view texte)
{
    // Text that LitReel cannot read, the empty text included, counts as 0, so such a line sorts
    // after every positive percentage.
    return LitReel(texte).value_or(0);
}

bool LignePlaceeComplete(const ResultsSheet& f, std::string_view langue)
{
    // Judged on the stored fields alone, for rescoring without a grid; the declarer and the result
    // are checked against the stored contract.
    return RegleContrat(f.Contrat, langue) && RegleDeclarant(f.Declarant, f.Contrat, langue)
        && RegleResultat(f.Resultat, f.Contrat);
}

} // namespace

void GrilleFeuille::Remplit(
    const Competition& competition, int indiceDonne, std::string_view langue)
{
    const board& donne = competition.Donnes[static_cast<std::size_t>(indiceDonne)];
    // The larger of the tournament's tables and the board's sheets, plus row 0, which no loop
    // uses. Example: 4 tables and a board of 6 sheets give 7 rows, so Lignes() is 6.
    const int lignes = std::max(competition.Tournoi.NombreTables, donne.NombreFeuilles);
    cellules_.assign(static_cast<std::size_t>(std::max(lignes, 0)) + 1, Ligne {});
    imp_ = {};
    // Only sheets that both count and exist are copied; the rows past them stay empty.
    for (int i = 1; i <= donne.NombreFeuilles && i < static_cast<int>(donne.Feuilles.size()); ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        Ligne& l = cellules_[static_cast<std::size_t>(i)];
        l[ColNS] = f.PaireNS == 0 ? "" : std::to_string(f.PaireNS);
        l[ColEO] = f.PaireEO == 0 ? "" : std::to_string(f.PaireEO);
        l[ColContrat] = f.Contrat;
        l[ColDeclarant] = f.Declarant;
        l[ColResultat] = f.Resultat;
        l[ColEntame] = f.Entame;
        // An adjusted line shows "M" in both points cells, a passed-out line shows its stored
        // scores, and a line without a contract leaves its points empty.
        if (f.Contrat == "A") {
            l[ColPointsNS] = l[ColPointsEO] = "M";
        } else if (!f.Contrat.empty()) {
            l[ColPointsNS] = std::to_string(f.ScoreNS);
            l[ColPointsEO] = std::to_string(f.ScoreEO);
        }
        if (!f.PourcentNS.empty()) l[ColPourcentNS] = ArrondiPourcent(f.PourcentNS);
        if (!f.PourcentEO.empty()) l[ColPourcentEO] = ArrondiPourcent(f.PourcentEO);
    }
    // Team match only: the first cell names table 1's North-South team, and the second shows the
    // IMPs only once the sheets were found valid.
    if (competition.Tournoi.TypeCompetition == "MPQ" && donne.Feuilles.size() > 1) {
        imp_[0] = "IMP n°" + (Lignes() >= 1 ? cellules_[1][ColNS] : std::string {});
        imp_[1] = donne.FeuillesValides ? ImpsDeLEquipe(donne, langue) : std::string {};
    }
}

void GrilleFeuille::Vide()
{
    // The row count is kept; every row, row 0 included, is emptied.
    for (Ligne& l : cellules_)
        l = {};
    imp_ = {};
}

std::string& GrilleFeuille::operator()(int ligne, int colonne)
{
    // Unchecked indexing: ligne must lie within 0..Lignes() and colonne below
    // NombreColonnesFeuille.
    return cellules_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

const std::string& GrilleFeuille::operator()(int ligne, int colonne) const
{
    return cellules_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

bool GrilleFeuille::LigneComplete(const board& donne, int ligne, std::string_view langue) const
{
    // The contract is read from the grid, but the declarer and result are judged against the
    // contract stored in the model. The caller must have grown Feuilles to this line, as
    // MarqueLigne does.
    const std::string& contrat = (*this)(ligne, ColContrat);
    if (SansJeu(contrat)) return true;
    const std::string& stocke = donne.Feuilles[static_cast<std::size_t>(ligne)].Contrat;
    return RegleContrat(contrat, langue)
        && RegleDeclarant((*this)(ligne, ColDeclarant), stocke, langue)
        && RegleResultat((*this)(ligne, ColResultat), stocke);
}

void GrilleFeuille::MarqueLigne(board& donne, int ligne, std::string_view langue)
{
    // Growing Feuilles first makes the line exist for LigneComplete, which indexes it directly.
    ResultsSheet& f = LigneDuModele(donne, ligne);
    if (!LigneComplete(donne, ligne, langue)) {
        // A line not complete scores nothing yet.
        f.ScoreNS = f.ScoreEO = 0;
        return;
    }
    const std::string contrat = (*this)(ligne, ColContrat);
    // Passed out or adjusted: the grid and the model get "-" for declarer, result and lead, both
    // scores are 0, and the points cells show "M" when adjusted and "0" when passed out.
    if (SansJeu(contrat)) {
        for (const int colonne : { ColDeclarant, ColResultat, ColEntame })
            (*this)(ligne, colonne) = "-";
        const char* points = contrat == "A" ? "M" : "0";
        (*this)(ligne, ColPointsNS) = (*this)(ligne, ColPointsEO) = points;
        f.Declarant = f.Resultat = f.Entame = "-";
        f.ScoreNS = f.ScoreEO = 0;
        return;
    }
    // Scored from the stored fields: camp 0 gives the score to North-South and any other camp to
    // East-West, the other side getting 0. Example: camp 1 with score 620 gives ScoreNS 0 and
    // ScoreEO 620.
    const ScoreEtCamp s = ScoreFeuille(f.Contrat, f.Declarant, f.Resultat, donne, langue);
    f.ScoreNS = s.camp == 0 ? s.score : 0;
    f.ScoreEO = s.camp == 0 ? 0 : s.score;
    (*this)(ligne, ColPointsNS) = std::to_string(f.ScoreNS);
    (*this)(ligne, ColPointsEO) = std::to_string(f.ScoreEO);
}

// Called on any change to a line: its points and the IMP result go, and so do the percentages of
// every line, since these are computed across the lines.
void GrilleFeuille::EffacePourcentages(int ligne)
{
    (*this)(ligne, ColPointsNS).clear();
    (*this)(ligne, ColPointsEO).clear();
    imp_[1].clear();
    for (int i = 1; i <= Lignes(); ++i) {
        // An adjusted line's marks are the director's: they stay.
        if (i != ligne && (*this)(i, ColContrat) == "A") continue;
        (*this)(i, ColPourcentNS).clear();
        (*this)(i, ColPourcentEO).clear();
    }
}

std::optional<Avis> GrilleFeuille::ControleEtStocke(
    Competition& competition, int ligne, int colonne, std::string_view langue, bool validation)
{
    board& donne = DonneCourante(competition);
    ResultsSheet& f = LigneDuModele(donne, ligne);
    const std::string texte = (*this)(ligne, colonne);
    // Message 11 is the typing error; during validation it goes to the return label, otherwise to
    // a box.
    const Avis erreur { 11, validation ? Canal::EtiquetteRetour : Canal::Boite };
    switch (colonne) {
    case ColNS:
    case ColEO: {
        const bool nordSud = colonne == ColNS;
        // A number already used on the board gives message 27, which the callers do not treat as a
        // typing error: the cell keeps its text.
        const VerdictNumero verdict = RegleNumeroPaire(texte, donne, ligne, nordSud);
        if (verdict == VerdictNumero::Refuse) return erreur;
        if (verdict == VerdictNumero::DejaUtilise) return Avis { 27, Canal::Boite };
        (nordSud ? f.PaireNS : f.PaireEO) = *LitEntier(texte);
        // In a match each team plays both ways: its number belongs to the other table too.
        if (!validation && competition.Tournoi.TypeCompetition == "MPQ") {
            const int autre = ligne == 1 ? 2 : ligne - 1;
            if (autre <= Lignes()) (*this)(autre, nordSud ? ColEO : ColNS) = texte;
        }
        return std::nullopt;
    }
    case ColContrat:
        // Each field is checked before it is stored, so a refused text leaves the model's previous
        // value.
        if (!RegleContrat(texte, langue)) return erreur;
        f.Contrat = texte;
        return std::nullopt;
    case ColDeclarant:
        // The declarer and result rules take the stored contract, so the contract must have been
        // stored before these are checked.
        if (!RegleDeclarant(texte, f.Contrat, langue)) return erreur;
        f.Declarant = texte;
        return std::nullopt;
    case ColResultat:
        if (!RegleResultat(texte, f.Contrat)) return erreur;
        f.Resultat = texte;
        return std::nullopt;
    case ColEntame:
        // The lead is checked against the grid's contract and declarer and against the board.
        if (!RegleEntame(
                texte, (*this)(ligne, ColContrat), (*this)(ligne, ColDeclarant), donne, langue))
            return erreur;
        f.Entame = texte;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string GrilleFeuille::RaisonDuRefus(
    const board& donne, int ligne, int colonne, std::string_view langue) const
{
    const std::string& texte = (*this)(ligne, colonne);
    switch (colonne) {
    case ColNS:
    case ColEO:
        return RaisonNumeroPaire(langue);
    case ColContrat:
        return RaisonContrat(langue);
    case ColDeclarant:
        return RaisonDeclarant(langue);
    case ColResultat:
        // The reason depends on the stored contract, which is empty when the line has no sheet
        // yet.
        return RaisonResultat(texte,
            ligne < static_cast<int>(donne.Feuilles.size())
                ? donne.Feuilles[static_cast<std::size_t>(ligne)].Contrat
                : std::string {},
            langue);
    default:
        return RaisonEntame(texte, langue);
    }
}

// A typing error: the cell is emptied, and the reaction says which cell and why.
void GrilleFeuille::Refuse(
    Reaction& reaction, const board& donne, Cellule cellule, std::string_view langue)
{
    reaction.refusee = cellule;
    reaction.raison = RaisonDuRefus(donne, cellule.ligne, cellule.colonne, langue);
    (*this)(cellule.ligne, cellule.colonne).clear();
}

Reaction GrilleFeuille::QuitteCellule(
    Competition& competition, Cellule cellule, Touche touche, std::string_view langue)
{
    Reaction reaction;
    const auto [ligne, colonne] = cellule;
    // Row 0 and rows past the grid do nothing.
    if (ligne < 1 || ligne > Lignes()) return reaction;
    // Without a current case (EtuiCourant 0) nothing typed is kept: the cell is emptied, message
    // 70 is shown and the cursor is held on the cell.
    if (competition.Tournoi.EtuiCourant == 0) {
        (*this)(ligne, colonne).clear();
        reaction.avis.push_back({ 70, Canal::Boite });
        reaction.curseur = cellule;
        return reaction;
    }
    board& donne = DonneCourante(competition);
    donne.LigneFeuille = ligne;
    // Any other key, or a computed column, leaves the model untouched.
    if (touche == Touche::Autre || colonne > ColEntame) return reaction;
    const std::string& texte = (*this)(ligne, colonne);
    // Pair numbers are compared in their grid form, 0 as empty, so an untouched pair cell counts
    // as unchanged.
    const std::string stocke = ligne <= donne.NombreFeuilles
        ? TexteStocke(LigneDuModele(donne, ligne), colonne)
        : std::string {};
    // An unchanged cell is checked again only when it is left with Enter.
    if ((texte == stocke || (texte.empty() && stocke.empty())) && touche != Touche::Entree)
        return reaction;
    if (ligne > donne.NombreFeuilles) {
        // The board's sheet has no such line: a result typed there would count for nothing.
        (*this)(ligne, colonne).clear();
        reaction.avis.push_back({ 0, Canal::Boite,
            LigneEnTrop.Texte(langue) + std::to_string(donne.NombreFeuilles)
                + LigneEnTropSuite.Texte(langue) });
        reaction.curseur = cellule;
        return reaction;
    }

    // The line is about to change, so the percentages, the IMP result and the sheets' validity are
    // undone before anything is stored.
    EffacePourcentages(ligne);
    DevalideFeuilles(donne, competition.Tournoi.TypeCompetition);
    if (texte.empty() && !stocke.empty()) {
        // An emptied cell empties its field, and the line scores nothing until it is complete.
        EffaceChamp(LigneDuModele(donne, ligne), colonne);
        MarqueLigne(donne, ligne, langue);
        return reaction;
    }
    // Message 11 empties the cell and keeps the cursor on it; any other message, such as 27, is
    // only shown and the cell keeps its text.
    if (const auto avis = ControleEtStocke(competition, ligne, colonne, langue, false)) {
        reaction.avis.push_back(*avis);
        if (avis->message == 11) {
            Refuse(reaction, donne, cellule, langue);
            reaction.curseur = cellule;
        }
        return reaction;
    }
    MarqueLigne(donne, ligne, langue);
    if (colonne == ColEntame && (touche == Touche::Entree || touche == Touche::Droite)) {
        donne.LigneFeuille = std::min(ligne + 1, Lignes());
        reaction.curseur
            = Cellule { ligne < competition.Tournoi.NombreTables ? ligne + 1 : ligne, ColNS };
    }
    return reaction;
}

bool GrilleFeuille::ControleFeuille(const Competition& competition, std::string_view langue) const
{
    const board& donne
        = competition.Donnes[static_cast<std::size_t>(competition.Tournoi.DonneCourante)];
    // Percentages are checked for every competition type except "MPQ".
    const bool paires = competition.Tournoi.TypeCompetition != "MPQ";
    for (int i = 1; i <= donne.NombreFeuilles && i <= Lignes(); ++i) {
        const auto cellule = [&](int colonne) -> const std::string& { return (*this)(i, colonne); };
        // Every line needs accepted pair numbers and a contract valid in the language. Played
        // lines also need a declarer, result and lead, and both points within EntreBornes' bounds
        // of -7601 and 7601.
        if (RegleNumeroPaire(cellule(ColNS), donne, i, true) != VerdictNumero::Accepte
            || RegleNumeroPaire(cellule(ColEO), donne, i, false) != VerdictNumero::Accepte
            || !ContratValideDansLaLangue(cellule(ColContrat), langue))
            return false;
        if (!SansJeu(cellule(ColContrat))
            && (!DeclarantValide(cellule(ColDeclarant))
                || !ResultatValide(cellule(ColContrat), cellule(ColResultat))
                || !EntameValide(cellule(ColEntame))
                || !EntreBornes(cellule(ColPointsNS), -7601, 7601)
                || !EntreBornes(cellule(ColPointsEO), -7601, 7601)))
            return false;
        // A match has no percentages: its result is the deal's IMPs.
        if (paires) {
            for (const int colonne : { ColPourcentNS, ColPourcentEO }) {
                const auto p = LitReel(cellule(colonne));
                // A percentage must read as a number strictly between -1 and 101.
                if (!p || *p <= -1 || *p >= 101) return false;
            }
        }
    }
    return true;
}

Reaction GrilleFeuille::Valide(
    Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    Reaction reaction;
    if (competition.Tournoi.EtuiCourant == 0) {
        reaction.avis.push_back({ 70, Canal::Boite });
        return reaction;
    }
    board& donne = DonneCourante(competition);
    for (int t = 1; t <= donne.NombreFeuilles && t <= Lignes(); ++t) {
        donne.LigneFeuille = t;
        for (int colonne = ColNS; colonne <= ColEntame; ++colonne) {
            // Nothing was played on a passed-out or adjusted deal: its cells hold "-".
            if (colonne >= ColDeclarant && SansJeu(LigneDuModele(donne, t).Contrat)) break;
            // The first refusal stops validation. Message 27 returns at once with nothing to
            // write; a typing error empties the cell, asks for the file to be written and puts the
            // cursor there.
            const auto avis = ControleEtStocke(competition, t, colonne, langue, true);
            if (!avis) continue;
            reaction.avis.push_back(*avis);
            if (avis->message == 27) return reaction;
            reaction.aEcrire = true;
            Refuse(reaction, donne, { t, colonne }, langue);
            reaction.curseur = Cellule { t, colonne };
            return reaction;
        }
        // A line is scored only once all its typed cells have passed.
        MarqueLigne(donne, t, langue);
    }

    // A pairs tournament gets percentages computed across the board and shown rounded; any other
    // type gets the match result in the IMP cells.
    if (competition.Tournoi.TypeCompetition == "TPP") {
        CalculePourcentages(donne, donne.NombreFeuilles, dialogues, langue);
        for (int i = 1; i <= donne.NombreFeuilles && i <= Lignes(); ++i) {
            const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
            (*this)(i, ColPourcentNS) = ArrondiPourcent(f.PourcentNS);
            (*this)(i, ColPourcentEO) = ArrondiPourcent(f.PourcentEO);
        }
    } else {
        imp_[0] = "IMP n°" + (*this)(1, ColNS);
        ResultatMatch(donne);
        imp_[1] = ImpsDeLEquipe(donne, langue);
    }
    // The whole sheet is checked after storing, and only a valid sheet is ordered.
    donne.FeuillesValides = ControleFeuille(competition, langue);
    if (donne.FeuillesValides) {
        TrieFeuille(donne);
        // The grid shows the lines in their new order, so that a cell typed next goes to the
        // line it shows.
        Remplit(competition, competition.Tournoi.DonneCourante, langue);
    }
    // Rows past the board's sheet count are emptied whether or not the sheet was valid.
    for (int i = donne.NombreFeuilles + 1; i <= Lignes(); ++i)
        cellules_[static_cast<std::size_t>(i)] = {};
    // Message 23 for a valid sheet, 78 otherwise; the file is written either way.
    reaction.avis.push_back({ donne.FeuillesValides ? 23 : 78, Canal::MemoRetour });
    reaction.aEcrire = true;
    return reaction;
}

Reaction GrilleFeuille::Efface(Competition& competition)
{
    board& donne = DonneCourante(competition);
    // Every counted line goes back to a default sheet and NombreFeuilles is kept; grid rows past
    // that count are left as they were.
    for (int i = 1; i <= donne.NombreFeuilles; ++i) {
        if (i <= Lignes()) cellules_[static_cast<std::size_t>(i)] = {};
        LigneDuModele(donne, i) = ResultsSheet {};
    }
    imp_ = {};
    DevalideFeuilles(donne, competition.Tournoi.TypeCompetition);
    Reaction reaction;
    reaction.curseur = Cellule { 1, ColNS };
    return reaction;
}

void GrilleFeuille::RecopiePoints(const board& donne)
{
    // The IMP result is shown only while the sheets are valid.
    if (!donne.FeuillesValides) imp_[1].clear();
    for (int i = 1;
         i <= donne.NombreFeuilles && i <= Lignes() && i < static_cast<int>(donne.Feuilles.size());
         ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        // Percentages and IMPs worked out with the old points are gone from the board.
        (*this)(i, ColPourcentNS) = f.PourcentNS.empty() ? "" : ArrondiPourcent(f.PourcentNS);
        (*this)(i, ColPourcentEO) = f.PourcentEO.empty() ? "" : ArrondiPourcent(f.PourcentEO);
        // Passed-out and adjusted lines, and lines that show no points, keep their points cells.
        if (SansJeu((*this)(i, ColContrat)) || (*this)(i, ColPointsNS).empty()) continue;
        (*this)(i, ColPointsNS) = std::to_string(f.ScoreNS);
        (*this)(i, ColPointsEO) = std::to_string(f.ScoreEO);
    }
}

void RemarqueFeuille(board& donne, std::string_view langue)
{
    // Lines without a stored sheet are skipped, as are passed-out, adjusted and incomplete lines,
    // whose scores stay as they are.
    for (int i = 1; i <= donne.NombreFeuilles && i < static_cast<int>(donne.Feuilles.size()); ++i) {
        ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        if (SansJeu(f.Contrat) || !LignePlaceeComplete(f, langue)) continue;
        const ScoreEtCamp s = ScoreFeuille(f.Contrat, f.Declarant, f.Resultat, donne, langue);
        f.ScoreNS = s.camp == 0 ? s.score : 0;
        f.ScoreEO = s.camp == 0 ? 0 : s.score;
    }
}

void TrieFeuille(board& donne)
{
    // Only sheets that count and exist are ordered; index 0 never moves.
    const int n = std::min(donne.NombreFeuilles, static_cast<int>(donne.Feuilles.size()) - 1);
    // Passes repeat until one makes no exchange: lines i < j swap when line i's NS percentage is
    // lower than line j's. Example: lines holding 40 and 60 swap, so 60 comes first.
    for (bool echange = true; echange;) {
        echange = false;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                ResultsSheet& a = donne.Feuilles[static_cast<std::size_t>(i)];
                ResultsSheet& b = donne.Feuilles[static_cast<std::size_t>(j)];
                if (Pourcentage(a.PourcentNS) >= Pourcentage(b.PourcentNS)) continue;
                std::swap(a, b);
                // Swapping the names back keeps them on their line numbers while the rest of the
                // sheet moves.
                std::swap(a.NomsNS, b.NomsNS);
                std::swap(a.NomsEO, b.NomsEO);
                echange = true;
            }
    }
}

} // namespace plio
