/*
 * Runs the player names dialog. A GrilleSaisie shows a GrilleNoms model with one row per pair or
 * team: the number, then a woman's and a man's column for each of the two players. Each typed
 * change is written straight into the model through the grid's tape callback. Leaving a cell hands
 * it to QuitteCellule inside a document modification, and the reaction returns messages and an
 * optional cursor target. Reinitialise starts from empty rows and Complete starts from the names
 * already held; both size the window to the row count and redraw the grid.
 */
#include "app/ui/entry/Formulaire_Noms_Equipes.h"

#include "app/ui/entry/GrilleSaisie.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace plio {

namespace {

constexpr Legende TexteTitre { "  Noms des joueurs", "  Name of the players" };
constexpr Legende Entetes[] = { { "Numéro de la paire", "Number of the pair" },
    { "Joueur 1 (Mme)", "Player 1 (Mrs)" }, { "Joueur 1 (Mr)", "Player 1 (Mr)" },
    { "Joueur 2 (Mme)", "Player 2 (Mrs)" }, { "Joueur 2 (Mr)", "Player 2 (Mr)" } };
constexpr Legende TexteConsigne {
    "Pour chaque paire ou équipe : son numéro (de 1 à 999), puis le nom de chaque joueur dans "
    "la colonne Mme ou Mr. Entrée, Tab ou les flèches passent à la case suivante.",
    "For each pair or team: its number (1 to 999), then each player's name in the Mrs or Mr "
    "column. Enter, Tab or the arrows go to the next cell."
};
constexpr Legende TexteAnnuler { "Annuler", "Cancel" };
constexpr Legende TexteEnregistrer { "Enregistrer et reprendre plus tard",
    "Save and continue later" };

const QColor Fond(232, 239, 228);
// AfficheGrille gives odd lines (1, 3, …) this colour and even lines white.
const QColor LigneImpaire(255, 255, 102);

// Design pixels. HautGrille is the grid's top edge, and Boutons is the space kept below the grid
// for the button row.
constexpr int Largeur = 792;
constexpr int LargeurColonne = 152;
constexpr int HauteurLigne = 24;
constexpr int HautGrille = 64;
constexpr int Boutons = 60;

int Arrondi(double x)
{
    return static_cast<int>(std::lround(x));
}

} // namespace

Tform16::Tform16(Contexte& c)
    : Fenetre(c, "Tform16")
{
    setWindowFlag(Qt::Dialog);
    FondDeFenetre(Fond);
    const FacteursEcran& f = contexte.facteurs;

    consigne = new QLabel(this);
    consigne->setWordWrap(true);
    consigne->setFont(Police(13));
    Place(consigne, 12, 8, Largeur - 24, 50);

    // Setting colonnesSaisies to the column count lets every column be typed in, including the
    // number column.
    StringGrid1 = new GrilleSaisie(this, NombreColonnesNoms);
    StringGrid1->colonnesSaisies = NombreColonnesNoms;
    StringGrid1->setFont(Police(14));
    StringGrid1->horizontalHeader()->setFont(Police(13, true));
    StringGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(192, 220, 192); "
                       "padding: 0px; border: 0px; border-right: 1px solid gray; "
                       "border-bottom: 1px solid gray; }"));
    StringGrid1->horizontalHeader()->setFixedHeight(Arrondi(HauteurLigne * f.EchelleY));
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(Arrondi(HauteurLigne * f.EchelleY));
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int colonne = 0; colonne < NombreColonnesNoms; ++colonne)
        StringGrid1->setColumnWidth(colonne, Arrondi(LargeurColonne * f.EchelleX));
    // Typing writes into the model at once. A grid line past the model's line count changes
    // nothing.
    StringGrid1->tape = [this](Cellule cellule, const std::string& texte) {
        if (cellule.ligne <= grille.Lignes()) grille(cellule.ligne, cellule.colonne) = texte;
    };
    // The key is dropped: the next cell is decided by the names model from the cell alone.
    StringGrid1->quitte = [this](Cellule cellule, Touche) { return ControleSuivant(cellule); };

    // The buttons are placed at y 0 for now; Dimensionne moves them under the grid once the row
    // count is known.
    SpeedButton3 = BoutonImage("autorouteMini.bmp", 12, 0, 170, 44);
    SpeedButton1 = BoutonImage("annulerFT.bmp", 192, 0, 170, 44);
    SpeedButton2 = BoutonImage("Fichiers.bmp", 372, 0, 408, 44);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    Dimensionne();
    FaitLangue();
}

