/*
 * The deal analysis window. The user picks one of 35 contract buttons and a declarer, validates,
 * then plays the deal card by card against a double-dummy judge, or estimates the contract over a
 * sample of random deals. One worker thread at a time does the heavy work: either a position solve
 * or the estimation. A 20 ms timer polls its flags, updates the estimation's progress and, once
 * the worker is done, joins it and calls FinResolution or FinEstimation on the interface thread.
 * AbandonneCalcul must run before anything replaces the game or the deal. Each card goes through
 * ApresCarte, which redraws the window and asks for the next solve, and MetAJourBoutons.
 */
#include "app/ui/dealanalysis/AnalyseDonne.h"

#include "app/ui/dealanalysis/Cartes.h"
#include "app/ui/dealanalysis/LecteurSons.h"
#include "app/ui/dealanalysis/ZoneHistogramme.h"
#include "app/ui/shell/NLabel.h"
#include "dealanalysis/Histogramme.h"
#include "dealanalysis/ResultatJeu.h"
#include "model/Notation.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace plio {

namespace {

constexpr Legende TitreFenetre { "Analyse d'une donne", "Analysis of a deal" };
constexpr Legende ChoisissezContrat { "Choisissez un contrat et un déclarant",
    "Choose a contract and a declarer" };
constexpr Legende Validez { " Validez votre contrat", " Validate your contract" };
constexpr Legende BulleValidation {
    "Choisissez un contrat et un déclarant dans le pavé jaune et jouez-le vous-même ou avec "
    "l'aide de Plioscope",
    "Choose a contract and a declarer in the yellow frame and play it yourself or with the help "
    "of Plioscope"
};
constexpr Legende BulleEstimer {
    "Vous allez jouer contre un échantillon de donnes aléatoires dont vous pouvez fixer la "
    "taille avec le bouton ci-dessous",
    "You are going to play against a sample of random deals whose size you can set with the "
    "button below"
};
constexpr Legende BulleInitialiser { "Ce bouton vous permet de rejouer un autre contrat",
    "This button lets you play another contract" };
constexpr Legende BulleAide { "Aide", "Help" };
constexpr Legende Initialiser { "INITIALISER", "INITIALISE" };
constexpr Legende Quitter { "QUITTER", "QUIT" };
constexpr Legende TailleEchantillonTexte { "Taille de l'échantillon de donnes (100 par défaut)",
    "Size of the sample of deals (100 by default)" };
constexpr Legende Estimer { "Estimer le contrat avec flanc inconnu",
    "Assess the contract with unknown defence" };
constexpr Legende VoirDonnes { "Voir les donnes aléatoires", "See the random deals" };
constexpr Legende Arreter { "Arrêter", "Stop" };
constexpr Legende TailleTropPetite { "L'échantillon doit compter au moins une donne",
    "The sample must hold at least one deal" };
constexpr Legende CalculEchoue { "Le calcul n'a pas pu être mené à bien (mémoire insuffisante ?) : "
                                 "il est abandonné.",
    "The computation could not be carried out (not enough memory?): it is given up." };
constexpr Legende BulleCarteMain { "Cliquer sur la carte pour la jouer",
    "Click on the card to play it" };
constexpr Legende BulleCarteTapis { " Annule le coup et remet la carte en main ",
    " Cancels the move and puts the card back in the hand " };
constexpr Legende BulleOrdinateur { " L'ordinateur joue une carte correcte pour le joueur en main ",
    " The computer plays a correct card for the player in hand " };
constexpr Legende BulleAutomatique {
    " Jeu automatique permet la continuation automatique et sans erreur du jeu jusqu'à une "
    "profondeur fixée ",
    " Automatic play goes on with the play automatically and without error down to a set depth "
};
constexpr Legende BulleCorrectes { " Montre et cache les cartes correctes ",
    " Shows and hides the correct cards " };
constexpr Legende BulleDebut { " Retourne en début de partie ", " Back to the start of the play " };
constexpr Legende JouerCorrecte { "Carte correcte", "Correct card" };
constexpr Legende JeuAutomatique { "Jeu automatique", "Automatic play" };
constexpr Legende AnnulerCarte { "Reprendre", "Take back" };
constexpr Legende MontrerLesCorrectes { "Montrer", "Show" };
constexpr Legende CacherLesCorrectes { "Cacher", "Hide" };
constexpr Legende DebutPartie { "Entame", "Opening lead" };
constexpr Legende EnCalcul { "Calcul en cours...", "Solving..." };
constexpr Legende Levees { "Levées", "Tricks" };
// One letter per seat: seat s reads the letter at position s - 1 of the language's string.
constexpr Legende LettresSieges { "SONE", "SWNE" }; // seats 1..4
// The strains of the tricks table by their symbols: a letter "S" would be South as well as spades.
constexpr const char* SymbolesCouleurs[] = { "", "\u2663", "\u2666", "\u2665", "\u2660" };

// Rows of the tricks table: no trump first, then spades down to clubs; columns N S E W.
constexpr int StrainsTable[6] = { 0, 5, 4, 3, 2, 1 };
// Columns 1 to 4 of the tricks table in the order Nord, Sud, Est, Ouest; index 0 is the header
// column.
constexpr int SiegesTable[5] = { 0, Nord, Sud, Est, Ouest };

// A hand's panel takes the red colour when its side is vulnerable and the green one otherwise.
const QColor Vulnerable(0xBB, 0x00, 0x00);
const QColor NonVulnerable(0x00, 0x66, 0x00);

// Where each hand lies, in design pixels; the table sits between them.
struct Zone {
    int x, y, l, h;
};
// Indexed by seat 1 to 4, as x, y, width and height; entry 0 is left empty.
constexpr Zone ZonesMains[5] = { {}, { 496, 428, 260, 196 }, { 240, 220, 260, 196 },
    { 496, 8, 260, 196 }, { 752, 220, 260, 196 } };

// A caption too wide for its button goes on two lines, cut at the space nearest the middle.
QString Ajuste(const QToolButton* bouton, const QString& texte)
{
    const QFontMetrics mesure(bouton->font());
    // A margin of 8 pixels is kept. When the text is too wide it is cut at the space nearest its
    // middle. For "abc de fg" (9 characters, middle 4) the spaces at 3 and 6 lie 1 and 2 away, so
    // the cut is at 3.
    if (mesure.horizontalAdvance(texte) <= bouton->width() - 8) return texte;
    int coupe = -1;
    for (int i = 0; i < texte.size(); ++i)
        if (texte[i] == QLatin1Char(' ')
            && (coupe < 0 || std::abs(i - texte.size() / 2) < std::abs(coupe - texte.size() / 2)))
            coupe = i;
    // Without a space the text stays on one line even when it overflows.
    if (coupe < 0) return texte;
    return texte.left(coupe) + QLatin1Char('\n') + texte.mid(coupe + 1);
}

} // namespace

