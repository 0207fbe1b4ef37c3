// From the rows of a results file to a competition: a team match when two teams met in two
// rooms, a pairs tournament otherwise; pairs numbered, sheets scored by the program's own
// scoring, percentages or IMPs computed, and every difference with the file reported.
#include "exchange/Session.h"

#include "exchange/NumerotationPaires.h"
#include "model/Dialogues.h"
#include "model/Score.h"
#include "pbn/FeuilleValide.h"
#include "tournament/Classement.h"

#include <algorithm>
#include <set>

namespace plio::importation {

namespace {

// "table 2, pairs 4 and 7: ": which row a remark is about.
std::string QuelleRangee(const Rangee& r)
{
    // Either part may be left out. Example: table "2" with pairs 4 and 7 gives "table 2, pairs 4
    // and 7: "; no table and a pair 0 give an empty text.
    std::string texte = r.partie.table.empty() ? "" : "table " + r.partie.table + ", ";
    if (r.partie.paireNS != 0 && r.partie.paireEO != 0)
        texte += "pairs " + std::to_string(r.partie.paireNS) + " and "
            + std::to_string(r.partie.paireEO) + ": ";
    return texte;
}

std::string TexteScoreNS(int score)
{
    // The file's signed North-South score: -420 gives "EW 420", and 0 gives "NS 0".
    return score < 0 ? "EW " + std::to_string(-score) : "NS " + std::to_string(score);
}

// Builds one ImportResultats from one session; Construit moves import_ and each row's partie out.
class Constructeur {
public:
    explicit Constructeur(SessionLue session)
        : s_(std::move(session))
    {
    }

    ImportResultats Construit()
    {
        // No rows: a default result, with no competition built.
        if (s_.rangees.empty()) return std::move(import_);
        const NumerotationPaires numeros = NumerotePaires(s_, notes_);
        match_ = numeros.match;
        for (Rangee& r : s_.rangees) {
            r.partie.paireNS = numeros.Numero(r.cleNS);
            r.partie.paireEO = numeros.Numero(r.cleEO);
            // A row that should give a line but got number 0 for a pair becomes unreadable, with
            // its reason, to be counted in Bilan.
            if (DonneUneLigne(r) && (r.partie.paireNS == 0 || r.partie.paireEO == 0)) {
                r.genre = GenreRangee::Illisible;
                r.raison = "more pairs than the program can number";
            }
        }
        // Entete needs the kept boards to size the tables and name the sheets, and Bilan reads the
        // rows' partie, so the rows are moved out only after Bilan.
        FaitFeuilles();
        Entete(numeros);
        Bilan(numeros);
        // There are results when at least one line was kept.
        import_.resultats = import_.bilan.lignes > 0;
        for (Rangee& r : s_.rangees)
            import_.parties.push_back(std::move(r.partie));
        return std::move(import_);
    }

private:
    void Signale(GenreRemarque genre, const Rangee& r, std::string texte)
    {
        remarques_.push_back({ genre, r.partie.ligne, r.partie.etui, std::move(texte) });
    }

    void FaitFeuilles()
    {
        // Rows grouped by their board index in the file; each r.donne must be below s_.donnes'
        // size.
        std::vector<std::vector<Rangee*>> parDonne(s_.donnes.size());
        for (Rangee& r : s_.rangees)
            parDonne[r.donne].push_back(&r);
        Competition& c = import_.competition;
        // Index 0 of Donnes is an empty board, and kept boards start at 1.
        c.Donnes.assign(1, board {});
        for (std::size_t d = 0; d < s_.donnes.size(); ++d) {
            std::vector<Rangee*>& rangees = parDonne[d];
            // In a team match the first sheet is the room where team 1 plays North-South.
            if (match_)
                std::stable_sort(
                    rangees.begin(), rangees.end(), [](const Rangee* a, const Rangee* b) {
                        // Rows with pair 1 North-South come first; the others keep their file
                        // order.
                        return a->partie.paireNS == 1 && b->partie.paireNS != 1;
                    });
            board donne = std::move(s_.donnes[d]);
            // Indice is the board's position among the kept boards, so a board left out leaves no
            // gap.
            donne.Indice = static_cast<int>(c.Donnes.size());
            donne.Feuilles.assign(1, ResultsSheet {});
            // lignes runs parallel to Feuilles, with nullptr at index 0, so lignes[i] is the row
            // of sheet i.
            std::vector<const Rangee*> lignes { nullptr };
            for (Rangee* r : rangees)
                if (DonneUneLigne(*r) && AjouteFeuille(*r, donne)) lignes.push_back(r);
            donne.NombreFeuilles = static_cast<int>(donne.Feuilles.size()) - 1;
            // With no line kept, the board is counted, reported on its first row and dropped; its
            // rows keep their file board index.
            if (donne.NombreFeuilles == 0) {
                ++donnesSansResultat_;
                Signale(GenreRemarque::DonneSansResultat, *rangees.front(),
                    "no line on this board: left out");
                continue;
            }
            for (Rangee* r : rangees)
                r->partie.donne = donne.Indice;
            Pourcentages(donne, lignes);
            c.Donnes.push_back(std::move(donne));
            // premieresLignes_[k - 1] is the first row of Donnes[k].
            premieresLignes_.push_back(rangees.front());
        }
    }

