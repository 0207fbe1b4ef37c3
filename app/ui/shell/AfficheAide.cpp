/*
 * Opens the help document through the context's opener and, when that fails, falls back on the
 * guide's plain text shown in this window. Button2Click tries the opener first, then reads the
 * text guide. Without the guide, only a message naming the document's path is shown. With it, the
 * user is asked whether to read the guide here.
 */
#include "app/ui/shell/AfficheAide.h"

#include "help/MiseAJour.h"
#include "help/TexteAide.h"
#include "pbn/FichierTexte.h"

#include <QTextBrowser>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende TexteSansLecteur {
    "Le document d'aide n'a pas pu être ouvert : aucune application n'affiche les fichiers PDF "
    "sur cet ordinateur.\rLe document est ici : ",
    "The help document could not be opened: no application shows PDF files on this "
    "computer.\rThe document is here: "
};
constexpr Legende OffreTexte { "\r\rAfficher l'aide dans Plioscope ?",
    "\r\rShow the help in Plioscope?" };
constexpr Legende Titre { "Aide de Plioscope", "Plioscope help" };

} // namespace

TForm15::TForm15(Contexte& c)
    : Fenetre(c, "TForm15")
{
    DimensionneFenetre(800, 700);
    FondDeFenetre(FondVertPale);
    Texte1 = new QTextBrowser(this);
    // Links in the guide are not followed inside the browser.
    Texte1->setOpenLinks(false);
    Place(Texte1, 12, 12, 776, 620);
    SpeedButton1 = BoutonRetour(670, 642);
    FaitLangue();
}

void TForm15::FaitLangue()
{
    setWindowTitle(Texte(Titre));
    SpeedButton1->setText(Texte(LegendesCommunes::Retour));
}

void TForm15::Button2Click()
{
    const std::string chemin = CheminAide(contexte.reps.RepertoireAide);
    // The opener may be unset; either way the fallback runs.
    if (contexte.ouvreDocument && contexte.ouvreDocument(chemin)) return;
    const auto guide = LitOctets(CheminTexteAide(contexte.reps.RepertoireAide));
    const std::string sansLecteur = TexteSansLecteur.Texte(Langue) + chemin;
    if (!guide) {
        contexte.dialogues.AfficheMessage(sansLecteur);
        return;
    }
    if (!contexte.dialogues.Question(sansLecteur + OffreTexte.Texte(Langue))) return;
    // Only the section for the interface language is shown.
    Texte1->setMarkdown(QString::fromStdString(SectionAide(*guide, Langue)));
    Navigation().AfficheModale(Forme::TForm15);
}

} // namespace plio
