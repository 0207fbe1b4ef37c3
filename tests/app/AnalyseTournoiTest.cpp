// The tournament analysis window and its report windows, opened by the title window's analyse
// command on competition files.
#include "FenetresFixture.h"

#include "app/ui/dealanalysis/AnalyseDonne.h"

#include "Fabrique.h"
#include "app/ui/shell/NLabel.h"
#include "app/ui/tournament/AnalyseTournoi.h"
#include "app/ui/tournament/Classement.h"
#include "app/ui/tournament/FeuilleDeRoute.h"
#include "app/ui/tournament/MainAffichee.h"
#include "app/ui/tournament/QualiteDuJeu.h"
#include "app/ui/tournament/Tableaux.h"
#include "model/Score.h"
#include "model/Textes.h"
#include "pbn/EcritureDialecte.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QTableWidget>
#include <filesystem>

namespace plio::test {
namespace {

// The pairs tournament of the tournament tests: 8 tables, 12 boards, analysed ("DFA").
const std::string FichierEssai = PLIO_SOURCE_DIR "/tests/tournament/fixtures/Essai_8_tables.pbn";

// A missing cell gives an invalid colour, so the comparison fails instead of dereferencing null.
QColor Fond(const QTableWidgetItem* cellule)
{
    return cellule ? cellule->background().color() : QColor();
}

QColor Couleur(const CouleurRVB& c)
{
    return QColor(c.Rouge, c.Vert, c.Bleu);
}

// Opens competition files in the tournament analysis window (TForm10) through the title window,
// and compares its reports with the command-line tool's JSON output.
class AnalyseTournoiTest : public FenetresFixture {
protected:
    // The user analyses a file copied into the competition folder.
    void Analyse(const std::string& source, const std::string& langue = "french")
    {
        // copy_file with default options throws if the target exists, so each test starts from a
        // fresh competition folder. ChoisitALaDemande prepares the chooser's answer before
        // SpeedButton5 asks for the file.
        Demarre(langue);
        const std::string nom = std::filesystem::path(source).filename().string();
        std::filesystem::copy_file(source, contexte.reps.RepertoireFichiers + "/" + nom);
        ChoisitALaDemande(nom);
        Titre().show();
        Titre().SpeedButton5->click();
    }
    // A competition written by the program's writer, analysed by the user.
    void Analyse(const Competition& competition, const std::string& nom)
    {
        Demarre();
        // The competition is written to a file in the program's own PBN text and then read back
        // like any user file.
        EcritFichier(
            contexte.reps.RepertoireFichiers + "/" + nom, TexteFichierPBN(competition, "anglais"));
        ChoisitALaDemande(nom);
        Titre().show();
        Titre().SpeedButton5->click();
    }
    TForm10& FenetreAnalyse() const { return static_cast<TForm10&>(Obtient(Forme::TForm10)); }
    TForm17& Classement() const { return static_cast<TForm17&>(Obtient(Forme::TForm17)); }
    TForm18& Feuille() const { return static_cast<TForm18&>(Obtient(Forme::TForm18)); }
    TForm19& Qualite() const { return static_cast<TForm19&>(Obtient(Forme::TForm19)); }

