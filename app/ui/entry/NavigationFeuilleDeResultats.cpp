/*
 * Builds the small stay-on-top deal entry window that stands over the deal window. It has a board
 * caption, five board navigation buttons, a prompt, an edit where one suit's cards are typed, four
 * buttons that step through the entry positions, and Validate and Initialise for the deal. The
 * navigation buttons ask CommandesFeuille to change the board, then restart entry at the first
 * step. The typed line reaches TableDeSaisie on Enter through an event filter, after the current
 * board is checked. position holds the current step; it goes back to PremierPas whenever the
 * document's current board changes.
 */
#include "app/ui/entry/NavigationFeuilleDeResultats.h"

#include "app/ui/Services.h"
#include "entry/Navigation.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace plio {

namespace {

constexpr Legende BullePremierPas { "Saisie au début : Piques de Nord",
    "Entry from the start: North's spades" };
constexpr Legende BullePasPrecedent { "Couleur précédente", "Previous suit" };
constexpr Legende BullePasSuivant { "Couleur suivante", "Next suit" };
constexpr Legende BulleDernierPas { "Saisie à la fin : Trèfles d'Ouest",
    "Entry at the end: West's clubs" };
constexpr Legende BulleSaisie { "Tapez les cartes de la couleur, puis Entrée (par exemple ARD)",
    "Type the cards of the suit, then Enter (for example AKQ)" };

// The deal's Validate beside the sheet's: each says what it acts on.
constexpr Legende BulleValiderDonne { "Valide la donne : les quatre mains saisies",
    "Validates the deal: the four hands entered" };
constexpr Legende BulleInitialiserDonne { "Remet toutes les cartes de la donne au centre",
    "Puts every card of the deal back in the centre" };

const QColor Fond(232, 239, 228);

// Where the window stands over the deal window, in design pixels.
constexpr int X = 8;
// Offset from the deal window's top-left corner; showEvent scales it by the screen factors.
constexpr int Y = 500;

} // namespace

// The Tool and stay-on-top flags keep this window above the deal window. Every button is set to
// NoFocus, so a click leaves the keyboard focus in Edit1, where the cards are typed.
TForm3::TForm3(Contexte& c)
    : Fenetre(c, "TForm3")
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    DimensionneFenetre(192, 270);
    FondDeFenetre(Fond);

    Legende = new QToolButton(this);
    Legende->setFont(Police(12, true));
    Legende->setFocusPolicy(Qt::NoFocus);
    Place(Legende, 8, 6, 176, 28);
    // Clicking the caption forwards to the sheet's NumeroDeLaDonne command.
    connect(Legende, &QToolButton::clicked, this,
        [this] { Navigation().Offre<CommandesFeuille>().NumeroDeLaDonne(); });

    // The images follow the order of BoutonsNavigation's slots. The buttons are 32 wide on a 36
    // step, so they sit at x 8, 44, 80, 116 and 152.
    const char* images[]
        = { "debutMiniMini.bmp", "precedent.bmp", "goto.bmp", "suivant.bmp", "eofMini.bmp" };
    for (std::size_t i = 0; i < BoutonsNavigation.size(); ++i) {
        QToolButton* bouton = BoutonImage(images[i], 8 + 36 * static_cast<int>(i), 40, 32, 32);
        bouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bouton->setFocusPolicy(Qt::NoFocus);
        // Icons are scaled by the smaller screen factor so they stay square.
        bouton->setIconSize(QSize(24, 24) * contexte.facteurs.EchelleMin);
        BoutonsNavigation[i] = bouton;
    }
    connect(BoutonsNavigation[0], &QToolButton::clicked, this, [this] { PremiereDonne(); });
    connect(BoutonsNavigation[1], &QToolButton::clicked, this, [this] { DonnePrecedente(); });
    connect(BoutonsNavigation[2], &QToolButton::clicked, this, [this] { DonneParticuliere(); });
    connect(BoutonsNavigation[3], &QToolButton::clicked, this, [this] { DonneSuivante(); });
    connect(BoutonsNavigation[4], &QToolButton::clicked, this, [this] { DerniereDonne(); });

    Invite = new QLabel(this);
    Invite->setWordWrap(true);
    Invite->setAlignment(Qt::AlignCenter);
    Invite->setFont(Police(14, true));
    Place(Invite, 8, 78, 176, 40);

    Edit1 = new QLineEdit(this);
    Edit1->setFont(Police(17, true));
    Edit1->setAlignment(Qt::AlignCenter);
    Place(Edit1, 8, 120, 176, 32);
    // The filter hands every key press in Edit1 to SortieEdit before the edit handles it.
    Edit1->installEventFilter(this);
    // Typed letters are upper case, as the rules read them.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& texte) {
        // setText moves the cursor to the end, so its position is saved and restored. setText does
        // not emit textEdited, so this handler does not call itself again.
        const int curseur = Edit1->cursorPosition();
        Edit1->setText(texte.toUpper());
        Edit1->setCursorPosition(curseur);
    });
    // Focus given to the window goes to Edit1.
    setFocusProxy(Edit1);

    SpeedButton1 = BoutonImage("debutMini.bmp", 8, 158, 40, 30);
    SpeedButton4 = BoutonImage("precedent.bmp", 52, 158, 40, 30);
    SpeedButton12 = BoutonImage("suivant.bmp", 96, 158, 40, 30);
    SpeedButton2 = BoutonImage("eofMini.bmp", 140, 158, 44, 30);
    for (QToolButton* pas : { SpeedButton1, SpeedButton4, SpeedButton12, SpeedButton2 }) {
        pas->setToolButtonStyle(Qt::ToolButtonIconOnly);
        pas->setFocusPolicy(Qt::NoFocus);
        pas->setIconSize(QSize(20, 20) * contexte.facteurs.EchelleMin);
    }
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });

    SpeedButton11 = BoutonImage("autorouteMini.bmp", 8, 194, 176, 36);
    SpeedButton10 = BoutonImage("initPetit.bmp", 8, 234, 176, 30);
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });

    // Whichever window moved to another board, its hands are typed from North's spades again;
    // the focus stays where the user works.
    connect(&Document(), &DocumentCompetition::DonneCouranteChangee, this, [this] {
        EcritLegende();
        position = PremierPas();
        MontreInvite();
    });
    connect(
        &Document(), &DocumentCompetition::CompetitionModifiee, this, [this] { EcritLegende(); });
    FaitLangue();
}

