/*
 * Builds the title window, the program's starting point and hub. It sets up the data folders and
 * the language, lays out the command panel in design pixels and scales it, then routes each
 * command to the document and the navigator. Most commands first clear the current competition and
 * hide the three entry windows. They then open a file, run an analysis or start a creation
 * sequence, and hide the title window when they succeed. Language switches re-label every window;
 * quitting or closing this window ends the program.
 */
#include "app/ui/shell/PageDeGarde.h"

#include "app/TelechargeTexte.h"
#include "app/ui/Services.h"
#include "app/ui/shell/Image.h"
#include "app/ui/shell/NLabel.h"
#include "app/ui/shell/ScaleControls.h"
#include "app/ui/shell/TraductionsQt.h"
#include "help/MiseAJour.h"
#include "model/FichierLangue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende TexteSousTitre { "Le bridge de duplicate, donne par donne",
    "Duplicate bridge, deal by deal" };
constexpr Legende TexteVersion { "Version du ", "Version of " };
constexpr Legende BulleOuvrir { "Ouvre les fichiers .PBN.", "Opens .PBN files." };
constexpr Legende BulleAide { "Aide", "Help" };
constexpr Legende BulleFrancais { "Français", "Français" };
constexpr Legende BulleAnglais { "English", "English" };

const QColor CouleurCadre(255, 244, 200);
const QColor CouleurPanneau(34, 92, 62);

} // namespace

TForm1::TForm1(Contexte& c)
    : Fenetre(c, "TForm1")
{
    // The order matters. Folders and language come before any picture or text is loaded. The
    // controls are placed in design pixels before being scaled, and the pictures are sized against
    // the scaled buttons.
    FixeDossiersEtLangue();
    PlaceControles();
    ScaleControls(this, contexte.facteurs);
    ChargeImages();
    // Cleared so that the first file opened in this run triggers the update check.
    contexte.MiseAJourVerifiee = false;
    FaitLangue();
}

void TForm1::FixeDossiersEtLangue()
{
    // The folders are fixed with the language as it stands, then the language file found in them
    // decides the language. The card folders and the texts depend on that language, so they come
    // after the read.
    contexte.reps = FixeRepertoires(
        contexte.dossierDonneesUtilisateur, contexte.dossierProgramme, contexte.facteurs, Langue);
    // A first run finds neither the data folders nor the language file: they are made here
    // rather than letting the first read or write fail.
    PrepareDossiersDonnees(contexte.reps, contexte.systemeFrancais);
    Langue = LitFichierLangue(CheminLangue(contexte.reps));
    ActualiseRepertoiresCartes(contexte.reps, contexte.facteurs, Langue);
    ChargeTextes(Langue);
    TraduitBoitesQt(Langue);
}

QToolButton* TForm1::Bouton(int x, int y, int largeur, int hauteur)
{
    auto* bouton = new QToolButton(this);
    // Unlike Place, this uses raw design pixels: ScaleControls scales the whole window afterwards.
    bouton->setGeometry(x, y, largeur, hauteur);
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bouton->setAutoRaise(true);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(14);
    police.setBold(true);
    bouton->setFont(police);
    return bouton;
}

