// The result sheet typed cell by cell and validated: scoring, refusals, percentages, IMPs.
#include "entry/SaisieFeuille.h"

#include "Fabrique.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureDialecte.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

// A new competition's board 1, numbered, not dealt yet (every lead passes), with empty lines.
Competition Nouvelle(const std::string& type, int tables)
{
    Competition c = test::CompetitionDeTest(type, tables, 1);
    board& d = c.Donnes[1];
    for (int i = 1; i <= tables; ++i)
        d.Feuilles[static_cast<std::size_t>(i)] = ResultsSheet {};
    d.FeuillesValides = false;
    d.Vulnerabilite = "None";
    d.Cartes = {};
    c.Tournoi.DonneCourante = 1;
    c.Tournoi.EtuiCourant = 1;
    return c;
}

// Types a line's cells, leaving each with Enter; the messages shown, in order.
std::vector<int> Tape(GrilleFeuille& g, Competition& c, int ligne,
    std::array<const char*, 6> cellules, std::string_view langue)
{
    std::vector<int> messages;
    for (int colonne = 0; colonne < 6; ++colonne) {
        if (!*cellules[colonne]) continue;
        g(ligne, colonne) = cellules[colonne];
        for (const Avis& a : g.QuitteCellule(c, { ligne, colonne }, Touche::Entree, langue).avis)
            messages.push_back(a.message);
    }
    return messages;
}

TEST(SaisieFeuille, ALineIsScoredOnceContractDeclarerAndResultAreThere)
{
    Competition c = Nouvelle("TPP", 3);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    ASSERT_EQ(g.Lignes(), 3);
    EXPECT_TRUE(Tape(g, c, 1, { "1", "4", "4S", "N", "+1", "" }, "anglais").empty());
    EXPECT_EQ(g(1, ColPointsNS), "450");
    EXPECT_EQ(g(1, ColPointsEO), "0");
    EXPECT_EQ(c.Donnes[1].Feuilles[1].ScoreNS, 450);
    // French letters, West declares and goes down: East-West score.
    EXPECT_TRUE(Tape(g, c, 2, { "2", "5", "3SA", "O", "-2", "" }, "french").empty());
    EXPECT_EQ(g(2, ColPointsNS), "100");
    EXPECT_EQ(g(2, ColPointsEO), "0");
    EXPECT_EQ(c.Donnes[1].Feuilles[2].ScoreNS, 100);
}

TEST(SaisieFeuille, RefusedRepeatedAndUnchangedCells)
{
    Competition c = Nouvelle("TPP", 3);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    EXPECT_EQ(Tape(g, c, 1, { "1", "4", "8S", "", "", "" }, "anglais"), std::vector<int> { 11 });
    EXPECT_EQ(g(1, ColContrat), ""); // a refused cell is emptied
    EXPECT_EQ(Tape(g, c, 3, { "1", "", "", "", "", "" }, "anglais"), std::vector<int> { 27 });
    EXPECT_EQ(g(3, ColNS), "1"); // a used number stays as typed

    // The same text again with an arrow changes nothing; Enter checks it again.
    g(1, ColContrat) = "4S";
    g.QuitteCellule(c, { 1, ColContrat }, Touche::Entree, "anglais");
    c.Donnes[1].FeuillesValides = true;
    EXPECT_TRUE(g.QuitteCellule(c, { 1, ColContrat }, Touche::Droite, "anglais").avis.empty());
    EXPECT_TRUE(c.Donnes[1].FeuillesValides);
    g.QuitteCellule(c, { 1, ColContrat }, Touche::Entree, "anglais");
    EXPECT_FALSE(c.Donnes[1].FeuillesValides);

    c.Tournoi.EtuiCourant = 0;
    g(1, ColEO) = "6";
    const Reaction r = g.QuitteCellule(c, { 1, ColEO }, Touche::Entree, "anglais");
    EXPECT_EQ(r.avis, (std::vector<Avis> { { 70, Canal::Boite } }));
    EXPECT_EQ(g(1, ColEO), "");
}