    // The sheet of a row, unless its pairs already have one on the board (a team plays it
    // once in each room, once on each side).
    bool AjouteFeuille(Rangee& r, board& donne)
    {
        PartieImportee& p = r.partie;
        for (std::size_t i = 1; i < donne.Feuilles.size(); ++i) {
            const ResultsSheet& autre = donne.Feuilles[i];
            // In pairs, a number on either side counts as already on the board; in a match only
            // the same side does. Example: in a match, team 1 North-South on one line and
            // East-West on another is accepted; in pairs, pair 3 twice is refused.
            const int deja = p.paireNS == autre.PaireNS || (!match_ && p.paireNS == autre.PaireEO)
                ? p.paireNS
                : p.paireEO == autre.PaireEO || (!match_ && p.paireEO == autre.PaireNS) ? p.paireEO
                                                                                        : 0;
            if (deja != 0) {
                r.genre = GenreRangee::Illisible;
                r.raison = "pair " + std::to_string(deja) + " already has a line on this board";
                return false;
            }
        }
        if (p.paireNS == p.paireEO) {
            r.genre = GenreRangee::Illisible;
            r.raison = "the same pair on both sides";
            return false;
        }
        ResultsSheet f;
        f.PaireNS = p.paireNS;
        f.PaireEO = p.paireEO;
        // A passed-out row gets "PA" and any other unplayed row "A", both with dashes and no
        // score.
        if (r.genre != GenreRangee::Jouee) {
            f.Contrat = r.genre == GenreRangee::Passee ? "PA" : "A";
            f.Declarant = f.Resultat = f.Entame = "-";
        } else {
            f.Contrat = p.contrat;
            f.Declarant = p.declarant;
            // The contract's first character, as a digit, is the level used to turn the tricks
            // into a result.
            f.Resultat = TexteResultat(*p.plis, p.contrat[0] - '0');
            f.Entame = EntameDeLaFeuille(r, donne);
            const ScoreEtCamp score
                = ScoreFeuille(f.Contrat, f.Declarant, f.Resultat, donne, "anglais");
            (score.camp == 0 ? f.ScoreNS : f.ScoreEO) = score.score;
        }
        // Signed like the file's score: North-South positive, East-West negative. Example: ScoreEO
        // 620 gives -620, which equals a file score of -620.
        const int notre = f.ScoreNS != 0 ? f.ScoreNS : -f.ScoreEO;
        // Adjusted rows, and rows without a file score, are not compared.
        if (r.genre != GenreRangee::Ajustee && p.scoreFichierNS && *p.scoreFichierNS != notre) {
            ++scoresDifferents_;
            Signale(GenreRemarque::ScoreDifferent, r,
                QuelleRangee(r) + "the file scores " + TexteScoreNS(*p.scoreFichierNS)
                    + ", the result gives " + TexteScoreNS(notre));
        }
        // The index the sheet has once pushed.
        p.feuille = static_cast<int>(donne.Feuilles.size());
        donne.Feuilles.push_back(std::move(f));
        return true;
    }

    // The lead of a played row, "-" when the file gives none or one the leader did not hold.
    std::string EntameDeLaFeuille(const Rangee& r, const board& donne)
    {
        const std::string& entame = r.partie.entame;
        if (entame.empty()) {
            ++entamesInconnues_;
            return "-";
        }
        // Without valid hands the lead cannot be checked and is kept as given.
        if (!donne.DonneValide) return entame;
        const int entameur
            = Suivant[static_cast<std::size_t>(SiegeDeLettre(r.partie.declarant[0]))];
        // The suit is its position in "CDHS" plus one: a lead "KH" gives suit 3, and the rank is
        // what ValeurRang gives for 'K'.
        const auto couleur = std::string_view("CDHS").find(entame[1]) + 1;
        const auto rang = static_cast<std::size_t>(ValeurRang(entame[0]));
        if (donne.Cartes[static_cast<std::size_t>(entameur)][couleur][rang]) return entame;
        ++entamesInconnues_;
        Signale(GenreRemarque::EntameRefusee, r,
            QuelleRangee(r) + "lead " + entame + " not in the opening leader's hand: left unknown");
        return "-";
    }