    // Unlike the card click in the deal analysis tests, this sends a release with no button still
    // held, which is what the lead boxes act on.
    void Clique(QWidget& controle)
    {
        const QPointF centre(controle.width() / 2.0, controle.height() / 2.0);
        QMouseEvent clic(QEvent::MouseButtonRelease, centre, controle.mapToGlobal(centre),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&controle, &clic);
    }
    // The colour of every lead box that is not at rest.
    std::vector<int> BoitesColorees() const
    {
        std::vector<int> colorees;
        for (int entameur = 1; entameur <= 4; ++entameur)
            for (int strain = 1; strain <= 5; ++strain) {
                // Box codes are 10 * leader + strain, with strain 5 for no trump: East leading
                // against spades is 44, West against no trump is 25.
                const int code = 10 * entameur + strain;
                // Cream is the colour of a box at rest.
                if (FenetreAnalyse().CouleurBoite(code) != Couleur(Couleurs::Creme))
                    colorees.push_back(code);
            }
        return colorees;
    }
    QColor CouleurCarte(int siege, int couleur, int rang) const
    {
        const QLabel* carte = FenetreAnalyse().Main(siege)->CarteMontree(couleur, rang);
        // A card that is not drawn gives an invalid colour.
        return carte ? carte->palette().color(QPalette::Window) : QColor();
    }
    // The JSON the command-line tool prints for these arguments.
    QJsonObject Commande(const QStringList& arguments) const
    {
        QProcess cli;
        cli.start(QStringLiteral(PLIO_CLI), arguments);
        // Waits up to a minute; a non-zero exit code shows the tool's error output in the failure.
        EXPECT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        // Output that is not a JSON object gives an empty object, and the grid comparisons then
        // fail.
        return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    }
    static Grille GrilleJson(const QJsonObject& objet)
    {
        // Row 0 holds the "columns" headers and each entry of "rows" follows, the same shape
        // ContenuTableau gives for a table.
        Grille grille(1);
        for (const QJsonValue& colonne : objet[QStringLiteral("columns")].toArray())
            grille[0].push_back(colonne.toString().toStdString());
        for (const QJsonValue& rangee : objet[QStringLiteral("rows")].toArray()) {
            grille.emplace_back();
            for (const QJsonValue& cellule : rangee.toArray())
                grille.back().push_back(cellule.toString().toStdString());
        }
        return grille;
    }
};

TEST_F(AnalyseTournoiTest, OpensOnTheFirstDealWithItsHandsTricksParAndResults)
{
    Analyse(FichierEssai);
    ASSERT_TRUE(Visible(Forme::TForm10));
    EXPECT_FALSE(Visible(Forme::TForm1));
    TForm10& f = FenetreAnalyse();
    EXPECT_EQ(f.DonneCourante(), 1);
    EXPECT_EQ(f.LabelDonne->text().toStdString(), " Donne n°1 [ 1 / 12 ]");
    EXPECT_EQ(f.LabelDonneur->text().toStdString(), " Donneur   Nord");
    EXPECT_EQ(f.LabelTables->text().toStdString(), "8 tables   ");
    EXPECT_EQ(f.LabelIndice->text().toStdString(), "Donne 1");
    // North holds AKQJ2 of spades and K32 of hearts, South T9876 of spades, West no spade.
    EXPECT_EQ(f.Main(Nord)->Ligne(4).toStdString(), "ARDV2");
    EXPECT_EQ(f.Main(Nord)->Ligne(3).toStdString(), "R32");
    EXPECT_EQ(f.Main(Sud)->Ligne(4).toStdString(), "X9876");
    EXPECT_EQ(f.Main(Ouest)->Ligne(4).toStdString(), "");
    EXPECT_EQ(f.Main(Ouest)->Ligne(1).toStdString(), "X9876");
    // Double-dummy tricks per declarer and strain: North makes 10 in spades, East 4 in no trump.
    EXPECT_EQ(f.LabelPlis(Nord, 4)->text().toStdString(), "10 ");
    EXPECT_EQ(f.LabelPlis(Est, 5)->text().toStdString(), "4 ");
    EXPECT_EQ(f.LabelPar->text().toStdString(), " Par : 4P par NS  ");

    const Grille resultats = ContenuTableau(*f.StringGrid1);
    // The header row and one row per table, 8 in all.
    ASSERT_EQ(resultats.size(), 9u);
    EXPECT_EQ(resultats[0],
        (std::vector<std::string> {
            "NS", "EO", "Co", "De", "Re", "En", "Pts-NS", "Pts-EO", "%", "%" }));
    EXPECT_EQ(resultats[1],
        (std::vector<std::string> { "1  Mr Nord1  Mme Sud1", "9  Mr Nord9  Mme Sud9", "4P", "N",
            "=", "RC", "420", "0", "71", "29" }));
    // 100,00 and 07,14 as whole percentages.
    EXPECT_EQ(resultats[3][8], "100");
    EXPECT_EQ(resultats[4][8], "7");
    EXPECT_FALSE(f.StringGrid2->isVisible());
    // The names a display name may cut are whole in the cell's hint.
    EXPECT_EQ(f.StringGrid1->item(0, 1)->toolTip().toStdString(), "Mr Nord9, Mme Sud9");
}

TEST_F(AnalyseTournoiTest, EnglishTextsAndCardLetters)
{
    Analyse(FichierEssai, "anglais");
    TForm10& f = FenetreAnalyse();
    EXPECT_EQ(f.LabelDonne->text().toStdString(), " Deal n°1 [ 1 / 12 ]");
    EXPECT_EQ(f.LabelDonneur->text().toStdString(), " Dealer   North");
    EXPECT_EQ(f.LabelDonneurCourt->text().toStdString(), "Dealer N");
    EXPECT_EQ(f.Main(Nord)->Ligne(4).toStdString(), "AKQJ2");
    EXPECT_EQ(f.LabelPar->text().toStdString(), " Par : 4S by SN  ");
    EXPECT_EQ(ContenuTableau(*f.StringGrid1)[0][5], "Lc");
    EXPECT_EQ(ContenuTableau(*f.StringGrid1)[1][2], "4S");
    EXPECT_EQ(f.SpeedButton16->text().toStdString(), "Ranking");
    EXPECT_EQ(f.SpeedButton20->text().toStdString(), "RETURN");
}

TEST_F(AnalyseTournoiTest, NavigationStopsAtBothEnds)
{
    Analyse(FichierEssai);
    TForm10& f = FenetreAnalyse();
    // SpeedButton10 to 14 are first, previous, go to, next and last; the first and last deals are
    // limits.
    f.SpeedButton11->click(); // previous on the first deal
    EXPECT_EQ(f.DonneCourante(), 1);
    f.SpeedButton13->click();
    EXPECT_EQ(f.DonneCourante(), 2);
    EXPECT_EQ(f.LabelDonne->text().toStdString(), " Donne n°2 [ 2 / 12 ]");
    f.SpeedButton14->click();
    EXPECT_EQ(f.DonneCourante(), 12);
    f.SpeedButton13->click(); // next on the last deal
    EXPECT_EQ(f.DonneCourante(), 12);
    f.SpeedButton11->click();
    EXPECT_EQ(f.DonneCourante(), 11);
    f.SpeedButton10->click();
    EXPECT_EQ(f.DonneCourante(), 1);
}

TEST_F(AnalyseTournoiTest, GoToTakesOnlyADealOfTheCompetition)
{
    Analyse(FichierEssai);
    TForm10& f = FenetreAnalyse();
    // A number past the deals is refused and asked again; the box then keeps its proposal, 1.
    const std::pair<std::optional<std::string>, int> cas[] = { { "7", 7 }, { "0", 1 }, { "99", 1 },
        { "12", 12 }, { "-4", 1 }, { "5", 5 }, { std::nullopt, 5 } };
    for (const auto& [reponse, attendue] : cas) {
        dialogues.saisies = { reponse };
        f.SpeedButton12->click();
        EXPECT_EQ(f.DonneCourante(), attendue) << reponse.value_or("cancel");
    }
    EXPECT_EQ(dialogues.invites.back(), "Aller à la donne n°");
    EXPECT_EQ(dialogues.messages, std::vector<std::string>(3, Message(11, "french")));
    // Only a whole number is taken.
    dialogues.messages.clear();
    // A word is refused like an out-of-range number, and the next answer is taken.
    dialogues.saisies = { "trois", "3" };
    f.SpeedButton12->click();
    EXPECT_EQ(f.DonneCourante(), 3);
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(11, "french") });
}

