/*
 * Shows and edits the result sheet of the current deal. StringGrid1 displays `grille` row by row,
 * and every change to the sheet, whether typed, validated or cleared, runs inside
 * Document().Modifie and returns a Reaction. Montre then uses that Reaction to show reasons and
 * notices and to save, and it may move the cursor. Navigation ends in AfficheDonneCourante, which
 * finishes the open cell before the current deal changes, and the DonneCouranteChangee connection
 * refills and resizes the sheet. StringGrid2 holds grille.Imp() and is shown only for "MPQ"
 * competitions.
 */
#include "app/ui/entry/FeuilleDeResultats.h"

#include "app/ui/entry/GrilleSaisie.h"
#include "app/ui/entry/MontreAvis.h"
#include "entry/ModificationNombres.h"
#include "entry/Navigation.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace plio {

namespace {

// French and English texts; Texte picks one by the current language.
constexpr Legende TexteTitre { "Feuille de résultats", "Result sheet" };
// One header per column; Largeurs has a width for each of these ten.
constexpr Legende Entetes[] = { { "NS", "NS" }, { "EO", "EV" }, { "Co", "Co" }, { "De", "De" },
    { "Re", "Re" }, { "En", "Lc" }, { "Pts NS", "Pts NS" }, { "Pts EO", "Pts EO" },
    { "%NS", "%NS" }, { "%EO", "%EW" } };
constexpr Legende BulleValider { "Valide la feuille : pourcentages ou IMP, puis enregistre",
    "Validates the sheet: percentages or IMPs, then saves" };
constexpr Legende BulleInitialiser { "Efface la feuille de la donne", "Clears the deal's sheet" };
constexpr Legende QuestionInitialiser { "Effacer toute la feuille de résultats de la donne n° ",
    "Clear the whole result sheet of deal n° " };

const QColor Fond(232, 239, 228);
const QColor Entete(192, 220, 192);
const QColor LigneImpaire(255, 255, 102);

// Column widths, window position over the deal window and its tallest height, design pixels.
constexpr int Largeurs[] = { 28, 28, 40, 24, 28, 30, 46, 46, 36, 36 };
constexpr int Largeur = 376;
constexpr int X = 640;
constexpr int Y = 324;
// The window sits Y design pixels down, so the height left down to the design screen's bottom is
// HauteurConception - Y.
constexpr int HauteurMax = HauteurConception - Y;
constexpr int HauteurLigne = 22;
constexpr int HautGrille = 78;

// lround rounds halves away from zero: 22 x 1.25 = 27.5 gives 28.
int Arrondi(double x)
{
    return static_cast<int>(std::lround(x));
}

} // namespace

