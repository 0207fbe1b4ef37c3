// The result sheet window: cells checked as they are left, lines scored, the sheet validated
// with percentages or IMPs and written; moving among the boards; the modify and
// complete-players commands.
#include "SaisieFixture.h"

#include "competition/ChargeFichierPBN.h"
#include "model/Notation.h"

#include <QTest>

namespace plio::test {
namespace {

class FeuilleDeResultatsTest : public SaisieFixture {
protected:
    // A competition of 3 tables and 4 random boards (numbered, dealt), board 1 shown.
    void Prepare(const std::string& langue, bool match = false)
    {
        Demarre(langue);
        Formulaire f;
        f.aleatoires = true;
        f.match = match;
        f.paires = match ? "2" : "3";
        Cree(f);
        retours.clear();
        dialogues.messages.clear();
    }
    // Cells typed one after the other, each left with Enter.
    void TapeCellules(std::initializer_list<const char*> cellules)
    {
        for (const char* cellule : cellules) {
            QTest::keyClicks(Grille(), QString::fromUtf8(cellule));
            QTest::keyClick(Grille(), Qt::Key_Return);
        }
    }
    GrilleSaisie* Grille() const { return Feuille().StringGrid1; }
    std::string Cellule(int ligne, int colonne) const
    {
        return Grille()->Texte(ligne, colonne).toStdString();
    }
    // A lead the player on lead holds, in the interface's notation.
    std::string Entame(int declarant) const
    {
        const int entameur = Suivant[static_cast<std::size_t>(declarant)];
        const char* couleurs = Langue == "french" ? " TKCP" : " CDHS";
        for (int couleur = 4; couleur >= 1; --couleur)
            for (int rang = 12; rang >= 0; --rang)
                if (Donnes[1].Cartes[entameur][couleur][rang])
                    return LettreRang(rang, Langue) + couleurs[couleur];
        return {};
    }
};

TEST_F(FeuilleDeResultatsTest, LinesAreScoredAsSoonAsTheyAreComplete)
{
    Prepare("anglais");
    const std::string entame = Entame(Nord);
    TapeCellules({ "1", "4", "4s", "n", "+1", entame.c_str() });
    EXPECT_EQ(Cellule(1, ColContrat), "4S"); // typed upper case
    EXPECT_EQ(Cellule(1, ColPointsNS), "450");
    EXPECT_EQ(Cellule(1, ColPointsEO), "0");
    EXPECT_EQ(Grille()->Curseur(), (plio::Cellule { 2, ColNS })); // the next table
    TapeCellules({ "2", "5", "PA" });
    EXPECT_EQ(Cellule(2, ColDeclarant), "-");
    EXPECT_EQ(Cellule(2, ColPointsNS), "0");
    Grille()->PlaceCurseur({ 3, ColNS });
    TapeCellules({ "3", "6", "A" });
    EXPECT_EQ(Cellule(3, ColPointsNS), "M");
    EXPECT_EQ(Cellule(3, ColPointsEO), "M");
    EXPECT_EQ(Donnes[1].Feuilles[1].ScoreNS, 450);
    EXPECT_EQ(dialogues.messages, std::vector<std::string> {});
}

TEST_F(FeuilleDeResultatsTest, ARefusedCellIsEmptiedAndTakesTheCursorBack)
{
    Prepare("anglais");
    TapeCellules({ "1", "4", "8S" });
    EXPECT_EQ(dialogues.messages.back(), "Typographical error");
    EXPECT_EQ(Cellule(1, ColContrat), "");
    EXPECT_EQ(Grille()->Curseur(), (plio::Cellule { 1, ColContrat }));
    // A pair number an earlier line holds.
    Grille()->PlaceCurseur({ 2, ColNS });
    TapeCellules({ "1" });
    EXPECT_EQ(dialogues.messages.back(), "Number previously used");
    // A cell typed again as it is changes nothing with an arrow; Enter checks it again.
    Grille()->PlaceCurseur({ 1, ColNS });
    const auto avant = dialogues.messages.size();
    QTest::keyClick(Grille(), Qt::Key_Right);
    EXPECT_EQ(dialogues.messages.size(), avant);
    EXPECT_EQ(Grille()->Curseur(), (plio::Cellule { 1, ColEO }));
    // The cursor goes left with the Left key.
    QTest::keyClick(Grille(), Qt::Key_Left);
    EXPECT_EQ(Grille()->Curseur(), (plio::Cellule { 1, ColNS }));
}

TEST_F(FeuilleDeResultatsTest, ValidationComputesThePercentagesOrdersAndWritesTheSheet)
{
    Prepare("french");
    const std::string entame = Entame(Sud);
    TapeCellules({ "1", "4", "1SA", "S", "=", entame.c_str() });
    TapeCellules({ "2", "5", "3SA", "S", "=", entame.c_str() });
    TapeCellules({ "3", "6", "1SA", "S", "=", entame.c_str() });
    dialogues.messages.clear();
    Feuille().SpeedButton3Click();
    EXPECT_TRUE(Donnes[1].FeuillesValides);
    EXPECT_EQ(retours.back(), "Feuille validée");
    // The game bid scores best: its line comes first.
    EXPECT_EQ(Cellule(1, ColNS), "2");
    EXPECT_EQ(Cellule(1, ColPourcentNS), "100");
    EXPECT_EQ(Cellule(3, ColPourcentNS), "25");
    Competition relue;
    DialoguesScriptes autres;
    ASSERT_TRUE(ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "anglais").resultat.reussi());
    EXPECT_EQ(relue.Donnes[1].Feuilles[1].Contrat, "3NT"); // the file's notation
    EXPECT_TRUE(relue.Donnes[1].FeuillesValides);
    EXPECT_FALSE(Document().NonEnregistree());