TEST_F(AnalyseTournoiTest, EveryCardIsNarrowedWhenTheLongestSuitWouldNotFit)
{
    Analyse(FichierEssai);
    const auto largeurCarte = [this](int siege, int couleur) {
        return FenetreAnalyse().Main(siege)->CarteMontree(couleur, 12)->width();
    };
    const int normale = largeurCarte(Nord, 4);
    // Each hand of board 1 gets one 13-card suit, so North's spade line holds 13 cards.
    Document().Modifie([](Competition& c) {
        c.Donnes[1].LigneDonne = R"([Deal "N:AKQJT98765432... .AKQJT98765432.. )"
                                 R"(..AKQJT98765432. ...AKQJT98765432"])";
        LitDonne(c.Donnes[1]);
    });
    const MainAffichee& nord = *FenetreAnalyse().Main(Nord);
    EXPECT_EQ(nord.Ligne(4).toStdString(), "ARDVX98765432");
    for (int rang = 0; rang <= 12; ++rang) {
        const QRect carte = nord.CarteMontree(4, rang)->geometry();
        // All 13 cards must stay inside the hand's widget.
        EXPECT_TRUE(nord.rect().contains(carte)) << rang;
    }
    EXPECT_LT(largeurCarte(Nord, 4), normale);
    // The narrowing reaches every hand: East's long hearts get the same width as North's spades.
    EXPECT_EQ(largeurCarte(Est, 3), largeurCarte(Nord, 4));
}