// "Erreur de saisie" stays the message; the reaction says which cell and why, for its hint and
// the sheet's state line.
TEST(SaisieFeuille, ARefusedCellSaysWhy)
{
    const struct {
        std::array<const char*, 6> cellules;
        int colonne;
        const char* raison;
    } cas[] = {
        { { "1000", "", "", "", "", "" }, ColNS, "A pair number is a number from 1 to 999" },
        { { "1", "4", "4S", "N", "+4", "" }, ColResultat,
            "More than 13 tricks: at this contract, at most +3" },
        { { "1", "4", "2NT", "N", "-9", "" }, ColResultat,
            "More down than tricks to lose: at this contract, at most -8" },
        { { "1", "4", "4S", "N", "X", "" }, ColResultat,
            "The result: = when the contract made exactly, +n overtricks or -n undertricks" },
        { { "1", "4", "4S", "Q", "", "" }, ColDeclarant, "The declarer: N, E, S or W" },
        { { "1", "4", "4S", "N", "=", "K" }, ColEntame,
            "The lead: the card's rank then its suit, for example KH" },
    };
    for (const auto& c : cas) {
        Competition competition = Nouvelle("TPP", 2);
        GrilleFeuille g;
        g.Remplit(competition, 1, "anglais");
        Reaction r;
        for (int colonne = 0; colonne <= c.colonne; ++colonne) {
            g(1, colonne) = c.cellules[static_cast<std::size_t>(colonne)];
            r = g.QuitteCellule(competition, { 1, colonne }, Touche::Entree, "anglais");
        }
        EXPECT_EQ(r.avis, (std::vector<Avis> { { 11, Canal::Boite } })) << c.raison;
        EXPECT_EQ(r.refusee, (Cellule { 1, c.colonne })) << c.raison;
        EXPECT_EQ(r.raison, c.raison);
    }
    // The lead held by another player: in French.
    Competition competition = Nouvelle("TPP", 2);
    competition.Donnes[1].Cartes[Nord][4][12] = true; // North holds the ace of spades
    GrilleFeuille g;
    g.Remplit(competition, 1, "french");
    Tape(g, competition, 1, { "1", "4", "4P", "S", "=", "" }, "french");
    g(1, ColEntame) = "AP";
    const Reaction r = g.QuitteCellule(competition, { 1, ColEntame }, Touche::Entree, "french");
    EXPECT_EQ(r.raison, "Le joueur à l'entame n'a pas cette carte");
}

TEST(SaisieFeuille, PassedOutAndAdjustedLines)
{
    Competition c = Nouvelle("TPP", 3);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "4", "PA", "", "", "" }, "anglais");
    EXPECT_EQ(g(1, ColDeclarant), "-");
    EXPECT_EQ(g(1, ColPointsNS), "0");
    Tape(g, c, 2, { "2", "5", "A", "", "", "" }, "anglais");
    EXPECT_EQ(g(2, ColResultat), "-");
    EXPECT_EQ(g(2, ColPointsEO), "M");
    Tape(g, c, 3, { "3", "6", "3NT", "S", "=", "" }, "anglais");
    g(3, ColEntame) = "2C";
    g.QuitteCellule(c, { 3, ColEntame }, Touche::Entree, "anglais");

    // Both pass validation; the director types the adjusted line's percentages.
    DialoguesScriptes d;
    d.saisies = { "60", "40" };
    const Reaction r = g.Valide(c, d, "anglais");
    EXPECT_EQ(r.avis.back(), (Avis { 23, Canal::MemoRetour }));
    EXPECT_TRUE(r.aEcrire);
    const board& b = c.Donnes[1];
    EXPECT_TRUE(b.FeuillesValides);
    // Ordered by decreasing North-South percentage: 3NT= beats the passed-out deal.
    EXPECT_EQ(b.Feuilles[1].Contrat, "3NT");
    EXPECT_EQ(b.Feuilles[2].Contrat, "A");
    EXPECT_EQ(b.Feuilles[2].PourcentNS, "60,00");
    EXPECT_EQ(b.Feuilles[3].Contrat, "PA");
    EXPECT_EQ(b.Feuilles[3].Declarant, "-");
    EXPECT_EQ(g(1, ColContrat), "3NT"); // the grid shows the new order
    EXPECT_EQ(g(1, ColPourcentNS), "100");
}