TForm11::TForm11(Contexte& c)
    : Fenetre(c, "TForm11")
    , generateur(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(QColor(0xDD, 0xE8, 0xDD));
    solveur = std::make_unique<SolveurDoubleMort>();

    // The contract and the declarer, in the yellow frame.
    TNLabel* cadreJaune = Cadre(8, 8, 220, 300, QColor(0xFF, 0xF0, 0x80));
    cadreJaune->lower();
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(Police(14, true));
    Place(Label3, 16, 12, 204, 44);
    // Five codes per row over seven rows, code 1 at top left. Code 12 lands in column 1, row 2, at
    // (57, 116).
    for (int code = 1; code <= 35; ++code) {
        auto* bouton = new QToolButton(this);
        bouton->setCheckable(true);
        bouton->setFont(Police(12, true));
        Place(bouton, 16 + ((code - 1) % 5) * 41, 60 + ((code - 1) / 5) * 28, 39, 26);
        // Each button passes its own code, so one slot serves all 35.
        connect(bouton, &QToolButton::clicked, this, [this, code] { ChoixContrat(code); });
        BoutonsContrat[code] = bouton;
    }
    for (int siege : { Nord, Est, Sud, Ouest }) {
        auto* bouton = new QToolButton(this);
        bouton->setCheckable(true);
        bouton->setFont(Police(14, true));
        // Left to right the buttons read N, E, S, W, which is not the seats' numeric order.
        const int colonne = siege == Nord ? 0 : siege == Est ? 1 : siege == Sud ? 2 : 3;
        Place(bouton, 16 + colonne * 52, 262, 48, 36);
        connect(bouton, &QToolButton::clicked, this, [this, siege] { ChoixDeclarant(siege); });
        BoutonsDeclarant[siege] = bouton;
    }
    SpeedButton40 = new QToolButton(this);
    SpeedButton40->setFont(Police(13, true));
    Place(SpeedButton40, 8, 314, 220, 36);
    connect(SpeedButton40, &QToolButton::clicked, this, [this] { SpeedButton40Click(); });

    // The tricks table of the deal.
    for (int ligne = 0; ligne < 6; ++ligne)
        for (int colonne = 0; colonne < 5; ++colonne) {
            // Row 0 and column 0 are headers in a raised frame; the top-left corner cell uses a
            // smaller font.
            auto* case_ = new QLabel(this);
            const bool entete = ligne == 0 || colonne == 0;
            case_->setFont(Police(ligne + colonne == 0 ? 10 : 12, entete));
            case_->setAlignment(Qt::AlignCenter);
            case_->setFrameShape(QFrame::Panel);
            case_->setFrameShadow(entete ? QFrame::Raised : QFrame::Sunken);
            case_->setAutoFillBackground(true);
            QPalette fond = case_->palette();
            fond.setColor(QPalette::Window, entete ? QColor(0xC8, 0xD8, 0xE8) : Qt::white);
            case_->setPalette(fond);
            Place(case_, 8 + colonne * 44, 358 + ligne * 24, 43, 23);
            // Stored flat as row × 5 + column, so row 2, column 3 is cell 13.
            TablePlis[static_cast<std::size_t>(ligne * 5 + colonne)] = case_;
        }

    // Estimation on random deals.
    const auto boutonTexte = [this](int x, int y, int l, int h) {
        auto* bouton = new QToolButton(this);
        bouton->setFont(Police(11, true));
        bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Place(bouton, x, y, l, h);
        return bouton;
    };
    SpeedButton44 = boutonTexte(8, 506, 220, 36);
    SpeedButton45 = boutonTexte(8, 545, 220, 36);
    SpeedButton106 = boutonTexte(8, 584, 220, 36);
    connect(SpeedButton44, &QToolButton::clicked, this, [this] { SpeedButton44Click(); });
    connect(SpeedButton45, &QToolButton::clicked, this, [this] { SpeedButton45Click(); });
    connect(SpeedButton106, &QToolButton::clicked, this, [this] { SpeedButton106Click(); });

    SpeedButton42 = BoutonImage("initPetit.bmp", 8, 626, 220, 34);
    connect(SpeedButton42, &QToolButton::clicked, this, [this] { SpeedButton42Click(); });
    SpeedButton110 = BoutonRetour(8, 666);
    SpeedButton110->setObjectName(QStringLiteral("SpeedButton110"));
    // The quit button shares the row with the return button, to its right.
    SpeedButton67 = boutonTexte(152, 666, 76, 44);
    connect(SpeedButton67, &QToolButton::clicked, this, [this] { SpeedButton67Click(); });
    SpeedButton43 = BoutonImage("son.bmp", 8, 716, 48, 44);
    connect(SpeedButton43, &QToolButton::clicked, this, [this] { SpeedButton43Click(); });
    SpeedButton111 = boutonTexte(64, 716, 48, 44);
    SpeedButton111->setText(QStringLiteral("?"));
    connect(SpeedButton111, &QToolButton::clicked, this, [this] { SpeedButton111Click(); });

    // The four hands around the table.
    for (int siege = 1; siege <= 4; ++siege) {
        auto* panneau = new PanneauMain(siege, this);
        const Zone& c = ZonesMains[siege];
        Place(panneau, c.x, c.y, c.l, c.h);
        panneau->clicCarte = [this](int s, int tag) { PoseCarteManuel(s, tag); };
        Panneaux[siege] = panneau;
    }
    Panel5 = new TapisDeJeu(this);
    Place(Panel5, 504, 212, 244, 212);
    Panel5->clicCarte = [this](int tag) { RetourCarte(tag); };
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Place(Image1, 508, 216, 48, 48);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(Police(15, true));
    Label4->setWordWrap(true);
    Place(Label4, 240, 430, 250, 48);
    Label35 = new QLabel(this);
    Label35->setObjectName(QStringLiteral("Label35"));
    Label35->setFont(Police(14, true));
    Label35->setWordWrap(true);
    Place(Label35, 240, 482, 250, 60);
    Memo11 = new QPlainTextEdit(this);
    Memo11->setObjectName(QStringLiteral("Memo11"));
    Memo11->setReadOnly(true);
    Memo11->setFont(Police(14, true));
    Place(Memo11, 240, 676, 516, 84);

    // The record of the tricks: face-down cards, then every card by trick and place.
    Panel10 = new QLabel(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Place(Panel10, 764, 430, 252, 50);
    Panel28 = new QLabel(this);
    Panel28->setObjectName(QStringLiteral("Panel28"));
    Panel28->setFont(Police(9));
    Panel28->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(Panel28, 764, 484, 252, 90);

    // The card play commands.
    SpeedButton41 = boutonTexte(240, 632, 150, 36);
    SpeedButton98 = boutonTexte(395, 632, 150, 36);
    SpeedButton108 = boutonTexte(550, 632, 150, 36);
    SpeedButton109 = boutonTexte(705, 632, 150, 36);
    // SpeedButton113 is placed exactly over SpeedButton109; MetAJourBoutons shows only one of the
    // two at a time.
    SpeedButton113 = boutonTexte(705, 632, 150, 36);
    SpeedButton112 = boutonTexte(860, 632, 150, 36);
    connect(SpeedButton41, &QToolButton::clicked, this, [this] { SpeedButton41Click(); });
    connect(SpeedButton98, &QToolButton::clicked, this, [this] { SpeedButton98Click(); });
    connect(SpeedButton108, &QToolButton::clicked, this, [this] { SpeedButton108Click(); });
    connect(SpeedButton109, &QToolButton::clicked, this, [this] { SpeedButton109Click(); });
    connect(SpeedButton113, &QToolButton::clicked, this, [this] { SpeedButton113Click(); });
    connect(SpeedButton112, &QToolButton::clicked, this, [this] { SpeedButton112Click(); });

    // The histogram of an estimation, where the trick records are during play.
    PaintBox1 = new ZoneHistogramme(this);
    // The histogram shares the area of the trick record (Panel10, Panel28); AfficheLevees shows
    // one set or the other.
    Place(PaintBox1, 764, 430, 252, 200);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFont(Police(14, true));
    Place(Label1, 764, 634, 252, 44);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    // Progress is shown as a percentage of the sample size.
    Place(ProgressBar1, 764, 684, 170, 24);
    BoutonArret = boutonTexte(938, 680, 78, 32);
    connect(BoutonArret, &QToolButton::clicked, this, [this] { ArretEstimation(); });

    const std::pair<QToolButton*, int> noms[] = { { SpeedButton40, 40 }, { SpeedButton41, 41 },
        { SpeedButton42, 42 }, { SpeedButton43, 43 }, { SpeedButton44, 44 }, { SpeedButton45, 45 },
        { SpeedButton67, 67 }, { SpeedButton98, 98 }, { SpeedButton106, 106 },
        { SpeedButton108, 108 }, { SpeedButton109, 109 }, { SpeedButton111, 111 },
        { SpeedButton112, 112 }, { SpeedButton113, 113 } };
    for (const auto& [bouton, numero] : noms)
        bouton->setObjectName(QStringLiteral("SpeedButton%1").arg(numero));
    for (int code = 1; code <= 35; ++code)
        BoutonsContrat[code]->setObjectName(QStringLiteral("Contrat%1").arg(code));
    BoutonArret->setObjectName(QStringLiteral("BoutonArret"));

    releve = new QTimer(this);
    releve->setInterval(20);
    // The estimation's progress is refreshed at every tick, even before the worker ends. Once
    // travailFini is set the worker has returned, so the join does not block. calcul goes back to
    // Aucun before the end handler runs, because that handler may start the next solve.
    connect(releve, &QTimer::timeout, this, [this] {
        if (calcul == Calcul::Estimation) ReleveEstimation();
        if (!travailFini) return;
        releve->stop();
        travail.join();
        const Calcul fini = calcul;
        calcul = Calcul::Aucun;
        if (fini == Calcul::Resolution) FinResolution();
        if (fini == Calcul::Estimation) FinEstimation();
    });

    lecteurSons = new LecteurSons(this);
    // A failed playback turns the sound switch off.
    lecteurSons->echec = [this] { CoupeSon(); };
    // Returns whether playback could start; JoueSon cuts the sound on false.
    joueSon = [this](const std::string& chemin) { return lecteurSons->Joue(VersQt(chemin)); };

    // PrepareDonne turns the sound on. The switch file read next overrides that for the first deal
    // only.
    PrepareDonne();
    // The sound switch of the installation sets the button's first picture (a missing switch
    // file means no sound); each deal opened then starts with the sound on.
    QFile interrupteur(VersQt(contexte.reps.RepertoireSons) + QStringLiteral("Jeu/son.txt"));
    // Sound is on only when the file opens and its first line, trimmed, is "son".
    SonActif = interrupteur.open(QIODevice::ReadOnly)
        && interrupteur.readLine().trimmed() == QByteArrayLiteral("son");
    SpeedButton43->setIcon(Glyphe(SonActif ? "son.bmp" : "sonCoupe.bmp"));
    FaitLangue();
}

TForm11::~TForm11()
{
    // The worker must be joined before the members it writes into are destroyed; destroying a
    // joinable std::thread would end the program.
    AbandonneCalcul();
}

QString TForm11::DossierCartes() const
{
    return VersQt(contexte.reps.RepertoireCartes);
}

int TForm11::HauteurCarte() const
{
    // 100 design pixels scaled to the screen and rounded.
    return static_cast<int>(std::lround(100 * contexte.facteurs.EchelleMin));
}

void TForm11::FaitLangue()
{
    setWindowTitle(Texte(TitreFenetre));
    Label3->setText(Texte(ChoisissezContrat));
    const auto& noms = NomsContrats(0, Langue);
    for (int code = 1; code <= 35; ++code)
        BoutonsContrat[code]->setText(VersQt(noms[code]));
    const std::string sieges = LettresSieges.Texte(Langue);
    for (int siege = 1; siege <= 4; ++siege)
        BoutonsDeclarant[siege]->setText(QString(QChar(sieges[siege - 1])));
    // With a contract in play the button shows that contract. Otherwise it shows the "validate
    // your contract" caption once both a contract and a declarer are chosen, and the plain caption
    // before.
    if (ContratEnJeu)
        SpeedButton40->setText(
            Ajuste(SpeedButton40, VersQt(TexteContratValide(CodeContratJeu, Declarant, Langue))));
    else
        SpeedButton40->setText(
            Texte(CodeContratJeu && Declarant ? Validez : LegendesCommunes::Valider));
    SpeedButton40->setToolTip(Texte(BulleValidation));
    SpeedButton44->setText(Ajuste(SpeedButton44, Texte(TailleEchantillonTexte)));
    SpeedButton45->setText(Ajuste(SpeedButton45, Texte(Estimer)));
    SpeedButton45->setToolTip(Texte(BulleEstimer));
    SpeedButton106->setText(Ajuste(SpeedButton106, Texte(VoirDonnes)));
    SpeedButton42->setText(Texte(Initialiser));
    SpeedButton42->setToolTip(Texte(BulleInitialiser));
    SpeedButton110->setText(Texte(LegendesCommunes::Retour));
    SpeedButton67->setText(Texte(Quitter));
    SpeedButton111->setToolTip(Texte(BulleAide));
    SpeedButton41->setText(Texte(JouerCorrecte));
    SpeedButton41->setToolTip(Texte(BulleOrdinateur));
    SpeedButton98->setText(Texte(JeuAutomatique));
    SpeedButton98->setToolTip(Texte(BulleAutomatique));
    SpeedButton108->setText(Texte(AnnulerCarte));
    SpeedButton108->setToolTip(Texte(BulleCarteTapis));
    SpeedButton109->setText(Texte(MontrerLesCorrectes));
    SpeedButton109->setToolTip(Texte(BulleCorrectes));
    SpeedButton113->setText(Texte(CacherLesCorrectes));
    SpeedButton113->setToolTip(Texte(BulleCorrectes));
    SpeedButton112->setText(Texte(DebutPartie));
    SpeedButton112->setToolTip(Texte(BulleDebut));
    BoutonArret->setText(Texte(Arreter));
    AfficheTablePlis();
    // The card pictures follow the language too.
    AfficheMains();
    AfficheTapis();
    AfficheLevees();
    RestaureTextes();
    // The result line is rebuilt from the histogram's bars, so it changes language without a new
    // estimation.
    if (EchantillonPret)
        Label1->setText(VersQt(LigneResultatEstimation(PaintBox1->Barres(), Langue)));
}

void TForm11::AnalyseLaDonne(int d)
{
    Button1Click(d);
    Navigation().Affiche(Forme::TForm11);
}

void TForm11::Button1Click(int d)
{
    const Competition& c = Document().Lue();
    // An index below 1 or past the last deal is ignored, and the window keeps what it showed.
    if (d < 1 || d >= static_cast<int>(c.Donnes.size())) return;
    // Any running computation is stopped before the deal it works on is replaced.
    AbandonneCalcul();
    indiceDonne = d;
    // A copy: what the window does with the deal never reaches the competition.
    donne = c.Donnes[static_cast<std::size_t>(d)];
    PrepareDonne();
}

void TForm11::Reinitialise()
{
    AbandonneCalcul();
    indiceDonne = 0;
    donne = {};
    PrepareDonne();
}

void TForm11::PrepareDonne()
{
    partie.reset();
    EchantillonPret = ModeEchantillon = ContratEnJeu = false;
    MontrerCorrectes = false;
    // Every deal opened starts with the sound on, whatever the switch showed before.
    SonActif = true;
    SpeedButton43->setIcon(Glyphe("son.bmp"));
    Declarant = Atout = Niveau = CodeContratJeu = 0;
    // ColorePanneaux compares this text with "NS", "EO" and "Tous".
    VulnerabiliteJeu = plio::VulnerabiliteJeu(donne.Vulnerabilite);
    for (int code = 1; code <= 35; ++code)
        BoutonsContrat[code]->setChecked(false);
    for (int siege = 1; siege <= 4; ++siege)
        BoutonsDeclarant[siege]->setChecked(false);
    SpeedButton40->setText(Texte(LegendesCommunes::Valider));
    Panel5->Vide();
    PaintBox1->Efface();
    Label1->clear();
    Memo11->clear();
    AfficheSignal("sensTapis.bmp", 0);
    ColorePanneaux();
    AfficheTablePlis();
    AfficheMains();
    AfficheLevees();
    RestaureTextes();
    MetAJourBoutons();
}

void TForm11::ColorePanneaux()
{
    const bool ns = VulnerabiliteJeu == "NS" || VulnerabiliteJeu == "Tous";
    const bool eo = VulnerabiliteJeu == "EO" || VulnerabiliteJeu == "Tous";
    // Seats 1 and 3 take the NS side's colour, seats 2 and 4 the EO side's.
    for (int siege = 1; siege <= 4; ++siege)
        Panneaux[siege]->Colore((siege % 2 == 1 ? ns : eo) ? Vulnerable : NonVulnerable);
}

void TForm11::AfficheTablePlis()
{
    const std::string sieges = LettresSieges.Texte(Langue);
    TablePlis[0]->setText(Texte(Levees));
    for (int colonne = 1; colonne <= 4; ++colonne)
        TablePlis[static_cast<std::size_t>(colonne)]->setText(
            QString(QChar(sieges[SiegesTable[colonne] - 1])));
    // An unanalysed deal leaves the cells blank rather than showing zeros.
    const bool analysee = DonneAnalysee(donne);
    for (int ligne = 1; ligne <= 5; ++ligne) {
        // Row 1 holds strain 5, written as the no-trump caption. Rows 2 to 5 hold strains 4 down
        // to 1, written by their symbols.
        const int strain = StrainsTable[ligne];
        TablePlis[static_cast<std::size_t>(ligne * 5)]->setText(strain == 5
                ? Texte(LegendesCommunes::SansAtout)
                : QString::fromUtf8(SymbolesCouleurs[strain]));
        for (int colonne = 1; colonne <= 4; ++colonne)
            TablePlis[static_cast<std::size_t>(ligne * 5 + colonne)]->setText(
                analysee ? QString::number(donne.Plis[SiegesTable[colonne]][strain]) : QString());
    }
}

void TForm11::AfficheMains()
{
    for (int siege = 1; siege <= 4; ++siege)
        AfficheMain(siege);
}

void TForm11::AfficheMain(int siege)
{
    std::vector<std::pair<int, int>> correctes;
    const TfutursPlis* noeud = partie ? partie->NoeudCourant() : nullptr;
    // Correct cards are marked only in the hand on play, only when they are to be shown and only
    // once the game has a current node.
    if (MontrerCorrectes && noeud && noeud->Joueur == siege) correctes = partie->CartesCorrectes();
    // During play, the cards still in hand; before a contract is validated, the deal's full hands.
    const auto& main = partie ? partie->Etat().CartesEnMain[siege] : donne.Couleurs[siege];
    Panneaux[siege]->AfficheMain(
        main, DossierCartes(), correctes, HauteurCarte(), Texte(BulleCarteMain));
}

void TForm11::MontreCartesCorrectes()
{
    AfficheMains();
}

void TForm11::ChoixContrat(int tag)
{
    // While locked, the check marks go back to the current choice so the click seems to change
    // nothing, and message 58 explains why.
    if (ContratEnJeu || ModeEchantillon || CalculEnCours()) {
        for (int code = 1; code <= 35; ++code)
            BoutonsContrat[code]->setChecked(code == CodeContratJeu);
        contexte.dialogues.AfficheMessage(Message(58, Langue));
        return;
    }
    for (int code = 1; code <= 35; ++code)
        BoutonsContrat[code]->setChecked(code == tag);
    // The code is split by fives. Tag 12 gives Atout 2 and Niveau 3; tag 5 gives Atout 0 and
    // Niveau 1; tag 35 gives Atout 0 and Niveau 7.
    Atout = tag % 5;
    CodeContratJeu = tag;
    Niveau = (tag - 1) / 5 + 1;
    if (Declarant >= 1 && Declarant <= 4) SpeedButton40->setText(Texte(Validez));
}

void TForm11::ChoixDeclarant(int tag)
{
    if (ContratEnJeu || ModeEchantillon || CalculEnCours()) {
        for (int siege = 1; siege <= 4; ++siege)
            BoutonsDeclarant[siege]->setChecked(siege == Declarant);
        contexte.dialogues.AfficheMessage(Message(58, Langue));
        return;
    }
    // The declarer buttons act as one radio group kept by hand.
    for (int siege = 1; siege <= 4; ++siege)
        BoutonsDeclarant[siege]->setChecked(siege == tag);
    Declarant = tag;
    ColorePanneaux();
    if (CodeContratJeu >= 1 && CodeContratJeu <= 35) SpeedButton40->setText(Texte(Validez));
}

void TForm11::SpeedButton40Click()
{
    // Both a contract and a declarer must be chosen; message 48 otherwise.
    if (CodeContratJeu < 1 || CodeContratJeu > 35 || Declarant < 1 || Declarant > 4) {
        contexte.dialogues.AfficheMessage(Message(48, Langue));
        return;
    }
    // Stopped first, because the running solve belongs to the game about to be replaced.
    AbandonneCalcul();
    // A fresh play from the opening lead, whatever was shown before.
    partie = std::make_unique<PartieJugee>(donne.Couleurs, Declarant, Atout);
    ModeEchantillon = EchantillonPret = false;
    PaintBox1->Efface();
    Label1->clear();
    Memo11->clear();
    Panel5->Vide();
    AfficheSignal("sensTapis.bmp", 0);
    ContratEnJeu = true;
    SpeedButton40->setText(
        Ajuste(SpeedButton40, VersQt(TexteContratValide(CodeContratJeu, Declarant, Langue))));
    AfficheMains();
    AfficheLevees();
    // The first solve starts here. Until it exists, RestaureTextes shows only the "solving"
    // caption.
    ResoutSiNecessaire();
    RestaureTextes();
}

void TForm11::SpeedButton42Click()
{
    AbandonneCalcul();
    PrepareDonne();
}

void TForm11::Retour()
{
    AbandonneCalcul();
    partie.reset();
    ContratEnJeu = false;
    hide();
    Navigation().Affiche(Forme::TForm10);
}

void TForm11::SpeedButton67Click()
{
    // Any worker is joined before the application exits.
    AbandonneCalcul();
    // Ends the program at once: quitting would first ask every window to close, and a window
    // closed by the user goes back to the one it came from instead.
    QCoreApplication::exit(0);
}

void TForm11::SpeedButton43Click()
{
    SonActif = !SonActif;
    SpeedButton43->setIcon(Glyphe(SonActif ? "son.bmp" : "sonCoupe.bmp"));
}

void TForm11::CoupeSon()
{
    SonActif = false;
    SpeedButton43->setIcon(Glyphe("sonCoupe.bmp"));
}

void TForm11::JoueSon(const std::string& chemin)
{
    // A sound that cannot play is skipped, and the switch shows that there is none.
    if (joueSon && !joueSon(chemin)) CoupeSon();
}

void TForm11::SpeedButton111Click()
{
    Navigation().Offre<Aide>().OuvreAide();
}

// ---- Card play ----

void TForm11::PoseCarteManuel(int siege, int tag)
{
    // Clicks out of turn, revokes, before validation or during a solve are ignored.
    if (!ContratEnJeu || ModeEchantillon || CalculEnCours() || !partie) return;
    // The tag packs suit × 100 + rank, so 412 means suit 4, rank 12. An empty verdict means the
    // card was refused, and nothing changes.
    const auto verdict = partie->JoueCarte(siege, tag / 100, tag % 100);
    if (verdict) ApresCarte(*verdict);
}

void TForm11::ApresCarte(const Verdict& verdict)
{
    // CartesJouees counts from 1, so entry n is the card just played.
    const int n = partie->NbCartesJouees();
    const CarteJouee& carte = partie->Etat().CartesJouees[static_cast<std::size_t>(n)];
    if (verdict.ParOrdinateur) {
        // A computer card gets a random computer sound and no judgement picture.
        if (SonActif) JoueSonFichier(SonCarteOrdinateur(generateur));
    } else {
        AfficheSignal(ImageJugement(verdict), carte.Siege);
        if (SonActif) JoueSonVerdict(verdict);
    }
    AfficheTapis();
    AfficheMain(carte.Siege);
    AfficheLevees();
    RestaureTextes();
    // The next position's solve is asked for before the correct cards are redrawn.
    ResoutSiNecessaire();
    MontreCartesCorrectes();
    MetAJourBoutons();
}

void TForm11::JoueSonVerdict(const Verdict& verdict)
{
    // Every judgement sound is drawn afresh from the clock.
    std::mt19937 tirage(static_cast<unsigned>(generateur()));
    // ChoisitSon may choose no sound for a verdict, and then nothing plays.
    if (const auto son = ChoisitSon(verdict.Perte, verdict.Ratio, tirage)) {
        const FichierSon fichier
            = TrouveFichierSon(contexte.reps.RepertoireApplication, *son, Langue);
        // A sound file that cannot be found is reported as a message instead of being played.
        if (fichier.Chemin.empty())
            contexte.dialogues.AfficheMessage(fichier.Message);
        else
            JoueSon(fichier.Chemin.string());
    }
}

void TForm11::JoueSonFichier(const std::string& son)
{
    // The computer's card: no check that the file is there.
    JoueSon((std::filesystem::path(contexte.reps.RepertoireApplication) / son).string());
}

void TForm11::AfficheSignal(const std::string& image, int siege)
{
    // The picture's name is kept along with the picture shown.
    SignalTapis = image;
    Image1->setPixmap(Glyphe(image.c_str()));
    // Next to the hand that played, at rest in a corner of the table.
    static constexpr int Places[5][2]
        = { { 508, 216 }, { 448, 560 }, { 300, 168 }, { 448, 40 }, { 900, 168 } };
    // Row 0 is the table's corner at rest; rows 1 to 4 sit beside each seat's hand.
    Place(Image1, Places[siege][0], Places[siege][1], 48, 48);
    Image1->raise();
}

void TForm11::AfficheTapis()
{
    Panel5->Vide();
    if (!partie) return;
    const EtatJeu& etat = partie->Etat();
    const int n = etat.NbCartesJouees;
    if (n == 0) return;
    // A completed trick stays on the table until the next card is played.
    const int premier = n % 4 == 0 ? n - 3 : n - n % 4 + 1;
    for (int p = premier; p <= n; ++p) {
        const CarteJouee& c = etat.CartesJouees[static_cast<std::size_t>(p)];
        Panel5->PoseCarte(c.Siege, c.Couleur * 100 + c.Rang, DossierCartes(), HauteurCarte(),
            Texte(BulleCarteTapis));
    }
    // The signal picture is kept above the cards just laid.
    Image1->raise();
}

void TForm11::AfficheLevees()
{
    const bool jeu = partie && !ModeEchantillon;
    Panel10->setVisible(jeu);
    Panel28->setVisible(jeu);
    PaintBox1->setVisible(ModeEchantillon);
    Label1->setVisible(ModeEchantillon);
    if (!jeu) return;
    const EtatJeu& etat = partie->Etat();
    // Face-down cards: standing for the declaring side's tricks, lying for the others.
    const QPixmap debout = Image("Dos.bmp");
    const QPixmap couche = Image("DosCouche.bmp");
    // Thirteen tricks fit across the panel; the step is at least one pixel.
    const int pas = std::max(1, Panel10->width() / 14);
    QPixmap dessin(Panel10->size());
    dessin.fill(Qt::transparent);
    {
        QPainter p(&dessin);
        for (int pli = 1; pli <= etat.NbCartesJouees / 4; ++pli) {
            // Tricks won by the declaring side stand at full height; the others lie at 70% of it.
            const bool gagne = MemeCamp(etat.GagnantsPlis[pli], Declarant);
            const QPixmap& dos = gagne ? debout : couche;
            const QPixmap petit = dos.scaledToHeight(
                gagne ? Panel10->height() - 4 : (Panel10->height() - 4) * 7 / 10);
            p.drawPixmap((pli - 1) * pas, Panel10->height() - petit.height() - 2, petit);
        }
    }
    Panel10->setPixmap(dessin);
    // Every card played: one column per trick, one row per place in the trick.
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=0>");
    for (int place = 1; place <= 4; ++place) {
        html += QStringLiteral("<tr>");
        for (int pli = 1; pli <= 13; ++pli) {
            // The card number for a place in a trick: trick 3, place 2 is card 10.
            const int p = (pli - 1) * 4 + place;
            QString texte;
            if (p <= etat.NbCartesJouees) {
                const CarteJouee& c = etat.CartesJouees[static_cast<std::size_t>(p)];
                static const char* const Symboles[]
                    = { "", "&clubs;", "&diams;", "&hearts;", "&spades;" };
                const bool rouge = c.Couleur == 2 || c.Couleur == 3;
                texte = QStringLiteral("<span style='color:%1'>%2</span>%3")
                            .arg(rouge ? QStringLiteral("#C00000") : QStringLiteral("black"))
                            .arg(QString::fromLatin1(Symboles[c.Couleur]))
                            .arg(VersQt(LettreRang(c.Rang, Langue)));
                // In a completed trick, the winning card is set in bold and underlined.
                if (etat.NbCartesJouees >= pli * 4 && etat.PositionGagnante[pli] == place)
                    texte = QStringLiteral("<b><u>%1</u></b>").arg(texte);
            }
            html += QStringLiteral("<td>%1&nbsp;</td>").arg(texte);
        }
        html += QStringLiteral("</tr>");
    }
    Panel28->setText(html + QStringLiteral("</table>"));
}

void TForm11::RestaureTextes()
{
    Label4->clear();
    Label35->hide();
    if (!partie || ModeEchantillon) return;
    const int n = partie->NbCartesJouees();
    // Before the first card and the first solve there is no forecast yet, only the "solving"
    // caption.
    if (n == 0 && partie->NombreResolutions() == 0) {
        Label4->setText(Texte(EnCalcul));
        return;
    }
    Label4->setText(VersQt(TexteLevees(Declarant, partie->Prevision(n), Langue)));
    // A verdict is shown only for a card the user played, not one the computer chose.
    if (n > 0 && !partie->VerdictCarte(n).ParOrdinateur) {
        Label35->setText(VersQt(TexteJugement(partie->VerdictCarte(n), Langue)));
        Label35->show();
    }
    Memo11->setVisible(partie->Terminee());
    if (partie->Terminee()) AfficheResultat();
}

void TForm11::AfficheResultat()
{
    const auto lignes = plio::AfficheResultat(
        PlisGagnes(partie->Etat(), Declarant), CodeContratJeu, Declarant, VulnerabiliteJeu, Langue);
    QStringList texte;
    for (const std::string& ligne : lignes)
        texte << VersQt(ligne);
    Memo11->setPlainText(texte.join(QLatin1Char('\n')));
    Memo11->show();
}

void TForm11::RetourCarte(int tag)
{
    if (!ContratEnJeu || ModeEchantillon || CalculEnCours() || !partie) return;
    const int n = partie->NbCartesJouees();
    if (n == 0) return;
    // Only the card played last goes back.
    const CarteJouee derniere = partie->Etat().CartesJouees[static_cast<std::size_t>(n)];
    // A click on any card on the table but the last one is ignored.
    if (tag != derniere.Couleur * 100 + derniere.Rang) return;
    partie->AnnuleCarte();
    AfficheSignal("sensTapis.bmp", 0);
    AfficheTapis();
    AfficheMain(derniere.Siege);
    AfficheLevees();
    RestaureTextes();
    MontreCartesCorrectes();
    MetAJourBoutons();
}

void TForm11::SpeedButton108Click()
{
    if (!partie || partie->NbCartesJouees() == 0) return;
    const CarteJouee& c
        = partie->Etat().CartesJouees[static_cast<std::size_t>(partie->NbCartesJouees())];
    // The take-back command works by clicking on the last card.
    RetourCarte(c.Couleur * 100 + c.Rang);
}

void TForm11::SpeedButton112Click()
{
    // Cards go back one at a time. The loop stops when a take-back changes nothing, so a refused
    // one cannot make it spin.
    while (partie && partie->NbCartesJouees() > 0 && !CalculEnCours()) {
        const int avant = partie->NbCartesJouees();
        SpeedButton108Click();
        if (partie->NbCartesJouees() == avant) break;
    }
}

void TForm11::SpeedButton41Click()
{
    if (!partie || partie->Terminee() || !ContratEnJeu || ModeEchantillon || CalculEnCours())
        return;
    JoueCarteOrdinateur();
}

void TForm11::JoueCarteOrdinateur()
{
    const auto verdict = partie->JoueCarteCorrecte();
    // When the game gives no card, the automatic run stops.
    if (!verdict) {
        cartesAutomatiques = 0;
        return;
    }
    ApresCarte(*verdict);
}

void TForm11::SpeedButton98Click()
{
    if (!ContratEnJeu || CalculEnCours()) return;
    if (ModeEchantillon) {
        contexte.dialogues.AfficheMessage(Message(48, Langue));
        return;
    }
    const auto n
        = contexte.dialogues.SaisieEntier(Message(55, Langue), Message(56, Langue), 0, 0, 52);
    if (!n || *n <= 0) return;
    cartesAutomatiques = *n;
    ContinueAutomatique();
}

void TForm11::ContinueAutomatique()
{
    // Each card waits for the solve of its position; positions already in the tree need none.
    while (cartesAutomatiques > 0 && partie && !partie->Terminee() && !CalculEnCours()) {
        // A card that needs a solve ends the loop. FinResolution then picks it up again through
        // ContinueAutomatique with the count that is left.
        --cartesAutomatiques;
        JoueCarteOrdinateur();
    }
    // Leftover count is dropped once the play ends.
    if (partie && partie->Terminee()) cartesAutomatiques = 0;
}

void TForm11::SpeedButton109Click()
{
    MontrerCorrectes = true;
    MontreCartesCorrectes();
    MetAJourBoutons();
}

void TForm11::SpeedButton113Click()
{
    MontrerCorrectes = false;
    AfficheMains();
    MetAJourBoutons();
}

void TForm11::ResoutSiNecessaire()
{
    if (!partie || !partie->AttendUneResolution() || CalculEnCours()) return;
    ParametresSolveur p = partie->PositionAResoudre();
    // The solver writes into the window's own resolution, which FinResolution reads only after the
    // join.
    p.Resultat = &resolution;
    travailFini = false;
    calcul = Calcul::Resolution;
    travailEchoue = false;
    // The parameters are copied into the thread.
    travail = std::thread([this, p] {
        try {
            solveur->ResoutPosition(p);
        } catch (const std::exception&) {
            travailEchoue = true;
        }
        travailFini = true;
    });
    releve->start();
    MetAJourBoutons();
}

void TForm11::FinResolution()
{
    // After a failed solve the game is dropped; the contract must be validated again.
    if (travailEchoue) {
        cartesAutomatiques = 0;
        partie.reset();
        ContratEnJeu = false;
        AfficheMains();
        MetAJourBoutons();
        contexte.dialogues.AfficheMessage(CalculEchoue.Texte(Langue));
        return;
    }
    // A game dropped in the meantime leaves the resolution unused.
    if (!partie) return;
    partie->InstalleResolution(resolution);
    RestaureTextes();
    MontreCartesCorrectes();
    MetAJourBoutons();
    ContinueAutomatique();
}

void TForm11::AbandonneCalcul()
{
    cartesAutomatiques = 0;
    // With no worker running, only the automatic count is reset.
    if (!travail.joinable()) return;
    // A solve ends on its own soon; an estimation stops between two sample deals.
    annulation = true;
    // The flag is cleared only after the join, so the next computation does not start cancelled.
    travail.join();
    annulation = false;
    releve->stop();
    calcul = Calcul::Aucun;
    ProgressBar1->hide();
    BoutonArret->hide();
}

// ---- Estimation on random deals ----

void TForm11::SpeedButton44Click()
{
    // The size is asked again until it is at least 1, or until the user cancels.
    for (;;) {
        const auto n = contexte.dialogues.SaisieEntier(
            Message(50, Langue), Message(51, Langue), TailleEchantillon, 0, PlusGrandEchantillon);
        if (!n) return;
        if (*n >= 1) {
            TailleEchantillon = *n;
            return;
        }
        contexte.dialogues.AfficheMessage(TailleTropPetite.Texte(Langue));
    }
}

void TForm11::SpeedButton45Click()
{
    if (CodeContratJeu < 1 || CodeContratJeu > 35 || Declarant < 1 || Declarant > 4) {
        contexte.dialogues.AfficheMessage(Message(48, Langue));
        return;
    }
    if (CalculEnCours()) return;
    partie.reset();
    ContratEnJeu = false;
    ModeEchantillon = true;
    EchantillonPret = false;
    Panel5->Vide();
    AfficheSignal("sensTapis.bmp", 0);
    PaintBox1->Efface();
    Label1->clear();
    Memo11->hide();
    AfficheMains();
    AfficheLevees();
    RestaureTextes();
    {
        // Taken under the lock because the worker's progress callback writes these same two
        // fields.
        std::lock_guard<std::mutex> garde(verrou);
        faites = 0;
        derniere.reset();
    }
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    BoutonArret->show();
    BoutonArret->raise();
    // The worker gets copies, so it never reads window fields the interface thread may change.
    const MainsDonne mains = donne.Couleurs;
    const int declarant = Declarant;
    const int atout = Atout;
    const int taille = TailleEchantillon;
    const unsigned graine = static_cast<unsigned>(generateur());
    travailFini = false;
    travailEchoue = false;
    calcul = Calcul::Estimation;
    travail = std::thread([this, mains, declarant, atout, taille, graine] {
        std::mt19937 g(graine);
        OptionsEstimation options;
        // All cores for the sample, and at least one when the count is unknown (0).
        options.Taches = std::max(1u, std::thread::hardware_concurrency());
        // The stop button and AbandonneCalcul cancel through this flag.
        options.Annulation = &annulation;
        options.Progression = [this](int n, int, const tDonneAlea& d) {
            std::lock_guard<std::mutex> garde(verrou);
            faites = n;
            derniere = d;
        };
        try {
            // Written by the worker; FinEstimation reads it only after the join.
            echantillon = EstimeContrat(mains, declarant, atout, taille, g, options);
        } catch (const std::exception&) {
            echantillon = {};
            travailEchoue = true;
        }
        travailFini = true;
    });
    releve->start();
    MetAJourBoutons();
}

void TForm11::ReleveEstimation()
{
    std::optional<tDonneAlea> d;
    int n = 0;
    {
        std::lock_guard<std::mutex> garde(verrou);
        n = faites;
        d = derniere;
    }
    // A percentage of the sample size: 37 of 100 gives 37, and 1 of 3 gives 33.
    ProgressBar1->setValue(static_cast<int>(std::lround(100.0 * n / TailleEchantillon)));
    // The defenders' hands of the deal just solved.
    if (d)
        for (int siege = 1; siege <= 4; ++siege)
            if (!MemeCamp(siege, Declarant))
                Panneaux[siege]->AfficheMain(
                    d->Mains[siege], DossierCartes(), {}, HauteurCarte(), QString());
}

void TForm11::ArretEstimation()
{
    // Only the flag is set; the timer sees the worker end and finishes the estimation.
    if (calcul == Calcul::Estimation) annulation = true;
}

void TForm11::FinEstimation()
{
    annulation = false;
    ProgressBar1->hide();
    BoutonArret->hide();
    if (travailEchoue) contexte.dialogues.AfficheMessage(CalculEchoue.Texte(Langue));
    // A cancelled or failed estimation goes back to the normal mode with no histogram.
    if (echantillon.Annulee || travailEchoue) {
        ModeEchantillon = false;
    } else {
        EchantillonPret = true;
        // The bars are drawn for the contract's level.
        PaintBox1->Montre(echantillon.Echantillon, Niveau);
        Label1->setText(VersQt(LigneResultatEstimation(PaintBox1->Barres(), Langue)));
    }
    // The hands shown while the sample was solved were random ones: the deal is the real one.
    AfficheMains();
    AfficheLevees();
    MetAJourBoutons();
}

void TForm11::SpeedButton106Click()
{
    if (!ModeEchantillon || !EchantillonPret || CalculEnCours()) return;
    std::vector<std::string> lignes;
    // The sample is read from index 1; index 0 is skipped.
    for (std::size_t i = 1; i < echantillon.Echantillon.size(); ++i)
        lignes.push_back(LigneEchantillon(echantillon.Echantillon[i], Langue));
    Navigation().Offre<ListeDonnesAleatoires>().MontreEchantillon(lignes);
}

void TForm11::MetAJourBoutons()
{
    // Every button that could change the deal, the contract or the window is disabled while the
    // worker runs.
    const bool calculant = CalculEnCours();
    // While the solver works nothing may change the deal or the contract.
    for (int code = 1; code <= 35; ++code)
        BoutonsContrat[code]->setEnabled(!calculant);
    for (int siege = 1; siege <= 4; ++siege)
        BoutonsDeclarant[siege]->setEnabled(!calculant);
    for (QToolButton* b : { SpeedButton40, SpeedButton42, SpeedButton44, SpeedButton45,
             SpeedButton110, SpeedButton67 })
        b->setEnabled(!calculant);
    // The random deals can only be seen once a sample is ready.
    SpeedButton106->setEnabled(EchantillonPret && !calculant);
    const bool jeu = ContratEnJeu && !ModeEchantillon && partie;
    const bool enCours = jeu && !partie->Terminee();
    const bool joue = jeu && partie->NbCartesJouees() > 0;
    for (QToolButton* b : { SpeedButton41, SpeedButton98, SpeedButton108, SpeedButton109,
             SpeedButton112, SpeedButton113 })
        b->setVisible(jeu);
    // The show and hide buttons share one place; only the one matching MontrerCorrectes is
    // visible.
    SpeedButton109->setVisible(jeu && !MontrerCorrectes);
    SpeedButton113->setVisible(jeu && MontrerCorrectes);
    SpeedButton41->setEnabled(enCours && !calculant);
    SpeedButton98->setEnabled(enCours && !calculant);
    // Taking back and going back to the lead need at least one card played.
    SpeedButton108->setEnabled(joue && !calculant);
    SpeedButton112->setEnabled(joue && !calculant);
    // The progress bar and the stop button belong to the estimation alone.
    if (calcul != Calcul::Estimation) {
        ProgressBar1->hide();
        BoutonArret->hide();
    }
    if (!jeu) Memo11->hide();
}

} // namespace plio
