#include "app/ui/shell/AfficheAide.h"

#include "help/MiseAJour.h"

namespace plio {

namespace {

constexpr Legende TexteSansLecteur {
    "Le document d'aide n'a pas pu être ouvert : aucune application n'affiche les fichiers PDF "
    "sur cet ordinateur.\rLe document est ici : ",
    "The help document could not be opened: no application shows PDF files on this "
    "computer.\rThe document is here: "
};

} // namespace

TForm15::TForm15(Contexte& c)
    : Fenetre(c, "TForm15")
{
}

void TForm15::Button2Click()
{
    const std::string chemin = CheminAide(contexte.reps.RepertoireAide);
    if (!contexte.ouvreDocument || !contexte.ouvreDocument(chemin))
        contexte.dialogues.AfficheMessage(TexteSansLecteur.Texte(Langue) + chemin);
}

} // namespace plio