void Tform16::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    consigne->setText(Texte(TexteConsigne));
    QStringList entetes;
    for (const Legende& entete : Entetes)
        entetes << Texte(entete);
    StringGrid1->setHorizontalHeaderLabels(entetes);
    SpeedButton3->setText(Texte(LegendesCommunes::Valider));
    SpeedButton1->setText(Texte(TexteAnnuler));
    SpeedButton2->setText(Texte(TexteEnregistrer));
}

// The grid's height is one header line plus one line per row, plus 4, capped so the grid and the
// buttons fit the design height. For example, 10 pairs give 24 × 11 + 4 = 268. The buttons sit 8
// below the grid, and the window adds Boutons − 8 below them for the 44-pixel buttons and a
// margin. The window is then centred on the primary screen.
void Tform16::Dimensionne()
{
    const FacteursEcran& f = contexte.facteurs;
    // The widget's row count must follow the model before AfficheGrille writes model line n into
    // row n − 1.
    StringGrid1->setRowCount(grille.Lignes());
    // A list too tall for the screen scrolls inside the window.
    const int hauteurMax = HauteurConception - 60 - HautGrille - Boutons;
    const int hauteurGrille = std::min(hauteurMax, HauteurLigne * (grille.Lignes() + 1) + 4);
    Place(StringGrid1, 12, HautGrille, Largeur - 24, hauteurGrille);
    const int bas = HautGrille + hauteurGrille + 8;
    Place(SpeedButton3, 12, bas, 170, 44);
    Place(SpeedButton1, 192, bas, 170, 44);
    Place(SpeedButton2, 372, bas, 408, 44);
    resize(Arrondi(Largeur * f.EchelleX), Arrondi((bas + Boutons - 8) * f.EchelleY));
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// Every cell is rewritten from the model, not only the one that changed, because QuitteCellule or
// Valide may change other cells. Ecrit creates the item first, so the item() call below always
// finds one.
void Tform16::AfficheGrille()
{
    for (int ligne = 1; ligne <= grille.Lignes(); ++ligne)
        for (int colonne = 0; colonne < NombreColonnesNoms; ++colonne) {
            StringGrid1->Ecrit(ligne, colonne, VersQt(grille(ligne, colonne)));
            StringGrid1->item(ligne - 1, colonne)
                ->setBackground(ligne % 2 ? LigneImpaire : Qt::white);
        }
}

void Tform16::Reinitialise()
{
    // Fresh rows are built from the tournament; Complete instead fills them with the names the
    // tournament holds.
    grille.Initialise(Document().Lue().Tournoi);
    Dimensionne();
    AfficheGrille();
    StringGrid1->PlaceCurseur({ 1, 0 });
}

void Tform16::Complete()
{
    grille.Remplit(Document().Lue().Tournoi);
    Dimensionne();
    AfficheGrille();
    StringGrid1->PlaceCurseur({ 1, 0 });
    // Unlike Reinitialise, Complete also shows the window modally.
    Navigation().AfficheModale(Forme::Tform16);
}

// The check runs inside Document().Modifie, so any change to the tournament goes through the
// document. The grid is redrawn before the messages appear. An empty cursor target lets the grid
// move as the key says.
std::optional<Cellule> Tform16::ControleSuivant(Cellule cellule)
{
    ReactionNoms reaction;
    Document().Modifie(
        [&](Competition& c) { reaction = grille.QuitteCellule(c.Tournoi, cellule, Langue); });
    AfficheGrille();
    for (const std::string& message : reaction.messages)
        contexte.dialogues.AfficheMessage(message);
    return reaction.curseur;
}

void Tform16::SpeedButton3Click()
{
    // The cell being typed counts: it is stored before the list is checked.
    StringGrid1->TermineCellule();
    ReactionNoms reaction;
    Document().Modifie([&](Competition& c) { reaction = grille.Valide(c.Tournoi, Langue); });
    AfficheGrille();
    // The document is saved only when the reaction asks for it. The window stays open unless ferme
    // is set, and the cursor goes to any cell the reaction names.
    if (reaction.aEcrire) Document().Enregistre();
    for (const std::string& message : reaction.messages)
        contexte.dialogues.AfficheMessage(message);
    if (reaction.curseur) StringGrid1->PlaceCurseur(*reaction.curseur);
    if (reaction.ferme) hide();
}

// Cancel hides the window without finishing the cell being typed; cells already left were stored
// in the document when they were left.
void Tform16::SpeedButton1Click()
{
    hide();
}

// The pending cell is stored and the document is saved as it is, without validating the list.
void Tform16::SpeedButton2Click()
{
    StringGrid1->TermineCellule();
    Document().Enregistre();
    hide();
}

} // namespace plio