TEST_F(AnalyseTournoiTest, LeadBoxHighlightsItselfAndColoursTheCorrectLeads)
{
    Analyse(FichierEssai);
    TForm10& f = FenetreAnalyse();
    const QColor blanc(Qt::white);
    const QColor vert = Couleur(Couleurs::VertMonnaie);
    EXPECT_TRUE(BoitesColorees().empty());

    // East against spades by North: of the king and queen of hearts the analysis stored, East
    // holds the queen.
    Clique(*f.Boite(44));
    EXPECT_EQ(BoitesColorees(), std::vector<int> { 44 });
    EXPECT_EQ(f.CouleurBoite(44), Couleur(Couleurs::Magenta));
    // Only the lead the analysis stored that East holds turns green; the other card named in the
    // analysis stays white in its holder's hand.
    EXPECT_EQ(CouleurCarte(Est, 3, 10), vert);
    EXPECT_EQ(CouleurCarte(Est, 3, 12), blanc);
    EXPECT_EQ(CouleurCarte(Nord, 3, 11), blanc);

    // Another box: the previous cards are back to white. West against no trump: the ace of
    // spades is not in West's hand, so no card turns green.
    Clique(*f.Boite(25));
    EXPECT_EQ(BoitesColorees(), std::vector<int> { 25 });
    EXPECT_EQ(CouleurCarte(Est, 3, 10), blanc);
    for (int siege = 1; siege <= 4; ++siege)
        for (int couleur = 1; couleur <= 4; ++couleur)
            for (int rang = 0; rang <= 12; ++rang)
                if (f.Main(siege)->CarteMontree(couleur, rang)) {
                    EXPECT_EQ(CouleurCarte(siege, couleur, rang), blanc);
                }

    // Moving to another deal puts the boxes back at rest.
    f.SpeedButton13->click();
    EXPECT_TRUE(BoitesColorees().empty());
}

TEST_F(AnalyseTournoiTest, LeadBoxesDoNothingOnIncompleteHandsOrWithoutAFile)
{
    Analyse(FichierEssai);
    TForm10& f = FenetreAnalyse();
    // An invalid deal draws no hands, so the leads call colours nothing.
    Document().Modifie([](Competition& c) { c.Donnes[1].DonneValide = false; });
    f.FaitEntames(44000);
    EXPECT_TRUE(BoitesColorees().empty());
    EXPECT_EQ(f.Main(Est)->CarteMontree(3, 10), nullptr); // the hands are not drawn

    // After the general reset no deal is current and the results table is empty.
    Titre().SpeedButton13->click(); // the general reset: no file any more
    f.FaitEntames(44000);
    EXPECT_TRUE(BoitesColorees().empty());
    EXPECT_EQ(f.DonneCourante(), 0);
    EXPECT_EQ(f.StringGrid1->rowCount(), 0);
}

TEST_F(AnalyseTournoiTest, RowsOfEqualPercentageShareAColour)
{
    Analyse(FichierEssai);
    // Rows of equal percentage get the same colour: 70 and 70 one, 55 another, 40 and 40 a third.
    const std::vector<std::string> pourcents { "70,00", "70,00", "55,00", "40,00", "40,00" };
    Document().Modifie([&pourcents](Competition& c) {
        board& donne = c.Donnes[1];
        donne.NombreFeuilles = 5;
        for (std::size_t l = 1; l <= pourcents.size(); ++l)
            donne.Feuilles[l].PourcentNS = pourcents[l - 1];
    });
    const QTableWidget& grille = *FenetreAnalyse().StringGrid1;
    ASSERT_EQ(grille.rowCount(), 5);
    const CouleurRVB attendues[] = { { 0, 255, 240 }, { 0, 255, 240 }, { 127, 240, 255 },
        { 254, 255, 240 }, { 254, 255, 240 } };
    for (int r = 0; r < 5; ++r) {
        // Column 8 shows the percentage as ArrondiPourcent rounds it.
        EXPECT_EQ(grille.item(r, 8)->text().toStdString(), ArrondiPourcent(pourcents[r]));
        for (int c = 0; c < grille.columnCount(); ++c)
            EXPECT_EQ(Fond(grille.item(r, c)), Couleur(attendues[r])) << r << " " << c;
    }
}