TForm4::TForm4(Contexte& c)
    : Fenetre(c, "TForm4")
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    FondDeFenetre(Fond);
    const FacteursEcran& f = contexte.facteurs;

    Legende = new QToolButton(this);
    Legende->setFont(Police(13, true));
    Legende->setFocusPolicy(Qt::NoFocus);
    Place(Legende, 8, 6, 224, 28);
    // The deal legend doubles as the button that changes the board number.
    connect(Legende, &QToolButton::clicked, this, [this] { NumeroDeLaDonne(); });

    LigneEtat = new QLabel(this);
    LigneEtat->setFont(Police(11, true));
    LigneEtat->setWordWrap(true);
    LigneEtat->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Two cells: a header-coloured row 0 and a yellow row 1, filled from grille.Imp() in
    // AfficheGrille.
    StringGrid2 = new QTableWidget(2, 1, this);
    StringGrid2->horizontalHeader()->hide();
    StringGrid2->verticalHeader()->hide();
    StringGrid2->horizontalHeader()->setStretchLastSection(true);
    StringGrid2->verticalHeader()->setDefaultSectionSize(Arrondi(31 * f.EchelleY));
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->setFocusPolicy(Qt::NoFocus);
    StringGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid2->setFont(Police(14, true));
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 2; ++r) {
        auto* cellule = new QTableWidgetItem;
        cellule->setBackground(r == 0 ? Entete : LigneImpaire);
        StringGrid2->setItem(r, 0, cellule);
    }
    Place(StringGrid2, 248, 6, 120, 66);
    StringGrid2->hide();

    const char* images[]
        = { "debutMini.bmp", "precedent.bmp", "goto.bmp", "suivant.bmp", "eofMini.bmp" };
    for (std::size_t i = 0; i < BoutonsNavigation.size(); ++i) {
        // Buttons 36 pixels apart, at x = 8, 44, 80, 116 and 152: first, previous, choose, next,
        // last.
        QToolButton* bouton = BoutonImage(images[i], 8 + 36 * static_cast<int>(i), 40, 32, 32);
        bouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setIconSize(QSize(24, 24) * f.EchelleMin);
        BoutonsNavigation[i] = bouton;
    }
    connect(BoutonsNavigation[0], &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BoutonsNavigation[1], &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(BoutonsNavigation[2], &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(BoutonsNavigation[3], &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(BoutonsNavigation[4], &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    // Moving from the sheet, the next sheet is typed at once.
    for (QToolButton* bouton : BoutonsNavigation)
        connect(bouton, &QToolButton::clicked, this, [this] {
            // The sheet is a tool window, so it is made active first, or the grid's focus would
            // not take.
            activateWindow();
            StringGrid1->setFocus();
        });

    StringGrid1 = new GrilleSaisie(this, NombreColonnesFeuille);
    StringGrid1->colonnesSaisies = ColEntame + 1;
    StringGrid1->setFont(Police(12));
    StringGrid1->horizontalHeader()->setFont(Police(11, true));
    StringGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(192, 220, 192); "
                       "padding: 0px; border: 0px; border-right: 1px solid gray; "
                       "border-bottom: 1px solid gray; }"));
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->horizontalHeader()->setFixedHeight(Arrondi(HauteurLigne * f.EchelleY));
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(Arrondi(HauteurLigne * f.EchelleY));
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int colonne = 0; colonne < NombreColonnesFeuille; ++colonne)
        StringGrid1->setColumnWidth(colonne, Arrondi(Largeurs[colonne] * f.EchelleX));
    // Text typed is kept in the sheet only for rows it has; rows count from 1.
    StringGrid1->tape = [this](Cellule cellule, const std::string& texte) {
        if (cellule.ligne <= grille.Lignes()) grille(cellule.ligne, cellule.colonne) = texte;
    };
    // Leaving a cell asks the sheet where the cursor goes next, or whether it stays.
    StringGrid1->quitte
        = [this](Cellule cellule, Touche touche) { return ControleSuivant(cellule, touche); };

    SpeedButton3 = BoutonImage("autorouteMini.bmp", 8, 0, 172, 36);
    SpeedButton4 = BoutonImage("initPetit.bmp", 188, 0, 172, 36);
    for (QToolButton* bouton : { SpeedButton3, SpeedButton4 })
        bouton->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });

    // When the current deal changes, whoever changes it, the sheet is refilled for that deal, the
    // window resized and the cursor put on row 1, column NS.
    connect(&Document(), &DocumentCompetition::DonneCouranteChangee, this, [this] {
        grille.Remplit(Document().Lue(), Document().Lue().Tournoi.DonneCourante, Langue);
        FormateForm4();
        AfficheGrille();
        EcrireLegendeDonne();
        StringGrid1->PlaceCurseur({ 1, ColNS });
    });
    // Asked for by the document: the cell being typed is committed into the sheet.
    connect(&Document(), &DocumentCompetition::SaisiesATerminer, this,
        [this] { StringGrid1->TermineCellule(); });
    FormateForm4();
    FaitLangue();
}

void TForm4::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    QStringList entetes;
    // Qualified because the member button Legende hides the type's name here.
    for (const plio::Legende& entete : Entetes)
        entetes << Texte(entete);
    StringGrid1->setHorizontalHeaderLabels(entetes);
    SpeedButton3->setText(Texte(LegendesCommunes::Valider));
    SpeedButton3->setToolTip(Texte(BulleValider));
    SpeedButton4->setText(Texte(LegendesCommunes::Initialiser));
    SpeedButton4->setToolTip(Texte(BulleInitialiser));
    for (std::size_t i = 0; i < BoutonsNavigation.size(); ++i)
        BoutonsNavigation[i]->setToolTip(Texte(BullesNavigation[i]));
    Legende->setToolTip(Texte(LegendesCommunes::BulleNumeroEtui));
    EcrireLegendeDonne();
}

void TForm4::Reinitialise()
{
    grille.Vide();
    AfficheGrille();
    StringGrid2->hide();
    Legende->setText(QString());
}

void TForm4::Retour()
{
    Navigation().Offre<TableDeSaisie>().QuitteSaisie();
}