void TForm1::PlaceControles()
{
    // Design pixels of the 1024 x 768 layout; ScaleControls enlarges them afterwards.
    resize(contexte.facteurs.LargeurEchelle, contexte.facteurs.HauteurEchelle);
    FondDeFenetre(QColor(243, 240, 230));

    titre = new QLabel(QStringLiteral("Plioscope"), this);
    QFont policeTitre(QStringLiteral("DejaVu Serif"));
    policeTitre.setPixelSize(64);
    policeTitre.setBold(true);
    titre->setFont(policeTitre);
    titre->setStyleSheet(QStringLiteral("color: #225c3e;"));
    titre->setGeometry(48, 24, 700, 84);

    sousTitre = new QLabel(this);
    QFont policeSousTitre(QStringLiteral("DejaVu Serif"));
    policeSousTitre.setPixelSize(22);
    policeSousTitre.setItalic(true);
    sousTitre->setFont(policeSousTitre);
    sousTitre->setStyleSheet(QStringLiteral("color: #5a4a2a;"));
    sousTitre->setGeometry(52, 108, 700, 32);

    Image3 = new TImage(this);
    Image3->setGeometry(48, 156, 680, 510);

    Image1 = new TImage(this);
    Image1->setGeometry(48, 690, 60, 40);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->SurClic = [this] { Image1Click(); };
    Image2 = new TImage(this);
    Image2->setGeometry(120, 690, 60, 40);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->SurClic = [this] { Image2Click(); };

    panneau = new QLabel(this);
    panneau->setGeometry(776, 0, 248, 768);
    QPalette fondPanneau = panneau->palette();
    fondPanneau.setColor(QPalette::Window, CouleurPanneau);
    panneau->setPalette(fondPanneau);
    panneau->setAutoFillBackground(true);

    const int cadreX = 796;
    const int largeurCadre = 212;
    const auto cadre = [&](int y, int hauteur) {
        auto* frame = new TNLabel(this);
        frame->SetCouleur(CouleurCadre);
        frame->SetCourbe(20);
        frame->setGeometry(cadreX, y, largeurCadre, hauteur);
    };
    // Four frames sit behind the button groups: two stacked buttons in the first and last, one
    // button in each of the others.
    cadre(51, 104);
    cadre(171, 54);
    cadre(313, 54);
    cadre(455, 104);

    const int boutonX = cadreX + 4;
    SpeedButton4 = Bouton(boutonX, 51 + 4, 204, 46);
    SpeedButton11 = Bouton(boutonX, 51 + 54, 204, 46);
    SpeedButton2 = Bouton(boutonX, 171 + 4, 204, 46);
    SpeedButton5 = Bouton(boutonX, 313 + 4, 204, 46);
    SpeedButton13 = Bouton(boutonX, 455 + 4, 129, 46);
    SpeedButton3 = Bouton(boutonX, 455 + 54, 129, 46);
    // The help button spans both rows of the last frame, icon only, beside the two narrower
    // buttons.
    SpeedButton12 = Bouton(cadreX + 137, 455 + 4, 71, 96);
    SpeedButton12->setToolButtonStyle(Qt::ToolButtonIconOnly);

    version = new QLabel(this);
    QFont policeVersion(QStringLiteral("DejaVu Sans"));
    policeVersion.setPixelSize(12);
    version->setFont(policeVersion);
    version->setStyleSheet(QStringLiteral("color: #e8efe4;"));
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(776, 730, 248, 24);

    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
}

void TForm1::ChargeImages()
{
    const auto icone = [this](QToolButton* bouton, const char* nom) {
        const QPixmap picture = Glyphe(nom);
        bouton->setIcon(picture);
        // The icon never exceeds the button less 8 pixels each way, so it needs the scaled button
        // size.
        bouton->setIconSize(picture.size().boundedTo(bouton->size() - QSize(8, 8)));
    };
    icone(SpeedButton2, "facteur.bmp");
    icone(SpeedButton3, "Luke.bmp");
    icone(SpeedButton4, "plume.bmp");
    icone(SpeedButton11, "Fichiers.bmp");
    icone(SpeedButton5, "Newton.bmp");
    icone(SpeedButton13, "balleAuCentre.bmp");
    icone(SpeedButton12, "bouee.bmp");
    Image1->setPixmap(Image("francais.bmp"));
    Image2->setPixmap(Image("anglais.bmp"));
    Image3->setPixmap(Image("Tournoi.bmp"));
}

void TForm1::FaitLangue()
{
    setWindowTitle(QStringLiteral("Plioscope"));
    sousTitre->setText(Texte(TexteSousTitre));
    version->setText(Texte(TexteVersion)
        + QString::fromUtf8(DateVersion.data(), static_cast<int>(DateVersion.size())));
    // Captions come from the message table, by number.
    SpeedButton2->setText(Libelle(0));
    SpeedButton3->setText(Libelle(1));
    SpeedButton4->setText(Libelle(2));
    SpeedButton5->setText(Libelle(3));
    SpeedButton11->setText(Libelle(4));
    SpeedButton11->setToolTip(Texte(BulleOuvrir));
    SpeedButton13->setText(Libelle(5));
    SpeedButton12->setToolTip(Texte(BulleAide));
    Image1->setToolTip(Texte(BulleFrancais));
    Image2->setToolTip(Texte(BulleAnglais));
}

void TForm1::Image1Click()
{
    ChangeLangue("french");
}

void TForm1::Image2Click()
{
    ChangeLangue("anglais");
}

void TForm1::ChangeLangue(std::string_view langue)
{
    // Picking the current language again does nothing, so the competition is not dropped.
    if (Langue == langue) return;
    // The open competition is cleared before the switch.
    SpeedButton13Click();
    plio::ChangeLangue(CheminLangue(contexte.reps), langue, Langue);
    TraduitBoitesQt(Langue);
    ActualiseRepertoiresCartes(contexte.reps, contexte.facteurs, Langue);
    // All windows are re-labelled through the navigator.
    Navigation().FaitLangue();
}

