/*
 * Builds the route sheet window for one pair: a title, a grid of boards, a summary grid and an
 * explanation line under each. FaitFeuilleDeRoute empties everything and checks that the pair
 * number exists. It then ranks the competition, asks the tournament code for that pair's sheet and
 * pours its board rows and summary into the two grids. InitialiseFiche then sizes the columns and
 * stacks the summary and the explanations under the boards. numeroPaire remembers the pair shown,
 * so language changes and document signals rebuild the same sheet; 0 means no pair and an empty
 * window.
 */
#include "app/ui/tournament/FeuilleDeRoute.h"

#include "app/ui/shell/NLabel.h"
#include "app/ui/tournament/Tableaux.h"
#include "tournament/Classement.h"
#include "tournament/FeuilleDeRoute.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NomAffiche.h"
#include "tournament/Qualite.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende BoutonQualite { "QUALITÉ DU JEU", "QUALITY OF THE PLAY" };
constexpr Legende BulleVulnerabilite { "Vulnérabilité : Nord-Sud, puis Est-Ouest",
    "Vulnerability: North-South, then East-West" };

constexpr int HauteurRangee = 26;
// The summary grid has twelve equal columns.
constexpr int UnitesParLigne = 12;
// Index of the opponents' column in the boards grid; it is left aligned and five units wide.
constexpr int ColonneAdversaires = 6;

} // namespace

TForm18::TForm18(Contexte& c)
    : Fenetre(c, "TForm18")
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(FondVertPale);
    Titre = Cadre(8, 8, 1008, 44, JauneTitre, 12);
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setFont(Police(18, true));

    // One scaled row height is shared by both grids.
    const int hauteur = static_cast<int>(HauteurRangee * contexte.facteurs.EchelleY);
    StringGrid1 = new QTableWidget(this);
    PrepareTableau(*StringGrid1, Police(14), Couleurs::VertMonnaie);
    StringGrid1->verticalHeader()->setDefaultSectionSize(hauteur);
    // Vulnerability icons are drawn at the size of the NV-NV picture.
    StringGrid1->setIconSize(Image("NV-NV.bmp").size());
    Place(StringGrid1, 8, 60, 1008, 470);

    StringGrid2 = new QTableWidget(this);
    PrepareTableau(*StringGrid2, Police(14), Couleurs::VertMonnaie);
    StringGrid2->verticalHeader()->setDefaultSectionSize(hauteur);
    // The summary's height is set for its rows, so no vertical scroll bar is needed.
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for a scroll bar under the two rows, should the captions be wider than the window.
    Place(StringGrid2, 8, 572, 1008, 124);

    // Both explanations are built alike here; InitialiseFiche places them once the grids are
    // sized.
    for (QLabel** explication : { &Explication1, &Explication2 }) {
        *explication = new QLabel(this);
        (*explication)->setFont(Police(11));
        (*explication)->setWordWrap(true);
    }

    SpeedButton1 = BoutonImage("Qualite.bmp", 666, 706, 226, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton2 = BoutonRetour(898, 706);
    Place(SpeedButton2, 898, 706, 118, 48);

    for (const auto signal :
        { &DocumentCompetition::CompetitionRemplacee, &DocumentCompetition::CompetitionModifiee })
        connect(&Document(), signal, this, [this] {
            // numeroPaire may be 0 here; FaitFeuilleDeRoute then finds no pair and leaves the
            // window empty.
            if (isVisible()) FaitFeuilleDeRoute(numeroPaire);
        });
    FaitLangue();
}

void TForm18::FaitLangue()
{
    setWindowTitle(Texte(LegendesFeuilleDeRoute::Titre));
    SpeedButton1->setText(Texte(BoutonQualite));
    SpeedButton2->setText(Texte(LegendesCommunes::Retour));
    // With no pair shown the grids are empty, so only the captions need translating.
    if (numeroPaire != 0) FaitFeuilleDeRoute(numeroPaire);
}

void TForm18::Reinitialise()
{
    numeroPaire = 0;
    Titre->clear();
    Titre->setToolTip(QString());
    for (QTableWidget* grille : { StringGrid1, StringGrid2 }) {
        grille->clear();
        grille->setRowCount(0);
        grille->setColumnCount(0);
    }
}

void TForm18::Retour()
{
    hide();
}

void TForm18::AfficheFeuilleDeRoute(int numero)
{
    FaitFeuilleDeRoute(numero);
    // The sheet is built before the window is shown.
    Navigation().Affiche(Forme::TForm18);
}