void TForm4::showEvent(QShowEvent* evenement)
{
    const FacteursEcran& f = contexte.facteurs;
    // Placed relative to TForm2's top-left corner: X = 640 with EchelleX 1.5 puts it 960 pixels to
    // the right.
    move(Navigation().Obtient(Forme::TForm2).geometry().topLeft()
        + QPoint(Arrondi(X * f.EchelleX), Arrondi(Y * f.EchelleY)));
    Fenetre::showEvent(evenement);
}

void TForm4::FormateForm4()
{
    const FacteursEcran& f = contexte.facteurs;
    StringGrid1->setRowCount(grille.Lignes());
    // Only a "MPQ" competition shows the IMP box.
    const bool match = Document().Lue().Tournoi.TypeCompetition == "MPQ";
    StringGrid2->setVisible(match);
    // The window grows with the lines, down to the bottom of the screen; more lines scroll.
    const int boutons = 48;
    const int grilleMax = HauteurMax - HautGrille - boutons;
    // The grid grows one row per line plus its header: 10 lines give 22 x 11 + 4 = 246, capped at
    // what is left above the buttons.
    const int hauteurGrille = std::min(grilleMax, HauteurLigne * (grille.Lignes() + 1) + 4);
    Place(StringGrid1, 4, HautGrille, Largeur - 8, hauteurGrille);
    const int basGrille = HautGrille + hauteurGrille + 6;
    Place(SpeedButton3, 8, basGrille, 176, 36);
    Place(SpeedButton4, 192, basGrille, 176, 36);
    Place(LigneEtat, 8, basGrille + 40, Largeur - 16, 34);
    // The extra 78 covers the 40 pixels down to the state line, its 34 pixels and a margin, all in
    // design pixels scaled on resize.
    resize(Arrondi(Largeur * f.EchelleX), Arrondi((basGrille + 78) * f.EchelleY));
}