    // A cell changed: the sheet is no longer valid, its percentages gone.
    Grille()->PlaceCurseur({ 3, ColResultat });
    TapeCellules({ "+1" });
    EXPECT_FALSE(Donnes[1].FeuillesValides);
    EXPECT_EQ(Cellule(1, ColPourcentNS), "");
}

TEST_F(FeuilleDeResultatsTest, ValidationStopsAtTheFirstRefusedCellAndWritesWhatIsStored)
{
    Prepare("anglais");
    TapeCellules({ "1", "4", "PA" });
    Feuille().SpeedButton3Click();
    EXPECT_EQ(retours.back(), " Typographical error");
    EXPECT_EQ(Grille()->Curseur(), (plio::Cellule { 2, ColNS }));
    EXPECT_FALSE(Donnes[1].FeuillesValides);
    Competition relue;
    DialoguesScriptes autres;
    ChargeFichierPBN(relue, Tournoi.NomFichier, autres, "anglais");
    EXPECT_EQ(relue.Donnes[1].Feuilles[1].Contrat, "PA");
    // Clearing empties the grid and the board's lines, not their count, once the director
    // says so.
    dialogues.reponses = { false };
    Feuille().SpeedButton4Click();
    EXPECT_EQ(Donnes[1].Feuilles[1].Contrat, "PA");
    EXPECT_EQ(dialogues.messages.back(), "Clear the whole result sheet of deal n° 1 ?");
    dialogues.reponses = { true };
    Feuille().SpeedButton4Click();
    EXPECT_EQ(Cellule(1, ColNS), "");
    EXPECT_EQ(Donnes[1].Feuilles[1], ResultsSheet {});
    EXPECT_EQ(Donnes[1].NombreFeuilles, 3);
}

TEST_F(FeuilleDeResultatsTest, AMatchGivesEachTeamsNumberToTheOtherTableAndItsIMPs)
{
    Prepare("anglais", true);
    EXPECT_TRUE(Feuille().StringGrid2->isVisibleTo(&Feuille()));
    const std::string entame = Entame(Nord);
    TapeCellules({ "3" });
    EXPECT_EQ(Cellule(2, ColEO), "3");
    TapeCellules({ "8", "4S", "N", "+1", entame.c_str() });
    TapeCellules({ "8", "3", "4S", "N", "-1", entame.c_str() });
    Feuille().SpeedButton3Click();
    EXPECT_EQ(Feuille().StringGrid2->item(0, 0)->text().toStdString(), "IMP n°3");
    EXPECT_EQ(Feuille().StringGrid2->item(1, 0)->text().toStdString(), "11 to team 3");
    EXPECT_TRUE(Donnes[1].FeuillesValides);
}

TEST_F(FeuilleDeResultatsTest, NavigationShowsTheBoardReachedWithItsState)
{
    Prepare("anglais");
    Feuille().SpeedButton8Click(); // previous on the first board: nothing
    EXPECT_TRUE(retours.empty());
    Feuille().SpeedButton10Click();
    EXPECT_EQ(Tournoi.DonneCourante, 4);
    EXPECT_EQ(Feuille().Legende->text().toStdString(), "Deal n° 4 [ 4 / 4 ]");
    Feuille().SpeedButton10Click(); // last on the last board: nothing
    Feuille().SpeedButton9Click(); // next on the last board: shown again
    EXPECT_EQ(retours.size(), 2u);
    // A board past the list is refused and asked again: the box keeps its proposal.
    for (const auto& [reponse, indice] : { std::pair { "0", 4 }, { "9", 4 }, { "2", 2 } }) {
        dialogues.saisies = { reponse };
        Feuille().SpeedButton11Click();
        EXPECT_EQ(Tournoi.DonneCourante, indice) << reponse;
    }
    EXPECT_EQ(dialogues.invites.back(), "Enter a number");
    Feuille().SpeedButton7Click();
    EXPECT_EQ(Tournoi.DonneCourante, 1);
    EXPECT_EQ(retours.back(), Message(76, "anglais"));
    EXPECT_EQ(Courante().Legende->text().toStdString(), "Deal n° 1 [ 1 / 4 ]");
}

TEST_F(FeuilleDeResultatsTest, NoCellIsTakenBeforeTheBoardHasANumber)
{
    Demarre("french");
    Cree();
    TapeCellules({ "1" });
    EXPECT_EQ(dialogues.messages.back(), Message(70, "french"));
    EXPECT_EQ(Cellule(1, ColNS), "");
    EXPECT_EQ(Donnes[1].Feuilles[1].PaireNS, 0);
}

TEST_F(FeuilleDeResultatsTest, TheModifyCommandTakesEffectAtOnce)
{
    Prepare("french");
    // Board number kept, 5 deals, pairs kept, 5 tables on this board.
    dialogues.saisies = { "1", "5", "3", "5" };
    Donne().SpeedButton4->click();
    EXPECT_EQ(Tournoi.NombreDonnes, 5);
    EXPECT_EQ(Donnes[1].NombreFeuilles, 5);
    EXPECT_EQ(Grille()->Lignes(), 5);
    EXPECT_EQ(Feuille().Legende->text().toStdString(), "Donne n° 1 [ 1 / 5 ]");
    EXPECT_EQ(Donne().StringGrid1->item(4, 1)->text().toStdString(), " 5");
    EXPECT_EQ(retours.back(), Message(74, "french")); // the deal is to be validated again
}

TEST_F(FeuilleDeResultatsTest, CompletingThePlayersShowsWhatThePairListHolds)
{
    Prepare("anglais");
    Document().Modifie([](Competition& c) {
        c.Tournoi.Paires[1].Numero = 12;
        c.Tournoi.Paires[1].Joueur1 = "F$DUPONT";
    });
    bool montree = false;
    nommeur = [&] {
        montree = true;
        EXPECT_EQ(Noms().StringGrid1->Texte(1, 0).toStdString(), "12");
        EXPECT_EQ(Noms().StringGrid1->Texte(1, 1).toStdString(), "DUPONT");
        EXPECT_EQ(Noms().StringGrid1->Lignes(), 6);
        Noms().SpeedButton1Click();
    };
    Donne().SpeedButton5->click();
    EXPECT_TRUE(montree);
}

TEST_F(FeuilleDeResultatsTest, HeadersInBothLanguages)
{
    Prepare("french");
    EXPECT_EQ(Grille()->horizontalHeaderItem(ColEntame)->text().toStdString(), "En");
    EXPECT_EQ(Feuille().windowTitle().toStdString(), "Feuille de résultats");
    Titre().Image2Click();
    EXPECT_EQ(Grille()->horizontalHeaderItem(ColEO)->text().toStdString(), "EV");
    EXPECT_EQ(Grille()->horizontalHeaderItem(ColEntame)->text().toStdString(), "Lc");
    EXPECT_EQ(Grille()->horizontalHeaderItem(ColPourcentEO)->text().toStdString(), "%EW");
    EXPECT_EQ(Feuille().SpeedButton4->text().toStdString(), "Initialise");
    EXPECT_EQ(Feuille().windowTitle().toStdString(), "Result sheet");
}

} // namespace
} // namespace plio::test