void TForm18::FaitFeuilleDeRoute(int numero)
{
    // Reinitialise sets numeroPaire to 0, and it is set again only once the pair is found. A
    // number with no pair, or a pair removed by a document change, therefore leaves an empty
    // window and numeroPaire at 0.
    Reinitialise();
    const Competition& competition = Document().Lue();
    if (IndexDePaire(competition.Tournoi, numero) == 0) return;
    numeroPaire = numero;
    // The ranking and the quality figures of the competition as it is now.
    std::vector<Tclassemt> classement;
    FaitClassement(competition, classement);
    const FeuilleDeRoute feuille = plio::FaitFeuilleDeRoute(
        competition, numero, classement, FaitQualiteDuJeu(competition, Langue), Langue);
    Titre->setText(VersQt(feuille.Titre));
    // The title's tooltip gives the full names of the pair at the index IndexDePaire found.
    Titre->setToolTip(VersQt(NomsComplets(competition.Tournoi.Paires[static_cast<std::size_t>(
                                              IndexDePaire(competition.Tournoi, numero))],
        Langue)));

    RemplitTableau(
        *StringGrid1, feuille.Donnes,
        [&feuille](int rangee, int) {
            const auto r = static_cast<std::size_t>(rangee);
            // A row's colour depends on its par flag being 1 and on whether it starts a run of
            // boards against the same opponents.
            return CouleurFeuilleDeRoute(
                rangee, feuille.DrapeauxPar.at(r) == 1, feuille.DebutsDeGroupe.at(r));
        },
        [](int, int colonne) {
            return colonne == ColonneAdversaires ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignCenter;
        });
    // The board's vulnerability as a picture, its index beside it; the cell keeps its whole text.
    for (std::size_t l = 1; l < feuille.Lignes.size(); ++l) {
        QTableWidgetItem* donne = StringGrid1->item(static_cast<int>(l) - 1, 0);
        // The cell's full text is kept under Qt::UserRole, so it stays available once the cell
        // shows only the board number and its vulnerability icon.
        donne->setData(Qt::UserRole, donne->text());
        donne->setText(QString::number(feuille.Lignes[l].Donne));
        donne->setIcon(Image(ImageVulnerabilite(feuille.Lignes[l].CodeVulnerabilite)));
        donne->setToolTip(Texte(BulleVulnerabilite));
        // Only the first row of each run carries the opponents' full names as a tooltip.
        if (feuille.DebutsDeGroupe.at(l))
            BulleNomsComplets(*StringGrid1, static_cast<int>(l), ColonneAdversaires,
                competition.Tournoi, feuille.Lignes[l].Adversaire);
    }
    RemplitTableau(*StringGrid2, feuille.Resume, CouleurResumeFeuille,
        [](int, int) { return Qt::AlignCenter; });
    using namespace LegendesFeuilleDeRoute;
    std::vector<QString> bulles;
    for (const Legende& bulle : BullesColonnes)
        bulles.push_back(Texte(bulle));
    BullesEntetes(*StringGrid1, bulles);
    // The leading empty string means the summary's first column gets no header tooltip.
    bulles = { QString() };
    for (const Legende& bulle : BullesColonnesResume)
        bulles.push_back(Texte(bulle));
    BullesEntetes(*StringGrid2, bulles);
    Explication1->setText(Texte(Explication));
    Explication2->setText(Texte(ExplicationResume));
    // Layout comes last because the heights depend on how many rows the grids received.
    InitialiseFiche();
}

void TForm18::InitialiseFiche()
{
    // Twelve units of width: five for the opponents, one for every other column.
    Place(StringGrid1, 8, 60, 1008, 470);
    // Eight columns give 7 × 1 + 5 = 12 units, so the opponents take 5 of every 12 units of width.
    std::vector<int> unites(8, 1);
    unites[ColonneAdversaires] = 5;
    AjusteColonnes(*StringGrid1, unites);
    AjusteHauteur(*StringGrid1, StringGrid1->height());
    // The summary right under the boards.
    const int bas = StringGrid1->geometry().bottom();
    Place(Explication1, 12, 0, 1000, 20);
    // Place sets the design width with y at 0; move then sets the real y. The chain is boards,
    // then 4 scaled units, explanation, then 8, summary, then 4, explanation. Each step reads the
    // geometry of the widget above it, so the order cannot change.
    Explication1->move(Explication1->x(), bas + static_cast<int>(4 * contexte.facteurs.EchelleY));
    Place(StringGrid2, 8, 0, 1008, 124);
    StringGrid2->move(StringGrid2->x(),
        Explication1->geometry().bottom() + static_cast<int>(8 * contexte.facteurs.EchelleY));
    AjusteColonnes(*StringGrid2, std::vector<int>(UnitesParLigne, 1));
    AjusteHauteur(*StringGrid2, StringGrid2->height());
    Place(Explication2, 12, 0, 1000, 20);
    Explication2->move(Explication2->x(),
        StringGrid2->geometry().bottom() + static_cast<int>(4 * contexte.facteurs.EchelleY));
}

void TForm18::SpeedButton1Click()
{
    // numeroPaire is 0 when no pair is shown.
    Navigation().Offre<QualitesDuJeu>().AfficheQualites(numeroPaire);
}

} // namespace plio