void TForm3::FaitLangue()
{
    setWindowTitle(Texte(LegendesCommunes::DonneCourante));
    for (std::size_t i = 0; i < BoutonsNavigation.size(); ++i)
        BoutonsNavigation[i]->setToolTip(Texte(BullesNavigation[i]));
    SpeedButton1->setToolTip(Texte(BullePremierPas));
    SpeedButton4->setToolTip(Texte(BullePasPrecedent));
    SpeedButton12->setToolTip(Texte(BullePasSuivant));
    SpeedButton2->setToolTip(Texte(BulleDernierPas));
    Edit1->setToolTip(Texte(BulleSaisie));
    Legende->setToolTip(Texte(LegendesCommunes::BulleNumeroEtui));
    SpeedButton11->setToolTip(Texte(BulleValiderDonne));
    SpeedButton10->setToolTip(Texte(BulleInitialiserDonne));
    SpeedButton11->setText(Texte(LegendesCommunes::Valider));
    SpeedButton10->setText(Texte(LegendesCommunes::Initialiser));
    Invite->setText(VersQt(InviteSaisie(position, Langue)));
    EcritLegende();
}

// Goes back to the first step and empties the edit without taking the focus, unlike
// InitialiseLaBoiteDeSaisie.
void TForm3::Reinitialise()
{
    position = PremierPas();
    Edit1->clear();
    Invite->setText(VersQt(InviteSaisie(position, Langue)));
    EcritLegende();
}

// Leaving this window leaves the whole entry, through the deal table.
void TForm3::Retour()
{
    Navigation().Offre<TableDeSaisie>().QuitteSaisie();
}

// Each time the window is shown it is moved to the deal window's top-left corner plus (X, Y)
// scaled. For example, with EchelleX 1.5 and EchelleY 1.2 the offset is (12, 600).
void TForm3::showEvent(QShowEvent* evenement)
{
    const FacteursEcran& f = contexte.facteurs;
    move(Navigation().Obtient(Forme::TForm2).geometry().topLeft()
        + QPoint(static_cast<int>(std::lround(X * f.EchelleX)),
            static_cast<int>(std::lround(Y * f.EchelleY))));
    Fenetre::showEvent(evenement);
}

