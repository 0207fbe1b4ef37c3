/*
 * Shows one deal of a competition at a time: the four hands, the tricks each declarant takes in
 * each strain, the par, the deal's frame, the results grid and, when there is one, the IMP value.
 * Everything shown follows donneCourante. The navigation buttons and the document's change signals
 * set it, and Deplace or FaitDonne redraw the window from the document. Clicking a lead box
 * colours the correct leads in the leader's hand. The remaining buttons open the deal analysis,
 * the report windows and help, or write a web site on a worker thread. The reports and the site
 * are refused until the file's state says the deals and sheets are analysed.
 */
#include "app/ui/tournament/AnalyseTournoi.h"

#include "app/ui/Services.h"
#include "app/ui/shell/NLabel.h"
#include "app/ui/shell/TravailAvecProgression.h"
#include "app/ui/tournament/MainAffichee.h"
#include "app/ui/tournament/Tableaux.h"
#include "model/Textes.h"
#include "publication/PublieSite.h"
#include "tournament/BoitesEntame.h"
#include "tournament/Classement.h"
#include "tournament/LegendesTournoi.h"
#include "tournament/NavigationDonnes.h"
#include "tournament/PresentationDonne.h"
#include "tournament/ResultatsDonne.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>

namespace plio {

namespace {

using namespace LegendesAnalyseTournoi;

// Each Legende pairs a French and an English text; Texte picks one by the current language.
constexpr Legende BulleNavigation { "Pavé de navigation dans les donnes repérées par leur numéro "
                                    "d'ordre",
    "Navigation pad through the deals, known by their order number" };
constexpr Legende BulleEntames {
    "En cliquant sur une couleur ci - dessous, vous obtiendrez les cartes correctes d'entame "
    "(colorées dans le jeu) pour le joueur dans la couleur d'atout choisie",
    "Click a suit below to get the correct leading cards (coloured in the hand) of the player "
    "against the chosen trump suit"
};
constexpr Legende BoutonAnalyser { "Analyser la donne", "Analyze the deal" };
constexpr Legende BoutonClassement { "Classement général", "Ranking" };
constexpr Legende BoutonAide { "Aide", "Help" };
constexpr Legende BoutonPublier { "Publier", "Publish" };
constexpr Legende BullePublier { "Écrit la compétition en site web : classement, donnes, feuilles "
                                 "de route et qualité du jeu",
    "Writes the competition as a web site: ranking, deals, score sheets and quality of the play" };
constexpr Legende TitreDossierSite { "Dossier où écrire le site", "Folder to write the site in" };
constexpr Legende TexteEcritureSite { "Écriture du site...", "Writing the site..." };
constexpr Legende TexteSitePublie { "Le site est écrit dans le dossier ",
    "The site has been written in the folder " };
constexpr Legende TexteOuvrirSite { "L'ouvrir dans le navigateur ?", "Open it in the browser?" };
constexpr Legende TexteSiteNonEcrit { "Le site n'a pas pu être écrit : ",
    "The site could not be written: " };
constexpr Legende TitreAllerA { "Analyse d'une donne", "Analysis of a deal" };
constexpr Legende InviteAllerA { "Aller à la donne n°", "Go to deal n°" };
constexpr Legende TitrePaire { "Saisie du numéro de la paire", "Entrer the number of the pair" };
constexpr Legende InvitePaire { "Paire n°", "Pair n°" };
// Row captions of the tricks table, by seat.
constexpr std::array<Legende, 5> LettresDeclarants { {
    { "", "" },
    { "S", "S" },
    { "O", "W" },
    { "N", "N" },
    { "E", "E" },
} };
// Indexed by strain; strains 1 to 4 have a picture, while index 0 and the no-trump strain (5) have
// none.
constexpr std::array<const char*, 5> ImagesCouleurs { "", "trefle.bmp", "carreau.bmp", "coeur.bmp",
    "pique.bmp" };

const QColor Fond(232, 239, 228);
const QColor CouleurTapis(38, 112, 72);
const QColor CouleurCadre(255, 244, 200);
const QColor CouleurCarteCorrecte = VersCouleur(Couleurs::VertMonnaie);

// Design bounds of the four hands: the suit pictures' column, then the hand itself.
struct PlaceMain {
    int x;
    int y;
};
// Indexed by seat 1 to 4, with entry 0 unused. Seat 1 sits at the bottom of the table, 3 at the
// top, and 2 and 4 on the left and right.
constexpr std::array<PlaceMain, 5> PlacesMains { { { 0, 0 }, { 196, 240 }, { 24, 130 }, { 196, 20 },
    { 368, 130 } } };
constexpr int LargeurColonneCouleurs = 18;
constexpr int LargeurMain = 140;
constexpr int HauteurMain = 84;

// A lead box: clicked anywhere, its picture included.
class BoiteCliquable : public QLabel {
public:
    // The tag is also stored as a "Tag" property, so the box can be found by that value as well as
    // by its callback.
    BoiteCliquable(QWidget* parent, int tag, std::function<void(int)> clic)
        : QLabel(parent)
        , tag(tag)
        , clic(std::move(clic))
    {
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setCursor(Qt::PointingHandCursor);
        setProperty("Tag", tag);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        // The click fires on release inside the box, so pressing and dragging out of it does
        // nothing.
        if (evenement->button() == Qt::LeftButton && rect().contains(evenement->pos())) clic(tag);
    }

private:
    int tag;
    std::function<void(int)> clic;
};

// The colour only shows on controls that fill their background; the trick labels and lead boxes
// turn that on.
void Colore(QWidget& controle, const QColor& couleur)
{
    QPalette fond = controle.palette();
    fond.setColor(QPalette::Window, couleur);
    controle.setPalette(fond);
}

} // namespace

// All controls are created before Reinitialise and FaitLangue, which touch every one of them.
// FaitLangue ends by drawing the current deal.
TForm10::TForm10(Contexte& c)
    : Fenetre(c, "TForm10")
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(Fond);
    PlaceMains();
    PlacePlis();
    PlaceCadreEtNavigation();
    PlaceEntames();
    PlaceResultats();
    PlaceBoutons();
    Reinitialise();