TEST(SaisieFeuille, ValidationStopsAtARefusedCellOrAnIncompleteSheet)
{
    Competition c = Nouvelle("TPP", 2);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "3", "4S", "N", "=", "" }, "anglais");
    g(1, ColEntame) = "ZZ";
    DialoguesScriptes d;
    Reaction r = g.Valide(c, d, "anglais");
    EXPECT_EQ(r.avis, (std::vector<Avis> { { 11, Canal::EtiquetteRetour } }));
    EXPECT_EQ(r.curseur, (Cellule { 1, ColEntame }));
    EXPECT_TRUE(r.aEcrire); // what is stored is written

    g(1, ColEntame) = "2C";
    r = g.Valide(c, d, "anglais");
    EXPECT_EQ(r.avis.back(), (Avis { 11, Canal::EtiquetteRetour })); // line 2 is empty
    Tape(g, c, 2, { "2", "4", "4S", "N", "-1", "3D" }, "anglais");
    g(2, ColNS) = "1";
    r = g.Valide(c, d, "anglais");
    EXPECT_EQ(r.avis, (std::vector<Avis> { { 27, Canal::Boite } }));
    EXPECT_FALSE(r.aEcrire);
}

TEST(SaisieFeuille, AMatchMirrorsTeamNumbersAndGetsItsImpsWithoutPercentages)
{
    Competition c = Nouvelle("MPQ", 2);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "3", "", "", "", "", "" }, "anglais");
    EXPECT_EQ(g(2, ColEO), "3");
    Tape(g, c, 2, { "7", "", "", "", "", "" }, "anglais");
    EXPECT_EQ(g(1, ColEO), "7");
    Tape(g, c, 1, { "", "7", "4S", "N", "=", "AH" }, "anglais");
    Tape(g, c, 2, { "", "3", "4S", "N", "-1", "AH" }, "anglais");
    DialoguesScriptes d;
    const Reaction r = g.Valide(c, d, "anglais");
    EXPECT_EQ(r.avis.back(), (Avis { 23, Canal::MemoRetour }));
    EXPECT_EQ(c.Donnes[1].ResultatIMP, 10); // 420 + 50
    EXPECT_EQ(g.Imp()[0], "IMP n°3");
    EXPECT_EQ(g.Imp()[1], "10 to team 3");
}

TEST(SaisieFeuille, AfterANewVulnerabilityTheScoredLinesShowTheNewPoints)
{
    Competition c = Nouvelle("TPP", 4);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "5", "4S", "N", "=", "" }, "anglais");
    Tape(g, c, 2, { "2", "6", "PA", "", "", "" }, "anglais");
    Tape(g, c, 3, { "3", "7", "A", "", "", "" }, "anglais");
    Tape(g, c, 4, { "4", "8", "3NT", "", "", "" }, "anglais"); // not scored yet
    board& d = c.Donnes[1];
    d.Vulnerabilite = "Both";
    d.Vulnerable = DrapeauxVulnerabilite("Both");
    RemarqueFeuille(d, "anglais");
    g.RecopiePoints(d);
    EXPECT_EQ(g(1, ColPointsNS), "620");
    EXPECT_EQ(g(2, ColPointsNS), "0");
    EXPECT_EQ(g(3, ColPointsNS), "M");
    EXPECT_EQ(g(4, ColPointsNS), "");
}