    void Pourcentages(board& donne, const std::vector<const Rangee*>& lignes)
    {
        // In a match, every sheet's PourcentNS holds the board's IMP result as text, not a
        // percentage.
        if (match_) {
            ResultatMatch(donne);
            for (std::size_t i = 1; i < donne.Feuilles.size(); ++i)
                donne.Feuilles[i].PourcentNS = std::to_string(donne.ResultatIMP);
        } else {
            // Adjusted lines have the percentages their marks give, not ones typed in a box.
            DialoguesScriptes sansDirecteur;
            // Scripted dialogues, so no director is asked.
            CalculePourcentages(donne, donne.NombreFeuilles, sansDirecteur, "anglais");
            for (std::size_t i = 1; i < donne.Feuilles.size(); ++i)
                if (lignes[i]->genre == GenreRangee::Ajustee) {
                    donne.Feuilles[i].PourcentNS = FormatPourcent(*lignes[i]->ajusteNS);
                    donne.Feuilles[i].PourcentEO = FormatPourcent(*lignes[i]->ajusteEO);
                }
        }
        // Validity is judged as for the competition type chosen above.
        donne.FeuillesValides = FeuillesDeLaDonneValides(donne, match_ ? "MPQ" : "TPP");
    }

    void Entete(const NumerotationPaires& numeros)
    {
        Competition& c = import_.competition;
        Ttournoi& t = c.Tournoi;
        t.TypeCompetition = match_ ? "MPQ" : "TPP";
        t.NomCompetition = s_.nom;
        t.Lieu = s_.lieu;
        t.DateCompetition = s_.date;
        // Donnes holds the empty board at 0, hence the minus one.
        t.NombreDonnes = static_cast<int>(c.Donnes.size()) - 1;
        int feuilles = 0;
        for (const board& donne : c.Donnes)
            feuilles = std::max(feuilles, donne.NombreFeuilles);
        const auto paires = static_cast<int>(numeros.noms.size());
        // A match has two tables; pairs need the larger of the most lines on any board and half
        // the pairs rounded up. Example: 9 pairs and at most 4 lines give 5 tables.
        t.NombreTables = match_ ? 2 : std::max(feuilles, (paires + 1) / 2);
        DimensionnePaires(t, t.NombreTables);
        std::size_t p = 1;
        for (const auto& [numero, noms] : numeros.noms) {
            // Pairs fill Paires from index 1 in numeros.noms' order, into the room
            // DimensionnePaires made.
            Tpaires& paire = t.Paires[p++];
            paire.Numero = numero;
            paire.Joueur1 = noms.joueur1;
            paire.Joueur2 = noms.joueur2;
        }
        for (std::size_t q = 1; q < t.Paires.size(); ++q)
            t.Paires[q].DonnesJouees.assign(static_cast<std::size_t>(t.NombreDonnes) + 1, 0);
        for (board& donne : c.Donnes)
            for (std::size_t i = 1; i < donne.Feuilles.size(); ++i) {
                ResultsSheet& f = donne.Feuilles[i];
                // Naming each sheet's pairs also marks the board as played by them.
                f.NomsNS = NomsJoues(f.PaireNS, donne.Indice);
                f.NomsEO = NomsJoues(f.PaireEO, donne.Indice);
            }
        // Computed last, once every board and pair is in place.
        c.EtatFichier = EtatDeFichier(DrapeauxCompetition(c));
    }

    // "first-second" of a pair, which has now played the deal.
    std::string NomsJoues(int numero, int indice)
    {
        // Number 0, or a number with no pair, gives an empty name and marks nothing.
        for (Tpaires& paire : import_.competition.Tournoi.Paires)
            if (paire.Numero == numero && numero != 0) {
                paire.DonnesJouees[static_cast<std::size_t>(indice)] = 1;
                return paire.Joueur1 + "-" + paire.Joueur2;
            }
        return {};
    }

