/*
 * Runs the deal-entry window: it builds the card table, the dealer and vulnerability buttons, the
 * facts grid and the command buttons, then keeps them in step with the competition document. Each
 * board keeps its own SaisieDonne in a map keyed by the current board number, so moving between
 * boards finds the cards where they were left. Drags and typed lines go through SurLaCourante,
 * which edits the current board inside Document().Modifie, then RangeCartes redraws and, when the
 * deal is complete, ValideDonne checks it and writes the file if asked. Document signals drive the
 * redraws: a new current board reloads its hands, a replaced competition drops every stored table.
 */
#include "app/ui/entry/SaisieDonnees.h"

#include "app/ui/entry/MontreAvis.h"
#include "app/ui/entry/TapisDeCartes.h"
#include "entry/AnalyseSaisie.h"
#include "entry/Navigation.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace plio {

namespace {

// Each Legende pairs the French and the English text; Texte picks one by the current language.
constexpr Legende TexteTitre { "Saisie des donnes", "Deal entry" };
// Indexed by place number, so index 0 is left empty and 1..4 read Sud, Ouest, Nord, Est.
constexpr Legende NomsDonneurs[]
    = { {}, { "Sud", "South" }, { "Ouest", "West" }, { "Nord", "North" }, { "Est", "East" } };
constexpr Legende TexteVulnerabilite { "Vulnérabilité", "Vulnerability" };
// Indexed by the vulnerability button tag 1..4; index 0 is left empty.
constexpr Legende BullesVulnerabilite[] = { {}, { "Personne vulnérable", "Nobody vulnerable" },
    { "Nord-Sud vulnérables", "North-South vulnerable" },
    { "Est-Ouest vulnérables", "East-West vulnerable" },
    { "Tous vulnérables", "Everybody vulnerable" } };
constexpr Legende BulleCarte { "Faire glisser la carte à l'endroit désiré",
    "Drag the card to the desired place" };
constexpr Legende TexteCompetition { " Compétition", "  Competition" };
constexpr Legende TexteModifier { "Modifier [donnes]", "Modify [deals]" };
constexpr Legende TexteCompleter { "Compléter [joueurs]", "Complete [players]" };
constexpr Legende TexteAnalyse { "ANALYSE", "ANALYSE" };
constexpr Legende AnalyseFinie { "L'analyse est faite et enregistrée dans le fichier.",
    "The analysis is done and saved in the file." };
constexpr Legende OuvrirAnalyse { "L'analyse est faite et enregistrée dans le fichier. Ouvrir "
                                  "l'analyse du tournoi ?",
    "The analysis is done and saved in the file. Open the tournament analysis?" };
constexpr Legende TexteEnregistrer {
    "Des changements ne sont pas encore enregistrés dans le fichier. Les enregistrer avant de "
    "quitter la saisie ?",
    "Some changes are not saved in the file yet. Save them before leaving the entry?"
};

// Background colours of the window, the competition banner and the dealer and vulnerability
// frames.
const QColor Fond(243, 240, 230);
const QColor Bandeau(255, 236, 160);
const QColor CouleurCadre(255, 244, 200);
// Hand places are painted red when their seat is vulnerable and green otherwise; the pool keeps
// its own green.
const QColor Vulnerable(187, 0, 0);
const QColor NonVulnerable(0, 102, 0);
const QColor CouleurTapis(34, 110, 60);

// The card table, in design pixels: North, West, South, East and the pool by place number.
struct Rectangle {
    int x, y, largeur, hauteur;
};
// Indexed by place number; index 0 is empty. Place 1 sits at the bottom, 3 at the top, 2 and 4 on
// the left and right, and the last one is the wide pool in the middle.
constexpr Rectangle Places[] = { {}, { 224, 520, 400, 112 }, { 208, 128, 88, 384 },
    { 224, 8, 400, 112 }, { 552, 128, 88, 384 }, { 304, 128, 240, 384 } };
// Room left beside a hand's cards for its name and count.
constexpr int LargeurNom = 56;
constexpr int HauteurNom = 34;
// Inner margin of a place in design pixels, scaled by EchelleMin before use.
constexpr int Marge = 6;

// Cards of a place in the order they are shown: spades, hearts, diamonds, clubs, each from the
// ace down.
std::vector<int> CartesDe(const SaisieDonne& saisie, int place, int couleur)
{
    // Ranks run from 12 down to 0, so a suit comes out ace first; only cards whose place matches
    // are kept.
    std::vector<int> cartes;
    for (int rang = 12; rang >= 0; --rang)
        if (saisie.PlaceDe(NumeroCarte(couleur, rang)) == place)
            cartes.push_back(NumeroCarte(couleur, rang));
    return cartes;
}

} // namespace

