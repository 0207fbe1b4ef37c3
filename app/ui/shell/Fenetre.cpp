/*
 * Implements the window base. Layout helpers scale design pixels by the screen factors with
 * rounding, text helpers pick the current language, and picture helpers load from the images
 * folder and mask a background colour. The constructor also ties each window's Reinitialise to the
 * document's reset signal, and closing a window is redirected to its Retour.
 */
#include "app/ui/shell/Fenetre.h"

#include "app/ui/shell/NLabel.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QToolButton>
#include <cmath>

namespace plio {

namespace {

int Arrondi(double x)
{
    // Rounds half away from zero: 520 design pixels at a factor of 1.25 give 650, and 14 at 1.25
    // gives 17.5, so 18.
    return static_cast<int>(std::lround(x));
}

} // namespace

Fenetre::Fenetre(Contexte& c, const char* nomForme, QWidget* parent)
    : QWidget(parent)
    , contexte(c)
{
    setObjectName(nomForme);
    // Without a document, the window never hears the general reset.
    if (contexte.document)
        connect(contexte.document, &DocumentCompetition::Reinitialisee, this,
            [this] { Reinitialise(); });
}

void Fenetre::Retour()
{
    Navigation().RetourTitre(*this);
}

void Fenetre::closeEvent(QCloseEvent* evenement)
{
    // The close is refused so the window stays alive; Retour hides it and brings the title window
    // back.
    evenement->ignore();
    Retour();
}

QString Fenetre::Texte(const Legende& texte) const
{
    return QString::fromStdString(texte.Texte(Langue));
}

QString Fenetre::Libelle(int n) const
{
    return QString::fromStdString(Message(n, Langue));
}

void Fenetre::DimensionneFenetre(int largeur, int hauteur)
{
    resize(Arrondi(largeur * contexte.facteurs.EchelleX),
        Arrondi(hauteur * contexte.facteurs.EchelleY));
}

void Fenetre::Place(QWidget* controle, int x, int y, int largeur, int hauteur) const
{
    const FacteursEcran& f = contexte.facteurs;
    controle->setGeometry(Arrondi(x * f.EchelleX), Arrondi(y * f.EchelleY),
        Arrondi(largeur * f.EchelleX), Arrondi(hauteur * f.EchelleY));
}

QFont Fenetre::Police(int hauteurPixels, bool gras) const
{
    QFont police(QStringLiteral("DejaVu Sans"));
    // Fonts scale by EchelleMin rather than by either axis, so one pixel height serves both
    // directions.
    police.setPixelSize(Arrondi(hauteurPixels * contexte.facteurs.EchelleMin));
    police.setBold(gras);
    return police;
}

QPixmap Fenetre::Image(const char* nom) const
{
    return QPixmap(VersQt(contexte.reps.RepertoireImages) + QString::fromUtf8(nom));
}

QPixmap Fenetre::Glyphe(const char* nom) const
{
    QPixmap picture = Image(nom);
    if (picture.isNull()) return picture;
    const QImage image = picture.toImage();
    // The bottom-left pixel sets the transparent colour: every pixel of that colour is masked out.
    picture.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return picture;
}

void Fenetre::FondDeFenetre(const QColor& couleur)
{
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleur);
    setPalette(fond);
    setAutoFillBackground(true);
}

TNLabel* Fenetre::Cadre(int x, int y, int largeur, int hauteur, const QColor& couleur, int courbe)
{
    auto* cadre = new TNLabel(this);
    cadre->SetCouleur(couleur);
    cadre->SetCourbe(courbe);
    Place(cadre, x, y, largeur, hauteur);
    return cadre;
}

QToolButton* Fenetre::BoutonImage(const char* image, int x, int y, int largeur, int hauteur)
{
    auto* bouton = new QToolButton(this);
    const QPixmap picture = Glyphe(image);
    // A missing picture leaves a text-only button.
    if (!picture.isNull()) {
        bouton->setIcon(picture);
        bouton->setIconSize(picture.size());
    }
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bouton->setAutoRaise(true);
    bouton->setFont(Police(14, true));
    Place(bouton, x, y, largeur, hauteur);
    return bouton;
}

QToolButton* Fenetre::BoutonRetour(int x, int y)
{
    QToolButton* bouton = BoutonImage("Home.bmp", x, y, 140, 44);
    bouton->setObjectName(QStringLiteral("BoutonRetour"));
    bouton->setText(Texte(LegendesCommunes::Retour));
    connect(bouton, &QToolButton::clicked, this, [this] { Retour(); });
    return bouton;
}

int TextSize(const QString& police, int taille)
{
    QFont font(police);
    font.setPixelSize(taille);
    // Measures ten characters and divides, so the rounding happens once, on the average, rather
    // than on a single glyph.
    return Arrondi(QFontMetrics(font).horizontalAdvance(QStringLiteral("xxxxxxxxxx")) / 10.0);
}

QString VersQt(const std::string& texte)
{
    return QString::fromStdString(texte);
}

std::string DepuisQt(const QString& texte)
{
    return texte.toStdString();
}

} // namespace plio