    void Bilan(const NumerotationPaires& numeros)
    {
        const Competition& c = import_.competition;
        BilanImport& b = import_.bilan;
        b.bareme = s_.bareme;
        b.donnes = c.Tournoi.NombreDonnes;
        b.paires = static_cast<int>(numeros.noms.size());
        b.scoresDifferents = scoresDifferents_;
        b.entamesInconnues = entamesInconnues_;
        b.donnesSansResultat = donnesSansResultat_;
        int feuillesMax = 0;
        for (const board& donne : c.Donnes) {
            b.lignes += donne.NombreFeuilles;
            feuillesMax = std::max(feuillesMax, donne.NombreFeuilles);
        }
        // The tables that played, whatever room the pair list needs (a pair sitting out).
        b.tables = feuillesMax;
        for (const Rangee& r : s_.rangees) {
            // Passed-out and adjusted rows count only when they got a sheet; adjusted ones are
            // reported with the percentages their sheet holds.
            if (r.partie.feuille != 0 && r.genre == GenreRangee::Passee) ++b.passees;
            if (r.partie.feuille != 0 && r.genre == GenreRangee::Ajustee) {
                ++b.ajustees;
                const auto& f = c.Donnes[static_cast<std::size_t>(r.partie.donne)]
                                    .Feuilles[static_cast<std::size_t>(r.partie.feuille)];
                Signale(GenreRemarque::Ajustee, r,
                    QuelleRangee(r) + r.raison + ": " + f.PourcentNS + " % / " + f.PourcentEO
                        + " %");
            }
            if (r.genre == GenreRangee::Absence) {
                ++b.absences;
                Signale(GenreRemarque::Absence, r, r.raison);
            }
            if (r.genre == GenreRangee::Illisible) {
                ++b.illisibles;
                Signale(GenreRemarque::Illisible, r, QuelleRangee(r) + "row skipped: " + r.raison);
            }
        }
        // Each board with fewer lines than the fullest is reported on its first row.
        for (std::size_t k = 1; k < c.Donnes.size(); ++k)
            if (c.Donnes[k].NombreFeuilles < feuillesMax)
                Signale(GenreRemarque::MoinsDeLignes, *premieresLignes_[k - 1],
                    std::to_string(c.Donnes[k].NombreFeuilles) + " lines where other boards have "
                        + std::to_string(feuillesMax));

        if (!match_ && s_.bareme == Bareme::IMP)
            notes_.push_back("scored in IMPs by the program that wrote it: imported as a pairs "
                             "tournament, ranked by matchpoints");
        if (!match_ && feuillesMax == 1)
            notes_.push_back("every board holds one table's result: every line scores 50 %");
        const auto incompletes = std::count_if(
            c.Donnes.begin() + 1, c.Donnes.end(), [](const board& d) { return !d.DonneValide; });
        if (incompletes > 0)
            notes_.push_back(std::to_string(incompletes)
                + " boards without their four hands: the competition cannot be analysed");
        for (std::string& note : notes_)
            b.remarques.push_back({ GenreRemarque::Note, 0, {}, std::move(note) });
        std::stable_sort(remarques_.begin(), remarques_.end(),
            [](const Remarque& a, const Remarque& r) { return a.ligne < r.ligne; });
        b.remarques.insert(b.remarques.end(), remarques_.begin(), remarques_.end());

        // A match has no published totals to compare.
        if (match_) return;
        const std::vector<Tclassemt> classement = CalculeClassement(c);
        for (const auto& [cle, total] : s_.totaux) {
            const int numero = numeros.Numero(cle);
            // Totals without a percentage, or of unnumbered pairs, are skipped; the computed
            // average is added only when the ranking has the pair with boards played.
            if (!total.pourcent || numero == 0) continue;
            TotalPublie publie { numero, *total.pourcent, std::nullopt };
            if (const Tclassemt* ligne = LigneDePaire(classement, numero); ligne && ligne->NbDonnes)
                publie.calcule = ligne->MoyenneTotale;
            b.totaux.push_back(publie);
        }
        std::sort(b.totaux.begin(), b.totaux.end(),
            [](const TotalPublie& a, const TotalPublie& t) { return a.paire < t.paire; });
    }

    SessionLue s_;
    ImportResultats import_;
    // Decides the first-sheet order, the duplicate rule, the table count and whether IMPs or
    // percentages are computed.
    bool match_ = false;
    std::vector<Remarque> remarques_;
    std::vector<std::string> notes_;
    std::vector<const Rangee*> premieresLignes_; // the first row of each deal kept
    // These counters are reported in Bilan.
    int scoresDifferents_ = 0;
    int entamesInconnues_ = 0;
    int donnesSansResultat_ = 0;
};

} // namespace

ImportResultats ConstruitCompetition(SessionLue session)
{
    return Constructeur(std::move(session)).Construit();
}

} // namespace plio::importation