void TForm4::AfficheGrille()
{
    // The sheet counts rows from 1 and the table from 0, and either may have fewer rows than the
    // other.
    for (int ligne = 1; ligne <= grille.Lignes() && ligne <= StringGrid1->Lignes(); ++ligne)
        for (int colonne = 0; colonne < NombreColonnesFeuille; ++colonne) {
            StringGrid1->Ecrit(ligne, colonne, VersQt(grille(ligne, colonne)));
            QTableWidgetItem* cellule = StringGrid1->item(ligne - 1, colonne);
            // Odd lines are yellow and even lines white.
            cellule->setBackground(ligne % 2 ? LigneImpaire : Qt::white);
            cellule->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    for (int r = 0; r < 2; ++r)
        StringGrid2->item(r, 0)->setText(VersQt(grille.Imp()[static_cast<std::size_t>(r)]));
}

void TForm4::EcrireLegendeDonne()
{
    const Competition& c = Document().Lue();
    const int indice = c.Tournoi.DonneCourante;
    // Index 0 holds no deal; only 1 to size - 1 is shown.
    const bool montree = indice >= 1 && indice < static_cast<int>(c.Donnes.size());
    Legende->setText(montree ? VersQt(LegendeDonne(c, Langue)) : QString());
}

void TForm4::Montre(const Reaction& reaction)
{
    // A refused cell says why in its hint and on the state line, until a cell is accepted.
    LigneEtat->setText(VersQt(reaction.raison));
    // The table's row is one less than the sheet's, and the cell may have no item.
    if (reaction.refusee)
        if (QTableWidgetItem* cellule
            = StringGrid1->item(reaction.refusee->ligne - 1, reaction.refusee->colonne))
            cellule->setToolTip(VersQt(reaction.raison));
    // Saved only when the reaction asks for it.
    if (reaction.aEcrire) Document().Enregistre();
    for (const Avis& avis : reaction.avis)
        MontreAvis(contexte, avis);
}

std::optional<Cellule> TForm4::ControleSuivant(Cellule cellule, Touche touche)
{
    Reaction reaction;
    // The reaction is taken from inside Modifie and used once the grid is redrawn.
    Document().Modifie(
        [&](Competition& c) { reaction = grille.QuitteCellule(c, cellule, touche, Langue); });
    AfficheGrille();
    Montre(reaction);
    // The cursor given back, or none, tells the grid where to go.
    return reaction.curseur;
}

void TForm4::SpeedButton3Click()
{
    Reaction reaction;
    Document().Modifie(
        [&](Competition& c) { reaction = grille.Valide(c, contexte.dialogues, Langue); });
    AfficheGrille();
    Montre(reaction);
    if (reaction.curseur) StringGrid1->PlaceCurseur(*reaction.curseur);
}

void TForm4::SpeedButton4Click()
{
    const Competition& c = Document().Lue();
    // Only a deal that exists can be cleared.
    if (c.Tournoi.DonneCourante < 1 || c.Tournoi.DonneCourante >= static_cast<int>(c.Donnes.size()))
        return;
    // The whole sheet goes: only when the director says so.
    if (!contexte.dialogues.Question(
            QuestionInitialiser.Texte(Langue) + std::to_string(c.Tournoi.EtuiCourant) + " ?"))
        return;
    Reaction reaction;
    Document().Modifie([&](Competition& c) { reaction = grille.Efface(c); });
    AfficheGrille();
    if (reaction.curseur) StringGrid1->PlaceCurseur(*reaction.curseur);
}

void TForm4::AfficheDonneCourante(int indice)
{
    // An index outside 1 to size - 1 changes nothing.
    if (indice < 1 || indice >= static_cast<int>(Document().Lue().Donnes.size())) return;
    // What was typed in the cell being left belongs to the board it was typed for.
    StringGrid1->TermineCellule();
    Navigation().Cache(Forme::TForm5);
    Document().ChangeDonneCourante(indice);
    Navigation().Affiche(Forme::TForm4);
    const Competition& c = Document().Lue();
    // The memo gets the state of the deal now shown.
    Navigation().Offre<MessagesRetour>().MessageMemo(
        Message(MessageEtatDonne(c.Donnes[static_cast<std::size_t>(indice)]), Langue));
}

void TForm4::Navigue(CommandeNavigation commande)
{
    const Ttournoi& t = Document().Lue().Tournoi;
    // Deals are stored from index 1, so 24 boards need 25 entries.
    if (t.NombreDonnes < 1 || static_cast<int>(Document().Lue().Donnes.size()) <= t.NombreDonnes) {
        // A competition without boards to show cannot be entered.
        contexte.dialogues.AfficheMessage(Message(28, Langue));
        return;
    }
    // When no index comes back, the sheet stays on its deal.
    if (const auto indice = DonneApres(commande, t.DonneCourante, t.NombreDonnes))
        AfficheDonneCourante(*indice);
}

void TForm4::SpeedButton7Click()
{
    Navigue(CommandeNavigation::Premiere);
}

void TForm4::SpeedButton8Click()
{
    Navigue(CommandeNavigation::Precedente);
}

void TForm4::SpeedButton9Click()
{
    Navigue(CommandeNavigation::Suivante);
}

void TForm4::SpeedButton10Click()
{
    Navigue(CommandeNavigation::Derniere);
}

void TForm4::SpeedButton11Click()
{
    const Ttournoi& t = Document().Lue().Tournoi;
    if (t.NombreDonnes < 1) return;
    // The chosen index goes through AfficheDonneCourante's range check.
    AfficheDonneCourante(DonneChoisie(contexte.dialogues, t.DonneCourante, t.NombreDonnes, Langue));
}

void TForm4::NumeroDeLaDonne()
{
    if (Document().Lue().Tournoi.NombreDonnes < 1) return;
    bool change = false;
    Document().Modifie(
        [&](Competition& c) { change = ModifieNumeroEtui(c, contexte.dialogues, Langue); });
    // Saved and shown again only when the number was really changed.
    if (!change) return;
    Document().Enregistre();
    AfficheDonneCourante(Document().Lue().Tournoi.DonneCourante);
}

void TForm4::SpeedButton5Click(int tag)
{
    // Tag 2 completes the players' names; every other tag changes the numbers.
    if (tag == 2) {
        Navigation().Offre<NomsDesJoueurs>().Complete();
        return;
    }
    // The open cell is committed first, so its text goes to the current deal.
    StringGrid1->TermineCellule();
    Document().Modifie([this](Competition& c) { ModifieNombres(c, contexte.dialogues, Langue); });
    // The new numbers hold at once: the board is shown again with them.
    AfficheDonneCourante(Document().Lue().Tournoi.DonneCourante);
}

void TForm4::VerifiePointsApresChangementDeVulnerabilite()
{
    const Competition& c = Document().Lue();
    const int indice = c.Tournoi.DonneCourante;
    if (indice < 1 || indice >= static_cast<int>(c.Donnes.size())) return;
    // After a change of vulnerability, the points are copied again from the current deal into the
    // sheet.
    grille.RecopiePoints(c.Donnes[static_cast<std::size_t>(indice)]);
    AfficheGrille();
}

} // namespace plio