    // A competition opened (for analysis or otherwise) starts at its first deal; one changed in
    // place keeps the deal shown.
    connect(&Document(), &DocumentCompetition::CompetitionRemplacee, this, [this] {
        // Starting from 0, moving to the first deal gives the competition's first deal.
        donneCourante = DonneApres(Deplacement::Premiere, 0, Document().Lue().Tournoi.NombreDonnes);
        EffaceEntames();
        FaitDonne();
    });
    connect(&Document(), &DocumentCompetition::CompetitionModifiee, this, [this] {
        // The same number is kept, passed through DonneDemandee against the possibly changed deal
        // count.
        donneCourante = DonneDemandee(donneCourante, Document().Lue().Tournoi.NombreDonnes);
        EffaceEntames();
        FaitDonne();
    });
    FaitLangue();
}

void TForm10::PlaceMains()
{
    Cadre(8, 8, 520, 332, CouleurTapis, 40);
    for (int siege = 1; siege <= 4; ++siege) {
        // Each seat has a column for the suit pictures (18 wide) and, right of it, the hand; seat
        // 1's hand starts at x 214.
        const PlaceMain place = PlacesMains[static_cast<std::size_t>(siege)];
        auto* couleurs = new QLabel(this);
        couleurs->setScaledContents(true);
        Place(couleurs, place.x, place.y, LargeurColonneCouleurs, HauteurMain);
        couleursMains[static_cast<std::size_t>(siege)] = couleurs;
        auto* main = new MainAffichee(this);
        main->setFont(Police(19, true));
        Place(main, place.x + LargeurColonneCouleurs, place.y, LargeurMain, HauteurMain);
        mains[static_cast<std::size_t>(siege)] = main;
    }
    // Two centred white labels in the middle of the table, at heights 148 and 176.
    const auto etiquetteCentre = [this](int y) {
        auto* etiquette = new QLabel(this);
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setFont(Police(15, true));
        etiquette->setStyleSheet(QStringLiteral("color: white;"));
        Place(etiquette, 196, y, 158, 24);
        return etiquette;
    };
    LabelIndice = etiquetteCentre(148);
    LabelDonneurCourt = etiquetteCentre(176);
}

