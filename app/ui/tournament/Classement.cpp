/*
 * Builds the ranking window from the competition the document holds: a title frame, one grid and
 * two buttons laid out on the design size. AfficheClassement empties the window, computes and
 * sorts the ranking lines, and turns them, with the quality-of-play figures, into a grid of text.
 * It then fills the table, adds the pairs' tooltips and sizes the columns. It runs from the
 * constructor through FaitLangue, on every show, and on the document's replaced or modified
 * signals while the window is visible, so the grid follows the competition with no other refresh.
 */
#include "app/ui/tournament/Classement.h"

#include "app/ui/Services.h"
#include "app/ui/shell/NLabel.h"
#include "app/ui/tournament/Tableaux.h"
#include "tournament/Classement.h"
#include "tournament/GrilleClassement.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/Qualite.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace plio {

namespace {

constexpr int HauteurRangee = 26;

} // namespace

TForm17::TForm17(Contexte& c)
    : Fenetre(c, "TForm17")
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(FondVertPale);
    Titre = Cadre(8, 8, 1008, 44, JauneTitre, 12);
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setFont(Police(20, true));

    StringGrid1 = new QTableWidget(this);
    PrepareTableau(*StringGrid1, Police(14), Couleurs::VertMonnaie);
    // The pair's column is written from its left edge, five pixels in.
    StringGrid1->setStyleSheet(
        StringGrid1->styleSheet() + QStringLiteral("QTableView::item { padding-left: 5px; }"));
    // Rows keep the design's 26 units at any scale, since the height is multiplied by the vertical
    // scale factor.
    StringGrid1->verticalHeader()->setDefaultSectionSize(
        static_cast<int>(HauteurRangee * contexte.facteurs.EchelleY));
    Place(StringGrid1, 8, 60, 1008, 636);

    SpeedButton1 = BoutonImage("Qualite.bmp", 686, 706, 206, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton2 = BoutonRetour(898, 706);
    Place(SpeedButton2, 898, 706, 118, 48);

    // While hidden the window ignores both signals; showEvent rebuilds the grid anyway, so nothing
    // is lost.
    for (const auto signal :
        { &DocumentCompetition::CompetitionRemplacee, &DocumentCompetition::CompetitionModifiee })
        connect(&Document(), signal, this, [this] {
            if (isVisible()) AfficheClassement();
        });
    FaitLangue();
}

void TForm17::FaitLangue()
{
    setWindowTitle(Texte(LegendesClassement::Titre));
    SpeedButton1->setText(Texte(LegendesAnalyseTournoi::QualiteDuJeu));
    SpeedButton2->setText(Texte(LegendesCommunes::Retour));
    AfficheClassement();
}

void TForm17::Reinitialise()
{
    StringGrid1->clear();
    StringGrid1->setRowCount(0);
    StringGrid1->setColumnCount(0);
    Titre->setText(Texte(LegendesClassement::Titre));
}

void TForm17::Retour()
{
    hide();
}

void TForm17::showEvent(QShowEvent* evenement)
{
    AfficheClassement();
    // The grid is filled before the base class shows the window, so the old ranking is never seen.
    Fenetre::showEvent(evenement);
}

void TForm17::AfficheClassement()
{
    // Emptying first means a competition with no ranking leaves a blank grid and the bare title,
    // not the previous ranking.
    Reinitialise();
    const Competition& competition = Document().Lue();
    std::vector<Tclassemt> lignes;
    if (!FaitClassement(competition, lignes)) return;
    TrieClassement(lignes, competition.Tournoi);
    const Grille grille = GrilleClassement(
        competition.Tournoi, lignes, FaitQualiteDuJeu(competition, Langue), Langue);
    if (!competition.Tournoi.NomCompetition.empty())
        Titre->setText(Texte(LegendesClassement::Titre) + QStringLiteral("  —  ")
            + VersQt(competition.Tournoi.NomCompetition));
    // Column 1, the pairs, is left aligned; every other cell is centred.
    RemplitTableau(*StringGrid1, grille, CouleurClassement, [](int, int colonne) {
        return colonne == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    });
    const std::vector<int> paires = PairesDuClassement(competition.Tournoi, lignes);
    // Index 0 of paires gets no tooltip; each later entry r puts the full names of pair paires[r]
    // on row r, column 1.
    for (std::size_t r = 1; r < paires.size(); ++r)
        BulleNomsComplets(*StringGrid1, static_cast<int>(r), 1, competition.Tournoi, paires[r]);
    DimensionneColonnes();
}

void TForm17::DimensionneColonnes()
{
    // The pairs' column takes a larger share of the room left than the figures'; the grid is
    // as high as the ranking, within the window.
    Place(StringGrid1, 8, 60, 1008, 636);
    // These are nine weights. Column 1 gets three shares of the room for every share given to each
    // of columns 2 to 8, and column 0 gets a weight of zero.
    AjusteColonnes(*StringGrid1, { 0, 3, 1, 1, 1, 1, 1, 1, 1 });
    AjusteHauteur(*StringGrid1, StringGrid1->height());
}

void TForm17::SpeedButton1Click()
{
    Navigation().Offre<QualitesDuJeu>().AfficheQualites(0);
}

} // namespace plio