// The example team match, analysed by a stand-in solver: its two tables are compared in IMPs.
TEST_F(AnalyseTournoiTest, TeamMatchShowsTheScoresAndTheIMPsBesideThem)
{
    Demarre();
    Document().resolveur = [](Competition& c, const OptionsAnalyse&) {
        for (int d = 1; d <= c.Tournoi.NombreDonnes; ++d)
            for (auto& plis : c.Donnes[static_cast<std::size_t>(d)].Plis)
                plis.fill(7);
        return IssueAnalyse::Terminee;
    };
    const std::string nom = "Match_Exemple_MPQ.pbn";
    std::filesystem::copy_file(std::string(PLIO_SOURCE_DIR) + "/examples/" + nom,
        contexte.reps.RepertoireFichiers + "/" + nom);
    ChoisitALaDemande(nom);
    Titre().SpeedButton5->click();
    ASSERT_TRUE(Visible(Forme::TForm10));
    TForm10& f = FenetreAnalyse();
    EXPECT_TRUE(f.StringGrid2->isVisible());
    // The IMP table appears only for the team match and is headed by the current deal's number.
    EXPECT_EQ(f.StringGrid2->horizontalHeaderItem(0)->text().toStdString(), "IMP n°1");
    EXPECT_EQ(f.StringGrid2->item(0, 0)->text().toStdString(), "4");
    const Grille resultats = ContenuTableau(*f.StringGrid1);
    ASSERT_EQ(resultats.size(), 3u);
    // Header and two tables; the two percentage columns are gone.
    EXPECT_EQ(resultats[0].size(), 8u); // no percentages
    EXPECT_EQ(resultats[1][2], "2K");
    for (std::size_t table = 1; table <= 2; ++table) {
        // This f shadows the window: it is the result sheet of the table whose scores the row must
        // show.
        const ResultsSheet& f = Donnes[1].Feuilles[table];
        EXPECT_EQ(resultats[table][6], std::to_string(f.ScoreNS));
        EXPECT_EQ(resultats[table][7], std::to_string(f.ScoreEO));
    }
    f.SpeedButton13->click();
    EXPECT_EQ(f.StringGrid2->horizontalHeaderItem(0)->text().toStdString(), "IMP n°2");
}

TEST_F(AnalyseTournoiTest, AFileWithIncompleteDealsIsRefused)
{
    Analyse(PLIO_SOURCE_DIR "/examples/Donne_Incomplete.pbn");
    // One message; the analysis window stays closed and the title window stays open.
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(40, "french") });
    EXPECT_FALSE(Visible(Forme::TForm10));
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(AnalyseTournoiTest, RankingRouteSheetAndQualityShowTheRowsOfTheCommandLineTool)
{
    Analyse(FichierEssai);
    const QString fichier = QString::fromStdString(FichierEssai);

    FenetreAnalyse().SpeedButton16->click();
    ASSERT_TRUE(Visible(Forme::TForm17));
    // The ranking grid must equal the tool's "rank" output; the hint gives the pair's full names.
    EXPECT_EQ(ContenuTableau(*Classement().StringGrid1),
        GrilleJson(Commande({ "rank", fichier, "--lang", "fr", "--json" })));
    EXPECT_EQ(Classement().StringGrid1->item(0, 1)->toolTip().toStdString(), "Mr Nord1, Mme Sud1");
    Classement().SpeedButton2->click();
    EXPECT_FALSE(Visible(Forme::TForm17));
    EXPECT_TRUE(Visible(Forme::TForm10));

    // The route sheet asks for a pair number; 9 is answered.
    dialogues.saisies = { "9" };
    FenetreAnalyse().SpeedButton17->click();
    ASSERT_TRUE(Visible(Forme::TForm18));
    EXPECT_EQ(dialogues.invites.back(), "Paire n°");
    const QJsonObject route = Commande({ "route", fichier, "9", "--lang", "fr", "--json" });
    EXPECT_EQ(Feuille().Titre->text(), route[QStringLiteral("title")].toString());
    EXPECT_EQ(ContenuTableau(*Feuille().StringGrid1),
        GrilleJson(route[QStringLiteral("boards")].toObject()));
    EXPECT_EQ(ContenuTableau(*Feuille().StringGrid2),
        GrilleJson(route[QStringLiteral("summary")].toObject()));
    // Board 1, nobody vulnerable: its index beside the picture.
    const QTableWidgetItem* donne1 = Feuille().StringGrid1->item(0, 0);
    EXPECT_EQ(donne1->text().toStdString(), "1");
    EXPECT_FALSE(donne1->icon().isNull());
    // Par rows are green.
    const QJsonArray par
        = route[QStringLiteral("boards")].toObject()[QStringLiteral("par")].toArray();
    // A route row is green exactly when the tool marks it as par.
    for (int r = 0; r < par.size(); ++r)
        EXPECT_EQ(Fond(Feuille().StringGrid1->item(r, 2)) == Couleur(Couleurs::VertMonnaie),
            par[r].toBool())
            << r;

    // From the route sheet, the quality window with the pair's rows highlighted.
    Feuille().SpeedButton1->click();
    ASSERT_TRUE(Visible(Forme::TForm19));
    EXPECT_EQ(Qualite().PaireSelectionnee(), 9);
    const QJsonArray grilles
        = Commande({ "quality", fichier, "--lang", "fr", "--json" })[QStringLiteral("grids")]
              .toArray();
    ASSERT_EQ(grilles.size(), 6);
    int surlignees = 0;
    for (int i = 0; i < 6; ++i) {
        const QJsonObject attendue = grilles[i].toObject();
        EXPECT_EQ(Qualite().TitreGrille(i)->text(), attendue[QStringLiteral("title")].toString());
        const QTableWidget& grille = *Qualite().Grille(i);
        EXPECT_EQ(ContenuTableau(grille), GrilleJson(attendue)) << i;
        const QJsonArray paires = attendue[QStringLiteral("pairs")].toArray();
        for (int r = 0; r < paires.size(); ++r) {
            // In every quality grid, the rows of pair 9 are orange in column 5; column 0 is green
            // on every row.
            const bool choisie = paires[r].toInt() == 9;
            surlignees += choisie;
            EXPECT_EQ(Fond(grille.item(r, 5)) == Couleur(Couleurs::Orange), choisie) << i;
            EXPECT_EQ(Fond(grille.item(r, 0)), Couleur(Couleurs::VertMonnaie));
        }
    }
    EXPECT_EQ(surlignees, 8); // one row in four grids, two in the declarer and defence grids
}