TForm2::TForm2(Contexte& c)
    : Fenetre(c, "TForm2")
{
    PlaceControles();
    // A new current board reloads its hands into its table, refreshes the facts panel and puts the
    // analyse button back to its rest state.
    connect(&Document(), &DocumentCompetition::DonneCouranteChangee, this, [this] {
        AfficheDonne();
        RenseigneCadre();
        InitialiseExpositionDonne();
    });
    connect(
        &Document(), &DocumentCompetition::CompetitionModifiee, this, [this] { RenseigneCadre(); });
    // Board numbers of the old competition mean nothing in the new one, so every stored table is
    // dropped; TableCourante then starts a fresh one.
    connect(&Document(), &DocumentCompetition::CompetitionRemplacee, this, [this] {
        tables.clear();
        RangeCartes();
        RenseigneCadre();
    });
    FaitLangue();
}

void TForm2::PlaceControles()
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(Fond);

    cadreDonneur = Cadre(8, 8, 192, 146, CouleurCadre);
    cadreDonneur->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadreDonneur->setFont(Police(13, true));
    donneurs = new QButtonGroup(this);
    // The compass: North above, West and East on either side, South below.
    const struct {
        // Tag is the button's id in the group and its index in BoutonsDonneur; x and y place the
        // button in design pixels.
        int tag, x, y;
        const char* image;
    } compas[] = { { 3, 56, 34, "GlyphBoree.bmp" }, { 2, 14, 74, "GlyphZephyr.bmp" },
        { 4, 106, 74, "GlyphEuros.bmp" }, { 1, 56, 114, "GlyphNotos.bmp" } };
    for (const auto& bouton : compas) {
        QToolButton* b = BoutonImage(bouton.image, bouton.x, bouton.y, 90, 34);
        b->setCheckable(true);
        b->setFont(Police(13, true));
        // The icon may shrink to 24 by 24 scaled pixels but is never made larger than the button's
        // own icon size.
        b->setIconSize(b->iconSize().boundedTo(QSize(24, 24) * contexte.facteurs.EchelleMin));
        donneurs->addButton(b, bouton.tag);
        BoutonsDonneur[static_cast<std::size_t>(bouton.tag)] = b;
    }
    connect(donneurs, &QButtonGroup::idClicked, this, [this](int tag) { FixeDonneur(tag); });

    cadreVulnerabilite = Cadre(8, 162, 192, 84, CouleurCadre);
    cadreVulnerabilite->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadreVulnerabilite->setFont(Police(13, true));
    vulnerabilites = new QButtonGroup(this);
    const char* images[] = { "", "vulNone.bmp", "vulNS.bmp", "vulEW.bmp", "vulBoth.bmp" };
    for (int tag = 1; tag <= 4; ++tag) {
        // Buttons sit side by side 44 design pixels apart: tag 1 at x 16, tag 4 at x 148, each 40
        // wide.
        QToolButton* b = BoutonImage(images[tag], 16 + 44 * (tag - 1), 192, 40, 44);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The pictures look alike: the chosen one stands out by its frame.
        b->setStyleSheet(QStringLiteral("QToolButton:checked { background: #f5c542; "
                                        "border: 3px solid #8a1c1c; border-radius: 6px; }"));
        vulnerabilites->addButton(b, tag);
        BoutonsVulnerabilite[static_cast<std::size_t>(tag)] = b;
    }
    connect(vulnerabilites, &QButtonGroup::idClicked, this,
        [this](int tag) { FixeVulnerabilite(tag); });

    consigne = Cadre(8, 254, 192, 238, FondVertPale);
    consigne->setWordWrap(true);
    consigne->setFont(Police(12));

    // Every place gets a ZoneCartes whose accepte hook answers a drag-over and whose depose hook
    // performs the drop, both bound to that place number.
    for (int place = 1; place <= Tapis; ++place) {
        const Rectangle& r = Places[place];
        auto* zone = new ZoneCartes(this, place);
        zone->SetCourbe(16);
        zone->SetCouleur(place == Tapis ? CouleurTapis : NonVulnerable);
        zone->setFont(Police(13, true));
        QPalette texte = zone->palette();
        texte.setColor(QPalette::WindowText, Qt::white);
        zone->setPalette(texte);
        // The top and bottom hands lay their cards in a row and put the caption on the right; the
        // side hands and the pool stack vertically with the caption at the bottom.
        const bool horizontale = place == Nord || place == Sud;
        zone->setAlignment(
            horizontale ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignBottom);
        Place(zone, r.x, r.y, r.largeur, r.hauteur);
        zone->accepte = [this, place](int carte) { return DeplaceCarte(carte, place); };
        zone->depose = [this, place](int carte) { LacheCarte(carte, place); };
        zones[static_cast<std::size_t>(place)] = zone;
    }
    // All 52 card widgets start in the pool zone; RangeCartes later reparents each one to the
    // place where its card lies.
    for (int carte = 0; carte < 52; ++carte)
        pieces[static_cast<std::size_t>(carte)] = new PieceCarte(zones[Tapis], carte);

    SpeedButton4 = BoutonImage("crayon.bmp", 648, 8, 182, 44);
    SpeedButton5 = BoutonImage("crayon.bmp", 834, 8, 182, 44);
    for (QToolButton* bouton : { SpeedButton4, SpeedButton5 }) {
        bouton->setFont(Police(12, true));
        bouton->setIconSize(QSize(24, 24) * contexte.facteurs.EchelleMin);
    }
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });

    legendeCompetition = Cadre(648, 60, 368, 28, Bandeau, 12);
    legendeCompetition->setFont(Police(15, true));
    legendeCompetition->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Ten rows of two columns: captions on the left, competition values on the right, read-only
    // and without focus or scrollbars.
    StringGrid1 = new QTableWidget(10, 2, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setFont(Police(12));
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(StringGrid1, 648, 92, 368, 224);
    const int ligne = static_cast<int>(std::lround(22 * contexte.facteurs.EchelleY));
    // The minimum section size is lowered so that a small vertical scale can make rows shorter
    // than Qt's default minimum.
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(ligne);
    StringGrid1->setColumnWidth(0, static_cast<int>(std::lround(168 * contexte.facteurs.EchelleX)));
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Every cell is created up front so RenseigneCadre can call item(r, c) without finding a null
    // item.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* cellule = new QTableWidgetItem;
            if (c == 0) cellule->setBackground(QColor(192, 220, 192));
            StringGrid1->setItem(r, c, cellule);
        }

    LegendeFichier = new QLabel(this);
    LegendeFichier->setFont(Police(13, true));
    LegendeFichier->setAlignment(Qt::AlignCenter);
    LegendeFichier->setWordWrap(true);
    Place(LegendeFichier, 208, 640, 432, 56);

    // The back and analyse buttons sit under the file caption, below the table.
    SpeedButton1 = BoutonImage("Home.bmp", 208, 704, 212, 48);
    SpeedButton2 = BoutonImage("Newton.bmp", 428, 704, 212, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

void TForm2::ChargeCartes()
{
    // The card set suits the screen; a card taller or wider than its place is shrunk to fit.
    const QSize nord = zones[Nord]->size();
    const QSize ouest = zones[Ouest]->size();
    const int marge = static_cast<int>(std::lround(Marge * contexte.facteurs.EchelleMin));
    for (int carte = 0; carte < 52; ++carte) {
        // Suits are numbered 1..4 by blocks of 13 cards; the file name is suit times 100 plus the
        // rank index, so card 0 loads 100.png and card 51 loads 412.png.
        const int couleur = carte / 13 + 1;
        QPixmap picture(VersQt(contexte.reps.RepertoireCartes)
            + QString::number(couleur * 100 + carte % 13) + QStringLiteral(".png"));
        // A picture that already fits is kept at its own size; only an oversize one is scaled,
        // keeping its aspect ratio.
        if (!picture.isNull()
            && (picture.height() > nord.height() - 2 * marge
                || picture.width() > ouest.width() - 2 * marge))
            picture = picture.scaled(ouest.width() - 2 * marge, nord.height() - 2 * marge,
                Qt::KeepAspectRatio, Qt::SmoothTransformation);
        PieceCarte* piece = pieces[static_cast<std::size_t>(carte)];
        piece->setPixmap(picture);
        // A missing picture leaves an empty widget of 70 by 100 so RangeCartes still has a size to
        // lay out.
        piece->resize(picture.isNull() ? QSize(70, 100) : picture.size());
    }
}

void TForm2::RangeCartes()
{
    const FacteursEcran& f = contexte.facteurs;
    const int marge = static_cast<int>(std::lround(Marge * f.EchelleMin));
    for (int place = 1; place <= Tapis; ++place) {
        ZoneCartes* zone = zones[static_cast<std::size_t>(place)];
        // rangee counts a hand's cards across all four suits; dansLaColonne restarts for each suit
        // and is used only in the pool.
        int rangee = 0;
        // Suits go from 4 down to 1 and each suit from the ace down, so a hand reads as one
        // ordered run.
        for (int couleur = 4; couleur >= 1; --couleur) {
            int dansLaColonne = 0;
            for (const int carte : CartesDe(TableCourante(), place, couleur)) {
                PieceCarte* piece = pieces[static_cast<std::size_t>(carte)];
                // Reparenting only when the zone changed avoids moving a widget that is already in
                // place.
                if (piece->parentWidget() != zone) piece->setParent(zone);
                const QSize c = piece->size();
                const QSize z = zone->size();
                QPoint position;
                // In the pool each suit has its own column: suit 4 in column 0, suit 1 in column
                // 3. With a 240 by 384 pool, a 70 by 100 card and a margin of 6, pasX is min(76,
                // 52) = 52 and pasY is (384 - 12 - 100) / 12 = 22, so thirteen cards fit in a
                // column.
                if (place == Tapis) {
                    const int colonne = 4 - couleur;
                    const int pasX
                        = std::min(c.width() + marge, (z.width() - 2 * marge - c.width()) / 3);
                    const int pasY = (z.height() - 2 * marge - c.height()) / 12;
                    position = { marge + colonne * pasX, marge + dansLaColonne * pasY };
                } else if (place == Nord || place == Sud) {
                    // The step leaves room for the caption on the right: a 400-wide zone with a
                    // 70-wide card gives (400 - 12 - 70 - 56) / 12 = 21 pixels between cards.
                    const int pas = (z.width() - 2 * marge - c.width()
                                        - static_cast<int>(std::lround(LargeurNom * f.EchelleX)))
                        / 12;
                    position = { marge + rangee * pas, (z.height() - c.height()) / 2 };
                } else {
                    // Same rule downwards for the side hands, keeping the caption's height free at
                    // the bottom.
                    const int pas = (z.height() - 2 * marge - c.height()
                                        - static_cast<int>(std::lround(HauteurNom * f.EchelleY)))
                        / 12;
                    position = { (z.width() - c.width()) / 2, marge + rangee * pas };
                }
                piece->move(position);
                // raise keeps the later cards on top, so each card overlaps the one before it.
                piece->raise();
                piece->show();
                ++rangee;
                ++dansLaColonne;
            }
        }
    }
    // Only the four hands show a caption, the seat name over the number of cards it holds; the
    // pool has none.
    for (int place = 1; place <= 4; ++place)
        zones[static_cast<std::size_t>(place)]->setText(Texte(NomsDonneurs[place])
            + QStringLiteral("\n") + QString::number(TableCourante().Cartes(place)));
}

void TForm2::FaitLangue()
{
    // Every caption is set again from the current language, then the cards are reloaded and laid
    // out because their pictures can change size.
    setWindowTitle(Texte(TexteTitre));
    cadreDonneur->setText(Texte(LegendesCommunes::Donneur));
    for (int tag = 1; tag <= 4; ++tag) {
        BoutonsDonneur[static_cast<std::size_t>(tag)]->setText(Texte(NomsDonneurs[tag]));
        BoutonsVulnerabilite[static_cast<std::size_t>(tag)]->setToolTip(
            Texte(BullesVulnerabilite[tag]));
    }
    cadreVulnerabilite->setText(Texte(TexteVulnerabilite));
    consigne->setText(Libelle(32));
    for (PieceCarte* piece : pieces)
        piece->setToolTip(Texte(BulleCarte));
    legendeCompetition->setText(Texte(TexteCompetition));
    SpeedButton1->setText(Texte(LegendesCommunes::Retour));
    SpeedButton2->setText(Texte(TexteAnalyse));
    SpeedButton4->setText(Texte(TexteModifier));
    SpeedButton5->setText(Texte(TexteCompleter));
    // The card pictures are those of the language: R or K on the kings.
    ChargeCartes();
    // Layout must follow ChargeCartes since the card sizes it uses may just have changed.
    RangeCartes();
    RenseigneCadre();
}

void TForm2::Reinitialise()
{
    // Stored tables are dropped before the redraw, so the current board comes back with a fresh
    // table.
    tables.clear();
    InitialiseExpositionDonne();
    RangeCartes();
    MontreBoutons();
    RenseigneCadre();
}

SaisieDonne& TForm2::TableCourante() const
{
    // operator[] on the map creates a default SaisieDonne for a board seen for the first time,
    // which is why the map is mutable in a const method.
    return tables[Document().Lue().Tournoi.DonneCourante];
}

const board* TForm2::Courante() const
{
    const Competition& c = Document().Lue();
    const int indice = c.Tournoi.DonneCourante;
    // Board numbers start at 1: index 0 and any index past the end give no current board.
    if (indice < 1 || indice >= static_cast<int>(c.Donnes.size())) return nullptr;
    return &c.Donnes[static_cast<std::size_t>(indice)];
}

template <class Regle> void TForm2::SurLaCourante(Regle regle)
{
    // Without a current board the rule is not run and the document is left untouched.
    if (!Courante()) return;
    Document().Modifie([&](Competition& c) {
        regle(c.Donnes[static_cast<std::size_t>(c.Tournoi.DonneCourante)]);
    });
}

void TForm2::InitialiseExpositionDonne()
{
    SpeedButton2->setIcon(Glyphe("Newton.bmp"));
    SpeedButton2->setText(Texte(TexteAnalyse));
}

void TForm2::InitialiseTapisCentral()
{
    // Only the current board's table is emptied; the other stored tables keep their cards.
    TableCourante().VideTapis();
    RangeCartes();
}

bool TForm2::DeplaceCarte(int, int place) const
{
    const board* donne = Courante();
    // No current board refuses every drop; otherwise the table decides from the board and the
    // target place.
    return donne && TableCourante().AccepteDepot(*donne, place);
}

void TForm2::LacheCarte(int carte, int place)
{
    // The drop is checked again, so a card refused during the drag is never moved.
    if (!DeplaceCarte(carte, place)) return;
    bool completee = false;
    SurLaCourante(
        [&](board& donne) { completee = TableCourante().DeposeCarte(donne, carte, place); });
    RangeCartes();
    if (completee) ValideDonne();
}

void TForm2::TapeLigne(PositionSaisie& position, const std::string& texte)
{
    std::optional<int> refus;
    bool completee = false;
    SurLaCourante([&](board& donne) {
        // TableCourante().TapeLigne may move position forward and returns a message number when
        // the typed line is refused; the message is shown only after the cards are redrawn.
        refus = TableCourante().TapeLigne(donne, position, texte, Langue, completee);
    });
    RangeCartes();
    if (refus) contexte.dialogues.AfficheMessage(Message(*refus, Langue));
    if (completee) ValideDonne();
}

void TForm2::ValideDonne()
{
    if (!Courante()) return;
    Avis avis;
    bool aEcrire = false;
    SurLaCourante([&](board& donne) {
        // The validation fills aEcrire; the file is written only when it is set, and the notice is
        // shown either way.
        avis = plio::ValideDonne(
            donne, TableCourante(), Document().Lue().Tournoi.TypeCompetition, aEcrire);
    });
    if (aEcrire) Document().Enregistre();
    MontreAvis(contexte, avis);
}

void TForm2::InitialiseTapis()
{
    InitialiseExpositionDonne();
    InitialiseTapisCentral();
}

void TForm2::FixeDonneur(int tag)
{
    // Without a current board the buttons are reset so that none stays checked.
    if (!Courante()) return MontreBoutons();
    // The dealer already chosen: nothing changes, nothing is written.
    if (BoutonDonneur(Courante()->Donneur) == tag) return;
    bool focus = false;
    SurLaCourante([&](board& donne) {
        focus = plio::FixeDonneur(donne, tag, Document().Lue().Tournoi.TypeCompetition);
    });
    // The file is written after every change of dealer; focus then goes to the current-deal window
    // when the rule asks for it.
    Document().Enregistre();
    if (focus) Navigation().Obtient(Forme::TForm3).setFocus();
}

void TForm2::FixeVulnerabilite(int tag)
{
    // Unlike the dealer, a click on the same vulnerability still runs the rule and the checks that
    // follow.
    if (!Courante()) return MontreBoutons();
    bool focus = false;
    SurLaCourante([&](board& donne) {
        focus
            = plio::FixeVulnerabilite(donne, tag, Document().Lue().Tournoi.TypeCompetition, Langue);
    });
    // The hand places are recoloured at once to show which seats became vulnerable.
    ColoreZones();
    // The sheet's points follow the new vulnerability.
    Navigation().Offre<CommandesFeuille>().VerifiePointsApresChangementDeVulnerabilite();
    if (focus) Navigation().Obtient(Forme::TForm3).setFocus();
}

void TForm2::MontreBoutons()
{
    const board* donne = Courante();
    const auto coche = [](QButtonGroup* groupe, int tag) {
        // An exclusive group keeps one button down: it lets go while none is to be.
        groupe->setExclusive(false);
        for (QAbstractButton* b : groupe->buttons())
            b->setChecked(groupe->id(b) == tag);
        groupe->setExclusive(true);
    };
    // Tag 0 matches no button, so with no current board every button is left up.
    coche(donneurs, donne ? BoutonDonneur(donne->Donneur) : 0);
    coche(vulnerabilites, donne ? BoutonVulnerabilite(donne->Vulnerabilite) : 0);
    ColoreZones();
}

void TForm2::ColoreZones()
{
    const board* donne = Courante();
    // An empty vulnerability word paints every hand place as not vulnerable.
    const std::string mot = donne ? donne->Vulnerabilite : std::string();
    for (int siege = 1; siege <= 4; ++siege)
        zones[static_cast<std::size_t>(siege)]->SetCouleur(
            !mot.empty() && SiegeVulnerable(mot, siege) ? Vulnerable : NonVulnerable);
}

void TForm2::AfficheDonne()
{
    // The board's hands are loaded into its table only when a board exists; the layout and buttons
    // are refreshed in every case.
    if (const board* donne = Courante()) TableCourante().ChargeDonne(*donne);
    RangeCartes();
    MontreBoutons();
}

void TForm2::RenseigneCadre()
{
    const Competition& c = Document().Lue();
    // Values are shown only for a competition that has a file name and a current board; otherwise
    // the right column is emptied.
    const bool ouverte = !c.Tournoi.NomFichier.empty() && Courante();
    const auto lignes = ouverte ? CadreCompetition(c, Langue)
                                : std::array<std::pair<std::string, std::string>, 10> {};
    // The captions come from an empty competition, so the left column keeps its labels even when
    // nothing is open.
    const auto vide = CadreCompetition(Competition {}, Langue);
    for (int r = 0; r < 10; ++r) {
        StringGrid1->item(r, 0)->setText(VersQt(vide[static_cast<std::size_t>(r)].first));
        StringGrid1->item(r, 1)->setText(VersQt(lignes[static_cast<std::size_t>(r)].second));
    }
    const QString chemin = VersQt(c.Tournoi.NomFichier);
    // The caption shows the file name alone; the full path goes in the tooltip.
    LegendeFichier->setText(QFileInfo(chemin).fileName());
    LegendeFichier->setToolTip(chemin);
}

void TForm2::SpeedButton1Click()
{
    // Pending edits are closed first so NonEnregistree takes them into account.
    Document().TermineSaisies();
    if (Document().NonEnregistree()) {
        switch (contexte.dialogues.QuestionOuiNonAnnuler(TexteEnregistrer.Texte(Langue))) {
        case Dialogues::Reponse::Oui:
            // A file that cannot be written keeps the user here, with what was typed.
            if (!Document().Enregistre()) return;
            break;
        case Dialogues::Reponse::Non:
            break;
        case Dialogues::Reponse::Annuler:
            return;
        }
    }
    // The companion windows are hidden before the title screen comes back and the document is
    // reset.
    for (const Forme forme : { Forme::TForm4, Forme::TForm3, Forme::TForm5 })
        Navigation().Cache(forme);
    Navigation().RetourTitre(*this);
    Document().Reinitialise();
}

void TForm2::Retour()
{
    SpeedButton1Click();
}

void TForm2::SpeedButton2Click()
{
    Document().TermineSaisies();
    // Aucune means the choice was cancelled: nothing is analysed and the button keeps its picture.
    const PorteeAnalyse portee = ChoisitAnalyse(Document().Lue(), contexte.dialogues, Langue);
    if (portee == PorteeAnalyse::Aucune) return;
    // While the solver works, a cup of coffee.
    SpeedButton2->setIcon(Glyphe("tasse.bmp"));
    const IssueAnalyseFichier issue = Document().AnalyseSaisie(portee);
    // The button gets its picture back whatever the outcome; only a finished analysis goes on to
    // the next step.
    InitialiseExpositionDonne();
    if (issue != IssueAnalyseFichier::Terminee) return;
    // Every deal analysed: the tournament analysis is one answer away.
    if (!AnalyseFaite(Document().Etat())) {
        contexte.dialogues.AfficheMessage(AnalyseFinie.Texte(Langue));
        return;
    }
    if (!contexte.dialogues.Question(OuvrirAnalyse.Texte(Langue))) return;
    // Accepting hides this window and its companions before opening the tournament analysis
    // window.
    for (const Forme forme : { Forme::TForm4, Forme::TForm3, Forme::TForm5 })
        Navigation().Cache(forme);
    hide();
    Navigation().Affiche(Forme::TForm10);
}

void TForm2::SpeedButton3Click()
{
    // Captions and card pictures are refreshed before the first board is prepared.
    FaitLangue();
    Document().Modifie([](Competition& c) {
        // At least two entries are needed since board numbers start at 1; board 1 becomes current,
        // takes the current case number and gets index 1.
        if (c.Donnes.size() < 2) return;
        c.Tournoi.DonneCourante = 1;
        c.Donnes[1].NumeroEtui = c.Tournoi.EtuiCourant;
        c.Donnes[1].Indice = 1;
    });
    InitialiseExpositionDonne();
    InitialiseTapisCentral();
    // The current-deal window is shown before TForm4.
    Navigation().Affiche(Forme::TForm3);
    Navigation().Affiche(Forme::TForm4);
}

void TForm2::SpeedButton4Click()
{
    // Both buttons call the same sheet command: argument 1 for modifying the numbers, 2 for
    // completing the players.
    Navigation().Offre<CommandesFeuille>().SpeedButton5Click(1);
}

void TForm2::SpeedButton5Click()
{
    Navigation().Offre<CommandesFeuille>().SpeedButton5Click(2);
}

} // namespace plio