void TForm3::EcritLegende()
{
    const Competition& c = Document().Lue();
    const int indice = c.Tournoi.DonneCourante;
    // Only indices from 1 to size − 1 name a board here; board 0 and any index past the list show
    // an empty caption.
    const bool montree = indice >= 1 && indice < static_cast<int>(c.Donnes.size());
    Legende->setText(montree ? VersQt(LegendeDonne(c, Langue)) : QString());
}

// The restart after each command moves the focus to Edit1 and refreshes the prompt, in addition to
// the reset made by the board-change signal.
void TForm3::PremiereDonne()
{
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Premiere);
    InitialiseLaBoiteDeSaisie();
}

void TForm3::DonnePrecedente()
{
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Precedente);
    InitialiseLaBoiteDeSaisie();
}

void TForm3::DonneParticuliere()
{
    Navigation().Offre<CommandesFeuille>().DonneParticuliere();
    InitialiseLaBoiteDeSaisie();
}

void TForm3::DonneSuivante()
{
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Suivante);
    InitialiseLaBoiteDeSaisie();
}

void TForm3::DerniereDonne()
{
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Derniere);
    InitialiseLaBoiteDeSaisie();
}

// The prompt follows position, and any half-typed suit is dropped.
void TForm3::MontreInvite()
{
    Invite->setText(VersQt(InviteSaisie(position, Langue)));
    Edit1->clear();
}

// The focus is taken only while the window is visible; while it is hidden only the prompt is
// updated.
void TForm3::AfficheLaBoiteDeSaisie()
{
    MontreInvite();
    if (isVisible()) {
        activateWindow();
        Edit1->setFocus();
    }
}

void TForm3::InitialiseLaBoiteDeSaisie()
{
    position = PremierPas();
    AfficheLaBoiteDeSaisie();
}

// Returning true swallows the key. For a printable key or Enter, a valid current board and a
// current case are needed (otherwise message 70), along with a vulnerability and a dealer
// (otherwise 71); a refusal clears the edit. A printable key that passes goes on to the edit.
// Enter sends the upper-case line for the current step to TapeLigne, then refreshes the prompt and
// the focus.
bool TForm3::SortieEdit(int touche, const QString& texte)
{
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // Keys that type nothing (moving, shifting) pass.
    if (!entree && (texte.isEmpty() || !texte.at(0).isPrint())) return false;
    const Competition& c = Document().Lue();
    const int indice = c.Tournoi.DonneCourante;
    const board* donne
        = indice >= 1 && indice < static_cast<int>(c.Donnes.size()) ? &c.Donnes[indice] : nullptr;
    const auto refuse = [this](int message) {
        Edit1->clear();
        contexte.dialogues.AfficheMessage(Message(message, Langue));
        return true;
    };
    if (!donne || c.Tournoi.EtuiCourant == 0) return refuse(70);
    if (donne->Vulnerabilite.empty() || donne->Donneur.empty()) return refuse(71);
    if (!entree) return false;
    // The text is read before it is cleared, and it is upper-cased again because the filter runs
    // before textEdited can convert it.
    const std::string ligne = DepuisQt(Edit1->text().toUpper());
    Edit1->clear();
    Navigation().Offre<TableDeSaisie>().TapeLigne(position, ligne);
    AfficheLaBoiteDeSaisie();
    return true;
}

bool TForm3::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Edit1 && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        return SortieEdit(touche->key(), touche->text());
    }
    return Fenetre::eventFilter(objet, evenement);
}

void TForm3::SpeedButton1click()
{
    position = PremierPas();
    AfficheLaBoiteDeSaisie();
}

// The previous and next buttons move one step from the current position; the first and last
// buttons jump to the ends.
void TForm3::SpeedButton4Click()
{
    position = PasPrecedent(position);
    AfficheLaBoiteDeSaisie();
}

void TForm3::SpeedButton12Click()
{
    position = PasSuivant(position);
    AfficheLaBoiteDeSaisie();
}

void TForm3::SpeedButton2Click()
{
    position = DernierPas();
    AfficheLaBoiteDeSaisie();
}

// The deal's cards are put back and typing restarts at the first step.
void TForm3::SpeedButton10Click()
{
    position = PremierPas();
    Navigation().Offre<TableDeSaisie>().InitialiseTapis();
    AfficheLaBoiteDeSaisie();
}

// Any half-typed line is dropped before validating, so only lines already sent with Enter count.
void TForm3::SpeedButton11Click()
{
    Edit1->clear();
    Navigation().Offre<TableDeSaisie>().ValideDonne();
}

} // namespace plio