TEST_F(AnalyseTournoiTest, RouteSheetOfAPairThatDoesNotExistIsRefused)
{
    Analyse(FichierEssai);
    // A pair number with no pair is refused with message 6; a cancelled prompt shows no message at
    // all.
    dialogues.saisies = { "17" };
    FenetreAnalyse().SpeedButton17->click();
    EXPECT_EQ(dialogues.messages, std::vector<std::string> { Message(6, "french") });
    EXPECT_FALSE(Visible(Forme::TForm18));
    dialogues.saisies = { std::nullopt };
    FenetreAnalyse().SpeedButton17->click();
    EXPECT_EQ(dialogues.messages.size(), 1u);
    EXPECT_FALSE(Visible(Forme::TForm18));
}

TEST_F(AnalyseTournoiTest, ReportsNeedValidResultSheets)
{
    // Analysed, but one sheet has no contract: state "DA".
    Competition c = CompetitionDeTest("TPP", 2, 2);
    // Deal 1's first sheet has no contract, and every deal gets a trick count, so the file counts
    // as analysed with invalid sheets.
    c.Donnes[1].Feuilles[1].Contrat.clear();
    for (std::size_t d = 1; d < c.Donnes.size(); ++d)
        c.Donnes[d].Plis[Sud][5] = 9;
    Analyse(c, "Club.pbn");
    ASSERT_TRUE(Visible(Forme::TForm10));
    ASSERT_EQ(EtatFichier, TEtatFichier::DonnesAnalysees);
    dialogues.messages.clear();
    for (QToolButton* rapport : { FenetreAnalyse().SpeedButton16, FenetreAnalyse().SpeedButton17,
             FenetreAnalyse().SpeedButton18 })
        rapport->click();
    // Each report is refused with message 42 before any prompt, so the route sheet asks for no
    // pair.
    EXPECT_EQ(dialogues.messages, std::vector<std::string>(3, Message(42, "french")));
    EXPECT_TRUE(dialogues.invites.empty());
    for (const Forme rapport : { Forme::TForm17, Forme::TForm18, Forme::TForm19 })
        EXPECT_FALSE(Visible(rapport));
    // The deal whose sheets are not valid shows no result; the other one does.
    EXPECT_EQ(ContenuTableau(*FenetreAnalyse().StringGrid1)[1][2], "");
    FenetreAnalyse().SpeedButton13->click();
    EXPECT_EQ(ContenuTableau(*FenetreAnalyse().StringGrid1)[1][2], "4P");
}