void TForm1::SpeedButton13Click()
{
    // The shared reset: the document empties, which resets every window listening through the base
    // window, and then the three entry windows are hidden.
    Document().Reinitialise();
    for (const Forme entree : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        Navigation().Cache(entree);
}

bool TForm1::ChoisitEtOuvreFichier()
{
    const std::string chemin = Navigation().Offre<ChoixDeFichier>().ChoisitCompetition();
    // An empty path means the user cancelled; the document's Ouvre reports whether opening
    // succeeded.
    return !chemin.empty() && Document().Ouvre(chemin);
}

void TForm1::SpeedButton11Click()
{
    // The update check runs only while the flag is false, with the flag, the site, a text download
    // and the dialogues handed over.
    if (!contexte.MiseAJourVerifiee)
        VerifieUpdate(
            contexte.MiseAJourVerifiee, contexte.siteMiseAJour,
            [](const std::string& adresse) { return TelechargeTexte(adresse); },
            contexte.dialogues);
    SpeedButton13Click();
    // A cancelled or failed open leaves the title window shown.
    if (!ChoisitEtOuvreFichier()) return;
    hide();
    // An incomplete deal is completed in the deal window: the three entry windows open.
    for (const Forme entree : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        Navigation().Affiche(entree);
    // The sheet starts at the first deal.
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Premiere);
}

void TForm1::SpeedButton5Click()
{
    SpeedButton13Click();
    // Another scoring program's results are offered for import rather than opened themselves.
    const std::string chemin = Navigation().Offre<ChoixDeFichier>().ChoisitCompetition();
    // A cancelled choice, or a file the document will not analyse, leaves the title window as it
    // is.
    if (chemin.empty() || !Document().OuvrePourAnalyse(chemin)) return;
    switch (Document().Analyse()) {
    // Refusee returns without the second reset that Annulee gets.
    case IssueAnalyseFichier::Refusee:
        return;
    case IssueAnalyseFichier::Annulee:
        // Stopped halfway: the file is left as it was, and so is the title window.
        SpeedButton13Click();
        return;
    case IssueAnalyseFichier::NonEnregistree: // already told; the analysis is still shown
    case IssueAnalyseFichier::Terminee:
        // Both of these outcomes hide the title window and open TForm10.
        hide();
        Navigation().Affiche(Forme::TForm10);
    }
}

void TForm1::SpeedButton4Click()
{
    SpeedButton13Click();
    Navigation().AfficheModale(Forme::TForm9);
    // An empty path after the modal window means no competition was created, so nothing follows.
    if (Document().Chemin().empty()) return;
    SequenceCreation();
}

void TForm1::SequenceCreation()
{
    // The order matters: the table counts are asked first, Tform16 is reset before it is shown
    // modally, and only then is the deal mode read from the competition.
    Document().DemandeNombresDeTables();
    Navigation().Obtient(Forme::Tform16).Reinitialise();
    Navigation().AfficheModale(Forme::Tform16);
    const bool aleatoires = Document().Lue().Tournoi.DonnesAleatoires != 0;
    // Random deals are dealt and stored at once; typed ones are stored as they are validated.
    if (aleatoires) Document().GenereDonnes();
    hide();
    // TForm9 and TForm11 are hidden in case they are still open.
    Navigation().Cache(Forme::TForm9);
    Navigation().Cache(Forme::TForm11);
    Navigation().Affiche(Forme::TForm2);
    if (aleatoires) {
        Navigation().Affiche(Forme::TForm3);
        Navigation().Affiche(Forme::TForm4);
    } else {
        // Typed deals begin with deal entry rather than with the other two entry windows.
        Navigation().Offre<TableDeSaisie>().CommenceSaisie();
    }
    Navigation().Offre<CommandesFeuille>().Navigue(CommandeNavigation::Premiere);
}

void TForm1::SpeedButton2Click()
{
    hide();
    Navigation().Affiche(Forme::TForm13);
}

void TForm1::SpeedButton12Click()
{
    // Routed to whichever window offers the help service.
    Navigation().Offre<Aide>().OuvreAide();
}

void TForm1::SpeedButton3Click()
{
    // Every command that changes the competition has already written its file: nothing to save.
    // The program ends at once, whatever window is open (see TForm11's quit).
    QCoreApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* evenement)
{
    // Unlike the other windows, closing this one is accepted and ends the program.
    QWidget::closeEvent(evenement);
    QCoreApplication::exit(0);
}

} // namespace plio
