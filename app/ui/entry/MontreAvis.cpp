#include "app/ui/entry/MontreAvis.h"

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "model/Textes.h"

namespace plio {

void MontreAvis(Contexte& contexte, const Avis& avis)
{
    const std::string texte = avis.texte.empty() ? Message(avis.message, Langue) : avis.texte;
    switch (avis.canal) {
    case Canal::Boite:
        contexte.dialogues.AfficheMessage(texte);
        return;
    case Canal::EtiquetteRetour:
        // The feedback label's notices start with a blank, which some messages already hold.
        contexte.navigateur->Offre<MessagesRetour>().MessageLabel(
            texte.starts_with(' ') ? texte : " " + texte);
        return;
    case Canal::MemoRetour:
        contexte.navigateur->Offre<MessagesRetour>().MessageMemo(texte);
        return;
    }
}

} // namespace plio
