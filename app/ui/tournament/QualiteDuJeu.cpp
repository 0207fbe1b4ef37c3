/*
 * Builds the quality of play window as six blocks, each a title, a grid whose first three columns
 * stay fixed and a wrapped line of explanation, three blocks to a row. Remplit rebuilds every grid
 * from the competition as it is now: the core computes the quality figures and turns them into
 * grids, and each block that has content is filled, given its header hints and pair-name hints,
 * sized and then frozen again. Remplit runs when the language changes, when a pair is chosen
 * through AfficheQualites, and when the document replaces or modifies the competition while the
 * window is visible. Reinitialise empties the grids and drops the selected pair.
 */
#include "app/ui/tournament/QualiteDuJeu.h"

#include "app/ui/tournament/Tableaux.h"
#include "tournament/GrillesQualite.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/Qualite.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace plio {

namespace {

// Row height in design pixels; the constructor scales it by the vertical factor.
constexpr int HauteurRangee = 22;
// Three grids a row, two rows.
constexpr int LargeurBloc = 336;
constexpr int HauteurBloc = 348;
constexpr int HauteurExplication = 30;

} // namespace

TForm19::TForm19(Contexte& c)
    : Fenetre(c, "TForm19")
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(FondVertPale);
    for (std::size_t i = 0; i < grilles.size(); ++i) {
        titres[i] = new QLabel(this);
        titres[i]->setFont(Police(15, true));
        explications[i] = new QLabel(this);
        explications[i]->setFont(Police(10));
        explications[i]->setWordWrap(true);
        // The pair's number, rank and total stay in view when the deals scroll sideways.
        grilles[i] = new TableauFige(3, this);
        PrepareTableau(*grilles[i], Police(12), Couleurs::Argent);
        grilles[i]->verticalHeader()->setDefaultSectionSize(
            static_cast<int>(HauteurRangee * contexte.facteurs.EchelleY));
        PlaceBloc(i);
    }
    SpeedButton1 = BoutonRetour(898, 708);
    Place(SpeedButton1, 898, 708, 118, 48);

    // Each of the two document signals refills the window only while it is shown; a hidden window
    // is refilled by AfficheQualites before it is shown.
    for (const auto signal :
        { &DocumentCompetition::CompetitionRemplacee, &DocumentCompetition::CompetitionModifiee })
        connect(&Document(), signal, this, [this] {
            if (isVisible()) Remplit();
        });
    FaitLangue();
}

void TForm19::PlaceBloc(std::size_t i)
{
    // Block i sits in column i % 3 and row i / 3. For example, i = 4 gives x = 8 + 336 = 344 and y
    // = 8 + 348 = 356.
    const int x = 8 + static_cast<int>(i % 3) * LargeurBloc;
    const int y = 8 + static_cast<int>(i / 3) * HauteurBloc;
    Place(titres[i], x + 4, y, LargeurBloc - 16, 24);
    // The grid takes the height left in the block below the 26-pixel title and above the
    // explanation.
    Place(grilles[i], x, y + 26, LargeurBloc - 8, HauteurBloc - 34 - HauteurExplication);
    Place(explications[i], x + 2, y + HauteurBloc - 8 - HauteurExplication, LargeurBloc - 12,
        HauteurExplication);
}

void TForm19::FaitLangue()
{
    setWindowTitle(Texte(LegendesAnalyseTournoi::QualiteDuJeu));
    for (std::size_t i = 0; i < titres.size(); ++i) {
        titres[i]->setText(Texte(LegendesQualite::Titres[i]));
        explications[i]->setText(Texte(LegendesQualite::Explications[i]));
    }
    SpeedButton1->setText(Texte(LegendesCommunes::Retour));
    // The titles set above are overwritten by Remplit with the core's titles for the grids that
    // are present.
    Remplit();
}

void TForm19::Reinitialise()
{
    paireSelectionnee = 0;
    for (TableauFige* grille : grilles) {
        grille->clear();
        grille->setRowCount(0);
        grille->setColumnCount(0);
        // Freezing after emptying lets the fixed-column view match a table with no columns, so it
        // is hidden.
        grille->Fige();
    }
}

void TForm19::Retour()
{
    hide();
}

void TForm19::AfficheQualites(int paire)
{
    paireSelectionnee = paire;
    Remplit();
    Navigation().Affiche(Forme::TForm19);
}

void TForm19::Remplit()
{
    const Competition& competition = Document().Lue();
    const auto contenus
        = GrillesQualite(competition.Tournoi, FaitQualiteDuJeu(competition, Langue), Langue);
    for (std::size_t i = 0; i < grilles.size(); ++i) {
        TableauFige& grille = *grilles[i];
        // A grid is shown only when the core produced content at its index and the tournament has
        // deals; the blocks beyond the content are hidden with their title and explanation.
        const bool presente = i < contenus.size() && competition.Tournoi.NombreDonnes > 0;
        grille.setVisible(presente);
        titres[i]->setVisible(presente);
        explications[i]->setVisible(presente);
        if (!presente) continue;
        const GrilleQualite& contenu = contenus[i];
        titres[i]->setText(VersQt(contenu.Titre));
        // A selection of 0 marks no pair. Otherwise every row whose pair is the selected one takes
        // the chosen colour; PaireDeRangee.at throws for a row it does not cover.
        const int selection = paireSelectionnee;
        RemplitTableau(
            grille, contenu.Cellules,
            [&contenu, selection](int rangee, int colonne) {
                const bool choisie = selection != 0
                    && contenu.PaireDeRangee.at(static_cast<std::size_t>(rangee)) == selection;
                return CouleurQualite(rangee, colonne, choisie);
            },
            [](int, int) { return Qt::AlignCenter; });
        // The hints follow the column order: number, rank and total, then one hint per deal,
        // numbered from 1.
        std::vector<QString> bulles { Texte(LegendesQualite::BulleNumero),
            Texte(LegendesQualite::BulleRang), Texte(LegendesQualite::BulleTotal) };
        for (int k = 1; k <= competition.Tournoi.NombreDonnes; ++k)
            bulles.push_back(Texte(LegendesQualite::BulleDonne) + QString::number(k));
        BullesEntetes(grille, bulles);
        // Row 0 of PaireDeRangee belongs to the captions, so the pair hints start at row 1 and go
        // on column 0.
        for (std::size_t r = 1; r < contenu.PaireDeRangee.size(); ++r)
            BulleNomsComplets(
                grille, static_cast<int>(r), 0, competition.Tournoi, contenu.PaireDeRangee[r]);
        // The deals share the room left; the pair, rank and total keep their width.
        std::vector<int> poids(contenu.Cellules.front().size(), 1);
        // For example, 3 fixed columns and 10 deals give the weights 0,0,0 and then ten 1s, so
        // only the deal columns share the spare width.
        std::fill_n(poids.begin(), std::min<std::size_t>(3, poids.size()), 0);
        // The block's full grid height is restored before the columns are measured, because
        // whether a vertical scroll bar takes room depends on that height. AjusteHauteur then
        // shrinks the grid to its rows within that height, and Fige copies the final widths last.
        PlaceBloc(i);
        AjusteColonnes(grille, poids, 10);
        AjusteHauteur(grille, grille.height());
        grille.Fige();
    }
}

} // namespace plio