TEST_F(AnalyseTournoiTest, AnalyseTheDealOpensTheDealAnalysisOnTheCurrentDeal)
{
    Analyse(FichierEssai);
    // The last deal, then SpeedButton15, which opens the deal analysis on it.
    FenetreAnalyse().SpeedButton14->click();
    FenetreAnalyse().SpeedButton15->click();
    EXPECT_EQ(Document().Lue().Tournoi.DonneCourante, 12);
    EXPECT_FALSE(Visible(Forme::TForm10));
    ASSERT_TRUE(Visible(Forme::TForm11));
    auto& analyseDonne = static_cast<TForm11&>(Obtient(Forme::TForm11));
    EXPECT_EQ(analyseDonne.DonneEnCours().Couleurs, Document().Lue().Donnes[12].Couleurs);
    // Its return button comes back here.
    analyseDonne.Retour();
    EXPECT_FALSE(Visible(Forme::TForm11));
    EXPECT_TRUE(Visible(Forme::TForm10));
}

TEST_F(AnalyseTournoiTest, ReturnClosesTheReportsAndShowsTheTitleWindow)
{
    Analyse(FichierEssai);
    FenetreAnalyse().SpeedButton16->click();
    FenetreAnalyse().SpeedButton18->click();
    EXPECT_TRUE(Visible(Forme::TForm19));
    FenetreAnalyse().SpeedButton20->click();
    // Return closes every report still open along with the analysis window.
    for (const Forme fermee : { Forme::TForm10, Forme::TForm17, Forme::TForm19 })
        EXPECT_FALSE(Visible(fermee));
    EXPECT_TRUE(Visible(Forme::TForm1));
}

TEST_F(AnalyseTournoiTest, HelpOpensTheGuide)
{
    Analyse(FichierEssai);
    std::vector<std::string> ouverts;
    contexte.ouvreDocument = [&](const std::string& chemin) {
        ouverts.push_back(chemin);
        return true;
    };
    FenetreAnalyse().SpeedButton19->click();
    EXPECT_EQ(ouverts, std::vector<std::string> { contexte.reps.RepertoireAide + "AidePs.pdf" });
}

TEST_F(AnalyseTournoiTest, PublishWritesTheSiteInAFolderOfItsOwnAndOffersIt)
{
    Analyse(FichierEssai);
    const std::string choisi = donnees.filePath(QStringLiteral("Publie")).toStdString();
    std::filesystem::create_directories(choisi);
    std::vector<std::string> ouverts;
    contexte.ouvreDocument = [&](const std::string& chemin) {
        ouverts.push_back(chemin);
        return true;
    };

    // A cancelled folder choice writes nothing.
    dialogues.dossiers = { std::nullopt };
    FenetreAnalyse().SpeedButton21->click();
    EXPECT_TRUE(std::filesystem::is_empty(choisi));

    dialogues.dossiers = { choisi };
    // The answer yes accepts the offer to open the site, which opens its index.
    dialogues.reponses = { true };
    FenetreAnalyse().SpeedButton21->click();
    // The site goes into a new folder named after the file with "_site", holding an index and one
    // page per deal.
    const std::string site = choisi + "/Essai_8_tables_site";
    EXPECT_TRUE(std::filesystem::exists(site + "/index.html"));
    EXPECT_TRUE(std::filesystem::exists(site + "/donne-12.html"));
    EXPECT_EQ(ouverts, std::vector<std::string> { site + "/index.html" });
    ASSERT_FALSE(dialogues.messages.empty());
    EXPECT_NE(dialogues.messages.back().find(site), std::string::npos);
}

TEST_F(AnalyseTournoiTest, PublishingIntoAFolderThatCannotBeWrittenSaysWhich)
{
    Analyse(FichierEssai);
    const std::string fichier = donnees.filePath(QStringLiteral("pas-un-dossier")).toStdString();
    // An existing file given as the chosen folder makes the writing fail, and the message says
    // which path could not be written.
    EcritFichier(fichier, "x");
    dialogues.dossiers = { fichier };
    FenetreAnalyse().SpeedButton21->click();
    ASSERT_FALSE(dialogues.messages.empty());
    EXPECT_NE(dialogues.messages.back().find("n'a pas pu être écrit"), std::string::npos);
}

} // namespace
} // namespace plio::test
