/*
 * Builds and runs the borderless competition creation dialog. Two radio groups choose a pairs
 * tournament or a team match, and typed or random deals. Five labelled fields take the name,
 * place, date, number of East-West pairs and number of deals. While a match is chosen,
 * VerifieMatch keeps the pairs field at the fixed match count. Validation collects every control
 * into a ParametresCreation and asks the document to create the competition; a refusal shows a
 * message and leaves the window open. Escape, closing the window and Cancel all just hide it.
 */
#include "app/ui/entry/FormulaireTournoi.h"

#include "app/ui/shell/NLabel.h"
#include "competition/CreationCompetition.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <filesystem>

namespace plio {

namespace {

constexpr Legende TexteTitre { "Création d'une compétition", "Creation of a competition" };
constexpr Legende TexteType { "Type de compétition", "Kind of competition" };
constexpr Legende TextePaires { "Tournoi par paires", "Pairs tournament" };
constexpr Legende TexteMatch { "Match par quatre", "Team match" };
constexpr Legende TexteOrigine { "Donnes du fichier", "Deals of the file" };
constexpr Legende TexteSaisies { "Donnes saisies", "Typed deals" };
constexpr Legende TexteAleatoires { "Donnes aléatoires", "Random deals" };
// Captions for Edit1 to Edit5, in that order. FaitLangue pairs Legendes[i] with legendes[i], so
// this list must keep the same order and count as the five-label array that the Champ calls fill.
constexpr Legende Legendes[] = { { " Nom du tournoi", " Name of the tournament" },
    { " Lieu du tournoi", " Site of the tournament" },
    { " Date du tournoi", " Date of the tournament" },
    { " Nombre de paires EO", " Number of EW paires EO" },
    { " Nombre de donnes", " Number of deals" } };
constexpr Legende TexteAnnuler { "ANNULER", "CANCEL" };
constexpr Legende TexteRemplacer {
    "Un fichier de ce nom existe déjà : le remplacer par la nouvelle compétition ?",
    "A file of this name already exists: replace it with the new competition?"
};

// The frame drawn over the whole window is filled with the same colour, so only its outline shows.
const QColor Fond(243, 240, 230);
const QColor Bandeau(255, 236, 160);

// Design size, used both for the window and for its drawn edge; the title band and the instruction
// span this width minus their margins.
constexpr int Largeur = 600;
constexpr int Hauteur = 560;

} // namespace

// Every control is placed at fixed design coordinates. FaitLangue runs last because it writes text
// into each widget created here, including the captions that Champ returns through legendes.
TForm9::TForm9(Contexte& c)
    : Fenetre(c, "TForm9")
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    DimensionneFenetre(Largeur, Hauteur);
    FondDeFenetre(Fond);
    // Borderless: the window draws its own edge.
    Cadre(0, 0, Largeur, Hauteur, Fond, 16)->SetCouleurContour(QColor(34, 92, 62));

    titre = Cadre(20, 16, Largeur - 40, 40, Bandeau, 14);
    titre->setAlignment(Qt::AlignCenter);
    titre->setFont(Police(20, true));

    consigne = new QLabel(this);
    consigne->setWordWrap(true);
    consigne->setFont(Police(12));
    consigne->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(consigne, 24, 64, Largeur - 48, 72);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setFont(Police(13, true));
    Place(RadioGroup1, 20, 140, 270, 100);
    BoutonPaires = Choix(RadioGroup1, "paire.bmp", 28);
    BoutonMatch = Choix(RadioGroup1, "match.bmp", 62);
    // Pairs tournament and typed deals are the defaults. Each group's buttons exclude one another
    // because they share a parent.
    BoutonPaires->setChecked(true);
    // toggled fires both when the match button is checked and when it is unchecked. VerifieMatch
    // acts only while it is checked, so going back to pairs leaves the field as it is.
    connect(BoutonMatch, &QRadioButton::toggled, this, [this] { VerifieMatch(); });

    RadioGroup2 = new QGroupBox(this);
    RadioGroup2->setFont(Police(13, true));
    Place(RadioGroup2, 310, 140, 270, 100);
    BoutonSaisies = Choix(RadioGroup2, "mail.bmp", 28);
    BoutonAleatoires = Choix(RadioGroup2, "des.bmp", 62);
    BoutonSaisies->setChecked(true);

    Edit1 = Champ("etiquette.bmp", 256, 310, legendes[0]);
    Edit2 = Champ("globe.bmp", 300, 310, legendes[1]);
    Edit3 = Champ("agenda.bmp", 344, 310, legendes[2]);
    Edit4 = Champ("paireEO.bmp", 388, 90, legendes[3]);
    Edit5 = Champ("donne.bmp", 432, 90, legendes[4]);
    // Typing in the pairs field while a match is chosen is undone at once, because VerifieMatch
    // puts the match count back.
    connect(Edit4, &QLineEdit::textChanged, this, [this] { VerifieMatch(); });