// Trick grid: one header row of strains, then one row per declarant 32 pixels apart. For example,
// strain 3 of declarant 2 sits at x 540 + 36 + 2 × 40 = 656, y 116 + 32 + 32 = 180.
void TForm10::PlacePlis()
{
    const int x0 = 540;
    const int y0 = 116;
    const int largeurEntete = 36;
    const int largeur = 40;
    const int hauteur = 30;
    const auto entete = [this](int x, int y, int l) {
        auto* bouton = new QToolButton(this);
        bouton->setFont(Police(15, true));
        bouton->setFocusPolicy(Qt::NoFocus);
        Place(bouton, x, y, l, hauteur);
        return bouton;
    };
    // Strains 1 to 4 get a suit picture; strain 5's header is kept as sansAtout, and FaitLangue
    // gives it its text.
    for (int strain = 1; strain <= 5; ++strain) {
        QToolButton* colonne = entete(x0 + largeurEntete + (strain - 1) * largeur, y0, largeur);
        if (strain <= 4) {
            const QPixmap picture = Glyphe(ImagesCouleurs[static_cast<std::size_t>(strain)]);
            colonne->setIcon(picture);
            colonne->setIconSize(picture.size());
        } else {
            sansAtout = colonne;
        }
    }
    for (int declarant = 1; declarant <= 4; ++declarant) {
        const int y = y0 + hauteur + 2 + (declarant - 1) * (hauteur + 2);
        // Row 0 of plis and column 0 of each row are never filled here; the loops in FaitLangue
        // and Reinitialise skip null entries.
        declarants[static_cast<std::size_t>(declarant)] = entete(x0, y, largeurEntete);
        for (int strain = 1; strain <= 5; ++strain) {
            auto* etiquette = new QLabel(this);
            etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            etiquette->setFont(Police(16, true));
            etiquette->setAutoFillBackground(true);
            etiquette->setFrameShape(QFrame::Panel);
            etiquette->setFrameShadow(QFrame::Sunken);
            Colore(*etiquette, Qt::white);
            Place(etiquette, x0 + largeurEntete + (strain - 1) * largeur, y, largeur, hauteur);
            plis[static_cast<std::size_t>(declarant)][static_cast<std::size_t>(strain)] = etiquette;
        }
    }

    LabelPar = new QLabel(this);
    LabelPar->setFont(Police(16, true));
    LabelPar->setAutoFillBackground(true);
    LabelPar->setFrameShape(QFrame::Panel);
    LabelPar->setFrameShadow(QFrame::Sunken);
    Colore(*LabelPar, Qt::white);
    // The par label sits below the last declarant row (y 116 + 160 + 8 = 284) and spans the header
    // and all five strain columns (236 wide).
    Place(LabelPar, x0, y0 + 5 * (hauteur + 2) + 8, largeurEntete + 5 * largeur, hauteur + 4);
}

void TForm10::PlaceCadreEtNavigation()
{
    TNLabel* cadre = Cadre(540, 8, 236, 100, CouleurCadre, 16);
    // Lowered so the frame stays beneath the three deal labels drawn over it.
    cadre->lower();
    const auto ligne = [this](int y, bool gras) {
        auto* etiquette = new QLabel(this);
        etiquette->setFont(Police(15, gras));
        Place(etiquette, 548, y, 222, 26);
        return etiquette;
    };
    LabelDonne = ligne(16, true);
    LabelDonneur = ligne(44, false);
    LabelTables = ligne(72, false);

    cadreNavigation = Cadre(786, 8, 230, 100, CouleurCadre, 16);
    // The five navigation buttons are 44 pixels apart; each calls the member function it is given.
    const auto bouton = [this](const char* image, int i, void (TForm10::*clic)()) {
        QToolButton* b = BoutonImage(image, 792 + i * 44, 36, 42, 44);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(b, &QToolButton::clicked, this, [this, clic] { (this->*clic)(); });
        return b;
    };
    SpeedButton10 = bouton("debut.bmp", 0, &TForm10::SpeedButton10Click);
    SpeedButton11 = bouton("precedent.bmp", 1, &TForm10::SpeedButton11Click);
    SpeedButton12 = bouton("goto.bmp", 2, &TForm10::SpeedButton12Click);
    SpeedButton13 = bouton("suivant.bmp", 3, &TForm10::SpeedButton13Click);
    SpeedButton14 = bouton("eof.bmp", 4, &TForm10::SpeedButton14Click);
}