TEST(SaisieFeuille, ClearingEmptiesTheLinesButKeepsTheirNumber)
{
    Competition c = Nouvelle("TPP", 2);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "3", "4S", "N", "=", "" }, "anglais");
    g.Efface(c);
    EXPECT_EQ(g(1, ColContrat), "");
    EXPECT_EQ(c.Donnes[1].Feuilles[1], ResultsSheet {});
    EXPECT_EQ(c.Donnes[1].NombreFeuilles, 2);
}

TEST(SaisieFeuille, TheOrderIsByDecreasingNorthSouthPercentageNamesStayingInPlace)
{
    board donne;
    donne.NombreFeuilles = 3;
    donne.Feuilles.resize(4);
    const char* pourcents[] = { "", "25,00", "75,00", "25,00" };
    for (int i = 1; i <= 3; ++i) {
        donne.Feuilles[i].PourcentNS = pourcents[i];
        donne.Feuilles[i].PaireNS = i;
        donne.Feuilles[i].NomsNS = "ligne " + std::to_string(i);
    }
    TrieFeuille(donne);
    EXPECT_EQ(donne.Feuilles[1].PaireNS, 2);
    EXPECT_EQ(donne.Feuilles[2].PaireNS, 1);
    EXPECT_EQ(donne.Feuilles[3].PaireNS, 3);
    EXPECT_EQ(donne.Feuilles[1].NomsNS, "ligne 1");
}

// The sheet as the file written now would give it back.
board Relue(const Competition& c)
{
    Competition relue;
    DiagnosticLecture diagnostic;
    EXPECT_TRUE(
        LitDialecte(DecoupeLignes(TexteFichierPBN(c, "anglais")), relue, diagnostic).reussi());
    return relue.Donnes[1];
}

// A result corrected after the validation: the percentages or IMPs worked out before are gone
// from the board and from the file, which reads back not validated until validated again.
TEST(SaisieFeuille, ACorrectionAfterTheValidationLeavesNoStaleFigureInTheFile)
{
    for (const char* type : { "TPP", "MPQ" }) {
        Competition c = Nouvelle(type, 2);
        GrilleFeuille g;
        g.Remplit(c, 1, "anglais");
        Tape(g, c, 1, { "1", "3", "3NT", "S", "+1", "2C" }, "anglais");
        Tape(g, c, 2, { "2", "4", "3NT", "S", "=", "2C" }, "anglais");
        DialoguesScriptes d;
        g.Valide(c, d, "anglais");
        ASSERT_TRUE(c.Donnes[1].FeuillesValides) << type;
        EXPECT_TRUE(Relue(c).FeuillesValides) << type;

        // The line that made 3NT= now made 3NT+2: it is the best North-South score.
        const int ligne = c.Donnes[1].Feuilles[1].Resultat == "=" ? 1 : 2;
        g(ligne, ColResultat) = "+2";
        g.QuitteCellule(c, { ligne, ColResultat }, Touche::Droite, "anglais");
        const board& b = c.Donnes[1];
        EXPECT_FALSE(b.FeuillesValides) << type;
        EXPECT_EQ(b.Feuilles[1].PourcentNS, "") << type;
        EXPECT_EQ(b.ResultatIMP, 0) << type;
        EXPECT_EQ(g(1, ColPourcentNS), "") << type;
        const board relue = Relue(c);
        EXPECT_FALSE(relue.FeuillesValides) << type;
        EXPECT_EQ(relue.Feuilles[ligne].ScoreNS, 460) << type;
        EXPECT_EQ(relue.Feuilles[1].PourcentNS, "") << type;

        g.Valide(c, d, "anglais");
        EXPECT_TRUE(Relue(c).FeuillesValides) << type;
        if (std::string(type) == "TPP") {
            EXPECT_EQ(c.Donnes[1].Feuilles[1].PourcentNS, "100,00");
        }
    }
}