    SpeedButton1 = BoutonImage("autorouteMini.bmp", 280, 494, 144, 44);
    SpeedButton2 = BoutonImage("annulerFT.bmp", 436, 494, 144, 44);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    FaitLangue();
}

// Lays out one row whose top is y: a 32×32 icon at x 24, the caption at x 64 (returned through
// legende), and the edit at x 266 with the given width. The caption and the edit are moved down a
// few pixels to line up with the icon.
QLineEdit* TForm9::Champ(const char* image, int y, int largeur, QLabel*& legende)
{
    auto* picture = new QLabel(this);
    picture->setPixmap(Glyphe(image));
    Place(picture, 24, y, 32, 32);
    legende = new QLabel(this);
    legende->setFont(Police(14));
    Place(legende, 64, y + 4, 196, 24);
    auto* champ = new QLineEdit(this);
    champ->setFont(Police(14));
    Place(champ, 266, y + 2, largeur, 28);
    return champ;
}

// Works like Champ, but the coordinates are relative to the group box. The button's text is set
// later by FaitLangue.
QRadioButton* TForm9::Choix(QGroupBox* groupe, const char* image, int y)
{
    auto* picture = new QLabel(groupe);
    picture->setPixmap(Glyphe(image));
    Place(picture, 12, y, 32, 32);
    auto* bouton = new QRadioButton(groupe);
    bouton->setFont(Police(14));
    Place(bouton, 52, y + 4, 210, 24);
    return bouton;
}

void TForm9::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    titre->setText(Texte(TexteTitre));
    consigne->setText(Libelle(16));
    RadioGroup1->setTitle(Texte(TexteType));
    BoutonPaires->setText(Texte(TextePaires));
    BoutonMatch->setText(Texte(TexteMatch));
    RadioGroup2->setTitle(Texte(TexteOrigine));
    BoutonSaisies->setText(Texte(TexteSaisies));
    BoutonAleatoires->setText(Texte(TexteAleatoires));
    for (std::size_t i = 0; i < legendes.size(); ++i)
        legendes[i]->setText(Texte(Legendes[i]));
    SpeedButton1->setText(Texte(LegendesCommunes::ValiderMajuscules));
    SpeedButton2->setText(Texte(TexteAnnuler));
}

// The comparison stops setText, and the textChanged it triggers, from running again when the field
// already holds the match count.
void TForm9::VerifieMatch()
{
    const QString tables = QString::fromUtf8(PairesDUnMatch.data(), PairesDUnMatch.size());
    if (BoutonMatch->isChecked() && Edit4->text() != tables) Edit4->setText(tables);
}

// The fields are passed exactly as typed; checking them is left to Cree, which returns a refusal
// reason or nothing. A NombreDonnes refusal shows message 44 and any other refusal shows 45.
void TForm9::SpeedButton1Click()
{
    ParametresCreation parametres;
    parametres.matchParEquipes = BoutonMatch->isChecked();
    parametres.nom = DepuisQt(Edit1->text());
    parametres.lieu = DepuisQt(Edit2->text());
    parametres.date = DepuisQt(Edit3->text());
    parametres.paires = DepuisQt(Edit4->text());
    parametres.donnes = DepuisQt(Edit5->text());
    parametres.donnesAleatoires = BoutonAleatoires->isChecked();
    if (const auto refus = Document().Cree(parametres, contexte.reps.RepertoireFichiers)) {
        contexte.dialogues.AfficheMessage(
            Message(*refus == RefusCreation::NombreDonnes ? 44 : 45, Langue));
        return;
    }
    const std::string chemin = Document().Chemin();
    contexte.dialogues.AfficheMessage(Message(24, Langue) + chemin);
    // Another competition's file is never replaced unasked.
    std::error_code erreur;
    if (std::filesystem::exists(chemin, erreur)
        && !contexte.dialogues.Question(TexteRemplacer.Texte(Langue))) {
        // Declining discards the competition just built in memory and returns before hide, so the
        // window stays open with its fields for another try.
        Document().Reinitialise();
        return;
    }
    hide();
}

void TForm9::SpeedButton2Click()
{
    hide();
}

// Each time the window is shown it is centred on the primary screen's available area, and the name
// field takes the focus. Without a primary screen it keeps its position.
void TForm9::showEvent(QShowEvent* evenement)
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    Edit1->setFocus();
    Fenetre::showEvent(evenement);
}

// Enter validates and Escape cancels; every other key goes to the base class.
void TForm9::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Escape:
        SpeedButton2Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SpeedButton1Click();
        return;
    default:
        Fenetre::keyPressEvent(evenement);
    }
}

// The close is accepted and handled as Cancel: the window is hidden and nothing is created.
void TForm9::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    SpeedButton2Click();
}

} // namespace plio