void TForm10::PlaceEntames()
{
    cadreEntames = Cadre(786, 116, 230, 224, CouleurCadre, 16);
    titreEntames = new QLabel(this);
    titreEntames->setFont(Police(15, true));
    titreEntames->setAlignment(Qt::AlignCenter);
    Place(titreEntames, 792, 120, 218, 22);
    for (int entameur = 1; entameur <= 4; ++entameur) {
        // One row of five boxes per leader, 48 pixels apart, with the leader's caption above the
        // boxes.
        const int y = 146 + (entameur - 1) * 48;
        auto* legende = new QLabel(this);
        legende->setFont(Police(13));
        Place(legende, 800, y, 206, 18);
        lignesEntames[static_cast<std::size_t>(entameur)] = legende;
        for (int strain = 1; strain <= 5; ++strain) {
            const BoiteEntame boite { entameur, strain };
            // Every box sends its own tag to FaitEntames, which asks the tournament code for that
            // leader and strain.
            auto* b = new BoiteCliquable(this, boite.Tag(), [this](int tag) { FaitEntames(tag); });
            b->setFont(Police(13, true));
            if (strain <= 4) b->setPixmap(Glyphe(ImagesCouleurs[static_cast<std::size_t>(strain)]));
            Place(b, 800 + (strain - 1) * 42, y + 19, 36, 26);
            boites[static_cast<std::size_t>(entameur)][static_cast<std::size_t>(strain)] = b;
        }
    }
}

void TForm10::PlaceResultats()
{
    // Names are padded to a fixed width: they line up in a fixed-width font.
    QFont police = Police(12);
    police.setFamily(QStringLiteral("DejaVu Sans Mono"));
    StringGrid1 = new QTableWidget(this);
    PrepareTableau(*StringGrid1, police, Couleurs::VertMonnaie);
    // Data cells keep five pixels from their edge.
    StringGrid1->setStyleSheet(StringGrid1->styleSheet()
        + QStringLiteral("QTableView::item { padding-left: 5px; padding-right: 5px; }"));
    Place(StringGrid1, 8, 350, 1008, 346);

    // A one-cell grid for the deal's IMP value, shown only for deals whose results carry one (see
    // MontreResultats).
    StringGrid2 = new QTableWidget(this);
    PrepareTableau(*StringGrid2, police, Couleurs::VertMonnaie);
    StringGrid2->setRowCount(1);
    StringGrid2->setColumnCount(1);
    StringGrid2->horizontalHeader()->setStretchLastSection(true);
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(StringGrid2, 876, 350, 140, 64);
    StringGrid2->hide();
}