TEST(SaisieFeuille, AnEmptiedCellEmptiesItsField)
{
    Competition c = Nouvelle("TPP", 2);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "3", "4S", "N", "=", "AH" }, "anglais");
    ASSERT_EQ(c.Donnes[1].Feuilles[1].ScoreNS, 420);
    for (const int colonne : { ColResultat, ColEO }) {
        g(1, colonne).clear();
        EXPECT_TRUE(g.QuitteCellule(c, { 1, colonne }, Touche::Bas, "anglais").avis.empty());
    }
    const ResultsSheet& f = c.Donnes[1].Feuilles[1];
    EXPECT_EQ(f.Resultat, "");
    EXPECT_EQ(f.PaireEO, 0);
    EXPECT_EQ(f.ScoreNS, 0); // the line is not complete any more
    EXPECT_EQ(g(1, ColPointsNS), "");
    GrilleFeuille encore;
    encore.Remplit(c, 1, "anglais");
    EXPECT_EQ(encore(1, ColResultat), "");
    EXPECT_EQ(encore(1, ColEO), "");
}

// A board played at fewer tables than the competition has: its grid shows the competition's
// rows, but a result on a row past the board's own count is refused when typed, never kept
// until the validation silently drops it.
TEST(SaisieFeuille, ALinePastTheBoardsTablesIsRefusedWhenTyped)
{
    Competition c = Nouvelle("TPP", 3);
    c.Donnes[1].NombreFeuilles = 2;
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    ASSERT_EQ(g.Lignes(), 3);
    g(3, ColNS) = "3";
    const Reaction r = g.QuitteCellule(c, { 3, ColNS }, Touche::Entree, "french");
    ASSERT_EQ(r.avis.size(), 1u);
    EXPECT_EQ(r.avis[0].texte,
        "Cette donne n'est jouée qu'à 2 table(s) : la ligne n'existe pas. « Modifier [donnes] » "
        "change le nombre de tables de la donne.");
    EXPECT_EQ(r.curseur, (Cellule { 3, ColNS }));
    EXPECT_EQ(g(3, ColNS), "");
    EXPECT_EQ(c.Donnes[1].Feuilles.size(), 4u); // nothing stored past the board's lines
    EXPECT_EQ(c.Donnes[1].Feuilles[3], ResultsSheet {});
}

// Validating again proposes an adjusted line's stored marks; cancelling the boxes keeps them.
TEST(SaisieFeuille, ValidatingAgainKeepsTheAdjustedMarksUnlessChanged)
{
    Competition c = Nouvelle("TPP", 3);
    GrilleFeuille g;
    g.Remplit(c, 1, "anglais");
    Tape(g, c, 1, { "1", "4", "4S", "N", "=", "2C" }, "anglais");
    Tape(g, c, 2, { "2", "5", "A", "", "", "" }, "anglais");
    Tape(g, c, 3, { "3", "6", "3NT", "S", "=", "2C" }, "anglais");
    DialoguesScriptes d;
    d.saisies = { "60", "40" };
    g.Valide(c, d, "anglais");
    const auto ajustee = [&]() -> const ResultsSheet& {
        for (const ResultsSheet& f : c.Donnes[1].Feuilles)
            if (f.Contrat == "A") return f;
        return c.Donnes[1].Feuilles[0];
    };
    ASSERT_EQ(ajustee().PourcentNS, "60,00");
    d.invites.clear();
    d.saisies = { std::nullopt, std::nullopt };
    g.Valide(c, d, "anglais");
    EXPECT_EQ(ajustee().PourcentNS, "60,00");
    EXPECT_EQ(ajustee().PourcentEO, "40,00");
    d.saisies = {}; // the boxes' proposals accepted as they are
    g.Valide(c, d, "anglais");
    EXPECT_EQ(ajustee().PourcentNS, "60,00");
    EXPECT_EQ(ajustee().PourcentEO, "40,00");
}

} // namespace
} // namespace plio