void TForm10::PlaceBoutons()
{
    const auto bouton = [this](const char* image, int x, int largeur, void (TForm10::*clic)()) {
        QToolButton* b = BoutonImage(image, x, 706, largeur, 48);
        connect(b, &QToolButton::clicked, this, [this, clic] { (this->*clic)(); });
        return b;
    };
    SpeedButton15 = bouton("Newton.bmp", 8, 190, &TForm10::SpeedButton15Click);
    SpeedButton16 = bouton("podium.bmp", 204, 200, &TForm10::SpeedButton16Click);
    SpeedButton17 = bouton("parchemin.bmp", 410, 170, &TForm10::SpeedButton17Click);
    SpeedButton18 = bouton("Qualite.bmp", 586, 200, &TForm10::SpeedButton18Click);
    SpeedButton19 = bouton("bouee.bmp", 792, 100, &TForm10::SpeedButton19Click);
    SpeedButton20 = BoutonRetour(898, 706);
    // The back button is placed again at its design bounds, the same ones given to BoutonRetour.
    Place(SpeedButton20, 898, 706, 118, 48);
    // The site is written from the table's free corner, in a frame of its own.
    Cadre(16, 282, 168, 50, CouleurCadre, 16);
    SpeedButton21 = BoutonImage("globe.bmp", 20, 285, 160, 44);
    connect(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
}

// Re-reads every caption and tooltip in the current language. It redraws the deal last, since the
// hands, frame and grid texts are built in that language.
void TForm10::FaitLangue()
{
    setWindowTitle(Texte(Titre));
    for (int declarant = 1; declarant <= 4; ++declarant)
        declarants[static_cast<std::size_t>(declarant)]->setText(
            Texte(LettresDeclarants[static_cast<std::size_t>(declarant)]));
    sansAtout->setText(Texte(LegendesCommunes::SansAtout));
    for (const auto& ligne : plis)
        for (QLabel* etiquette : ligne)
            if (etiquette) etiquette->setToolTip(Texte(BulleLevees));
    LabelPar->setToolTip(Texte(BullePar));
    cadreNavigation->setToolTip(Texte(BulleNavigation));
    for (QToolButton* b :
        { SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14 })
        b->setToolTip(Texte(BulleNavigation));
    titreEntames->setText(Texte(TitreEntames));
    cadreEntames->setToolTip(Texte(BulleEntames));
    for (int entameur = 1; entameur <= 4; ++entameur) {
        lignesEntames[static_cast<std::size_t>(entameur)]->setText(
            Texte(LignesEntames[static_cast<std::size_t>(entameur)]));
        for (int strain = 1; strain <= 5; ++strain) {
            QLabel* b
                = boites[static_cast<std::size_t>(entameur)][static_cast<std::size_t>(strain)];
            b->setToolTip(Texte(BulleEntames));
            if (strain == 5) b->setText(Texte(LegendesCommunes::SansAtout));
        }
    }
    SpeedButton15->setText(Texte(BoutonAnalyser));
    SpeedButton16->setText(Texte(BoutonClassement));
    SpeedButton17->setText(Texte(LegendesAnalyseTournoi::FeuilleDeRoute));
    SpeedButton18->setText(Texte(LegendesAnalyseTournoi::QualiteDuJeu));
    SpeedButton19->setText(Texte(BoutonAide));
    SpeedButton21->setText(Texte(BoutonPublier));
    SpeedButton21->setToolTip(Texte(BullePublier));
    SpeedButton20->setText(Texte(LegendesCommunes::Retour));
    // The card letters, the frame and the captions of the grid are the language's too.
    FaitDonne();
}

void TForm10::Reinitialise()
{
    // Deal 0 means no deal: FaitDonne sends any out-of-range number back here, so this shows an
    // empty table.
    donneCourante = 0;
    for (int siege = 1; siege <= 4; ++siege) {
        mains[static_cast<std::size_t>(siege)]->Vide();
        // With no deal, every hand shows the non-vulnerable suit column.
        couleursMains[static_cast<std::size_t>(siege)]->setPixmap(Image("CouleursNV.png"));
    }
    for (const auto& ligne : plis)
        for (QLabel* etiquette : ligne)
            if (etiquette) etiquette->clear();
    for (QLabel* etiquette :
        { LabelDonne, LabelDonneur, LabelTables, LabelIndice, LabelDonneurCourt, LabelPar })
        etiquette->clear();
    StringGrid1->clear();
    StringGrid1->setRowCount(0);
    StringGrid1->setColumnCount(0);
    StringGrid2->clearContents();
    StringGrid2->hide();
    EffaceEntames();
}

void TForm10::Retour()
{
    // The ranking, score sheet and quality windows belong to this window's competition; they are
    // hidden before going back.
    for (const Forme rapport : { Forme::TForm17, Forme::TForm18, Forme::TForm19 })
        Navigation().Cache(rapport);
    Fenetre::Retour();
}

void TForm10::FaitDonne()
{
    const Competition& competition = Document().Lue();
    // The deal must be within the tournament's count and also have an entry in Donnes, which is
    // indexed directly by deal number. For example, with 24 deals and 25 entries, deal 24 is
    // shown; with only 24 entries it clears the window.
    if (donneCourante < 1 || donneCourante > competition.Tournoi.NombreDonnes
        || donneCourante >= static_cast<int>(competition.Donnes.size())) {
        Reinitialise();
        return;
    }
    const board& donne = competition.Donnes[static_cast<std::size_t>(donneCourante)];
    for (int siege = 1; siege <= 4; ++siege) {
        MainAffichee& main = *mains[static_cast<std::size_t>(siege)];
        if (donne.DonneValide)
            main.Montre(donne, siege, Langue);
        else
            main.Vide();
        // North and South show South's vulnerability, West and East West's.
        const bool vulnerable
            = donne.Vulnerable[static_cast<std::size_t>(siege % 2 == 1 ? Sud : Ouest)] != 0;
        couleursMains[static_cast<std::size_t>(siege)]->setPixmap(
            Image(vulnerable ? "CouleursV.png" : "CouleursNV.png"));
    }
    for (int declarant = 1; declarant <= 4; ++declarant)
        for (int strain = 1; strain <= 5; ++strain)
            plis[static_cast<std::size_t>(declarant)][static_cast<std::size_t>(strain)]->setText(
                QString::fromStdString(TextePlis(donne, declarant, strain)));
    const CadreDonne cadre = FaitCadreDonne(competition, donneCourante, Langue);
    LabelDonne->setText(VersQt(cadre.Donne));
    LabelDonneur->setText(VersQt(cadre.Donneur));
    LabelTables->setText(VersQt(cadre.Tables));
    LabelIndice->setText(VersQt(cadre.Indice));
    LabelDonneurCourt->setText(VersQt(cadre.DonneurCourt));
    LabelPar->setText(VersQt(LibelleParDonne(donne, Langue)));
    // Called after the range check above; MontreResultats indexes Donnes by donneCourante without
    // checking it again.
    MontreResultats();
    update();
}

void TForm10::MontreResultats()
{
    const ResultatsDonne resultats = FaitResultatsDonne(Document().Lue(), donneCourante, Langue);
    RemplitTableau(
        *StringGrid1, resultats.Cellules,
        [&resultats](
            int rangee, int) { return resultats.Couleurs[static_cast<std::size_t>(rangee)]; },
        // Figures to the right; the pairs' names, in columns that may be wide, to the left.
        [](int, int colonne) {
            // Columns 0 and 1 hold the pair names.
            return (colonne <= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        });
    const Competition& competition = Document().Lue();
    const board& donne = competition.Donnes[static_cast<std::size_t>(donneCourante)];
    // When the sheets are valid and a file is loaded, row l gets tooltips with the full names of
    // the NS and EW pairs of sheet l.
    if (donne.FeuillesValides && competition.FichierCharge)
        for (int l = 1; l <= StringGrid1->rowCount() && l < static_cast<int>(donne.Feuilles.size());
             ++l) {
            const ResultsSheet& feuille = donne.Feuilles[static_cast<std::size_t>(l)];
            BulleNomsComplets(*StringGrid1, l, 0, competition.Tournoi, feuille.PaireNS);
            BulleNomsComplets(*StringGrid1, l, 1, competition.Tournoi, feuille.PaireEO);
        }
    StringGrid2->setVisible(resultats.AvecIMP);
    if (resultats.AvecIMP) {
        StringGrid2->setHorizontalHeaderLabels({ VersQt(resultats.EnteteIMP) });
        auto* valeur = new QTableWidgetItem(VersQt(resultats.ValeurIMP));
        valeur->setTextAlignment(Qt::AlignCenter);
        valeur->setBackground(Qt::white);
        StringGrid2->setItem(0, 0, valeur);
        // Put back at its design bounds first, so each adjustment starts from the same height and
        // not from the previous deal's.
        Place(StringGrid2, 876, 350, 140, 64);
        AjusteHauteur(*StringGrid2, StringGrid2->height());
    }
    // Beside the IMP grid, the results grid gives it room. The pairs' columns take what the
    // others leave.
    Place(StringGrid1, 8, 350, resultats.AvecIMP ? 860 : 1008, 346);
    AjusteColonnes(*StringGrid1, { 1, 1 }, 18);
    AjusteHauteur(*StringGrid1, StringGrid1->height());
}

void TForm10::EffaceEntames()
{
    for (const auto& ligne : boites)
        for (QLabel* boite : ligne)
            if (boite) Colore(*boite, VersCouleur(Couleurs::Creme));
}

void TForm10::SelectionneEntame(int code)
{
    // A box code holds the leader in its tens and the strain in its units: code 23 selects leader
    // 2, strain 3. Codes outside leaders 1–4 or strains 1–5 are ignored.
    const int entameur = code / 10;
    const int strain = code % 10;
    if (entameur < 1 || entameur > 4 || strain < 1 || strain > 5) return;
    Colore(*boites[static_cast<std::size_t>(entameur)][static_cast<std::size_t>(strain)],
        VersCouleur(Couleurs::Magenta));
}

void TForm10::FaitEntames(int tag)
{
    const Competition& competition = Document().Lue();
    const auto entames = plio::FaitEntames(competition, donneCourante, tag);
    // With no answer for this deal and box, the hands and boxes stay as they were.
    if (!entames) return;
    const board& donne = competition.Donnes[static_cast<std::size_t>(donneCourante)];
    // The hands are shown again first, clearing the colours of any earlier lead, before only the
    // leader's correct cards are coloured.
    for (int siege = 1; siege <= 4; ++siege)
        mains[static_cast<std::size_t>(siege)]->Montre(donne, siege, Langue);
    EffaceEntames();
    SelectionneEntame(entames->Boite.Code());
    mains[static_cast<std::size_t>(entames->Boite.Entameur)]->Colore(
        entames->Cartes, CouleurCarteCorrecte);
}

void TForm10::Deplace(int donne)
{
    donneCourante = donne;
    // Any lead highlight belongs to the deal being left, so it is cleared before the new deal is
    // drawn.
    EffaceEntames();
    FaitDonne();
}

void TForm10::SpeedButton10Click()
{
    Deplace(
        DonneApres(Deplacement::Premiere, donneCourante, Document().Lue().Tournoi.NombreDonnes));
}

void TForm10::SpeedButton11Click()
{
    const int nombre = Document().Lue().Tournoi.NombreDonnes;
    const int donne = DonneApres(Deplacement::Precedente, donneCourante, nombre);
    // When DonneApres gives back the current deal, as at the first one, nothing is redrawn.
    if (donne != donneCourante) Deplace(donne);
}

void TForm10::SpeedButton12Click()
{
    // The last bound is the deal count, at least 1, so an empty competition still gives a valid
    // range.
    const auto numero = contexte.dialogues.SaisieEntier(TitreAllerA.Texte(Langue),
        InviteAllerA.Texte(Langue), 1, 1, std::max(Document().Lue().Tournoi.NombreDonnes, 1));
    if (!numero) return;
    Deplace(DonneDemandee(*numero, Document().Lue().Tournoi.NombreDonnes));
}

void TForm10::SpeedButton13Click()
{
    const int nombre = Document().Lue().Tournoi.NombreDonnes;
    const int donne = DonneApres(Deplacement::Suivante, donneCourante, nombre);
    if (donne != donneCourante) Deplace(donne);
}

void TForm10::SpeedButton14Click()
{
    const int nombre = Document().Lue().Tournoi.NombreDonnes;
    const int donne = DonneApres(Deplacement::Derniere, donneCourante, nombre);
    if (donne != donneCourante) Deplace(donne);
}

void TForm10::SpeedButton15Click()
{
    const Competition& competition = Document().Lue();
    // Analysis needs a loaded file and a valid deal with an entry in Donnes; otherwise the click
    // does nothing.
    if (!competition.FichierCharge || donneCourante < 1
        || donneCourante >= static_cast<int>(competition.Donnes.size())
        || !competition.Donnes[static_cast<std::size_t>(donneCourante)].DonneValide)
        return;
    // The deal analysis window works on the competition's current deal.
    const int donne = donneCourante;
    Document().Modifie([donne](Competition& c) { c.Tournoi.DonneCourante = donne; });
    // This window hides itself before the deal analysis window is shown.
    hide();
    Navigation().Offre<AnalyseDeDonne>().AnalyseLaDonne(donne);
}

bool TForm10::RapportsPossibles() const
{
    // Any other state shows a stored message and refuses, so every report button checks this
    // first.
    if (Document().Etat() == TEtatFichier::DonnesFeuillesAnalysees) return true;
    contexte.dialogues.AfficheMessage(Message(42, Langue));
    return false;
}

void TForm10::SpeedButton16Click()
{
    if (!RapportsPossibles()) return;
    Navigation().Affiche(Forme::TForm17);
}

void TForm10::SpeedButton17Click()
{
    if (!RapportsPossibles()) return;
    const auto numero = contexte.dialogues.SaisieEntier(
        TitrePaire.Texte(Langue), InvitePaire.Texte(Langue), 0, 0, 2 * PlusDeTables + 1);
    if (!numero) return;
    // An index of 0 means the number entered is not one of the tournament's pairs, so a message is
    // shown instead of the sheet.
    if (IndexDePaire(Document().Lue().Tournoi, *numero) == 0) {
        contexte.dialogues.AfficheMessage(Message(6, Langue));
        return;
    }
    Navigation().Offre<FeuillesDeRoute>().AfficheFeuilleDeRoute(*numero);
}

void TForm10::SpeedButton18Click()
{
    if (!RapportsPossibles()) return;
    // Asked from here, no pair is singled out.
    Navigation().Offre<QualitesDuJeu>().AfficheQualites(0);
}

void TForm10::SpeedButton19Click()
{
    Navigation().Offre<Aide>().OuvreAide();
}

void TForm10::SpeedButton21Click()
{
    if (!RapportsPossibles()) return;
    const std::filesystem::path fichier(Document().Chemin());
    // The folder chooser starts in the folder of the competition file.
    const auto choisi = contexte.dialogues.ChoisitDossier(
        TitreDossierSite.Texte(Langue), fichier.parent_path().string());
    if (!choisi) return;
    // The site gets a folder of its own, named after the file, beside whatever the chosen one
    // holds.
    const std::filesystem::path dossier
        = std::filesystem::path(*choisi) / (fichier.stem().string() + "_site");
    ResultatPublication resultat;
    const Competition& competition = Document().Lue();
    // A total of 1 step. The competition is read by the worker thread while the modal dialog
    // blocks the windows; the outcome comes from resultat, not from the returned stop flag.
    TravailAvecProgression(this, TexteEcritureSite.Texte(Langue),
        LegendesCommunes::Arreter.Texte(Langue), 1,
        [&](const std::function<void(int, int)>& avance, const std::atomic<bool>& arret) {
            OptionsPublication options;
            options.Progression = avance;
            options.Annulation = &arret;
            resultat = PublieSite(competition, dossier, Langue, options);
        });
    switch (resultat.issue) {
    case IssuePublication::Publiee:
        // The site is opened only if the user agrees and a document opener was supplied; its entry
        // page is index.html.
        if (contexte.dialogues.Question(TexteSitePublie.Texte(Langue) + dossier.string() + "\r"
                + TexteOuvrirSite.Texte(Langue))
            && contexte.ouvreDocument)
            contexte.ouvreDocument((dossier / "index.html").string());
        return;
    case IssuePublication::DossierNonEcrit:
        contexte.dialogues.AfficheMessage(
            TexteSiteNonEcrit.Texte(Langue) + resultat.fichier.string());
        return;
    case IssuePublication::NonPubliable: // checked above
    case IssuePublication::Annulee:
        return;
    }
}

MainAffichee* TForm10::Main(int siege) const
{
    // Seats outside 1 to 4 give null, as do the other accessors for out-of-range indexes.
    if (siege < 1 || siege > 4) return nullptr;
    return mains[static_cast<std::size_t>(siege)];
}

QLabel* TForm10::LabelPlis(int declarant, int strain) const
{
    if (declarant < 1 || declarant > 4 || strain < 1 || strain > 5) return nullptr;
    return plis[static_cast<std::size_t>(declarant)][static_cast<std::size_t>(strain)];
}

QLabel* TForm10::Boite(int code) const
{
    const int entameur = code / 10;
    const int strain = code % 10;
    if (entameur < 1 || entameur > 4 || strain < 1 || strain > 5) return nullptr;
    return boites[static_cast<std::size_t>(entameur)][static_cast<std::size_t>(strain)];
}

QColor TForm10::CouleurBoite(int code) const
{
    const QLabel* boite = Boite(code);
    // An unknown code gives an invalid QColor rather than a colour.
    return boite ? boite->palette().color(QPalette::Window) : QColor();
}

} // namespace plio
