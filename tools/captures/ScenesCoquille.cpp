/*
 * Adds two scenes to the screenshot run. One writes a one-line PBN file into the competition
 * folder and shows the file chooser on that folder with the file selected. The other shows the
 * feedback window with a sending message in the run's language.
 */
#include "Scenes.h"

#include "app/ui/mail/AfficheRepertoire.h"
#include "app/ui/mail/FeedbackMail.h"

#include <QLabel>
#include <fstream>

namespace plio::captures {

std::vector<Scene> ScenesCoquille()
{
    return {
        // The chooser on the competition folder holding one competition file.
        [](Prise& p) {
            // The file is written before Prepare, so the chooser can find it when it reads the
            // folder.
            std::ofstream(p.contexte.reps.RepertoireFichiers + "/Club_Exemple.pbn")
                << "% PBN 2.1\n";
            auto& choix = static_cast<TForm5&>(p.programme.navigateur->Obtient(Forme::TForm5));
            choix.Prepare(p.contexte.reps.RepertoireFichiers);
            choix.SelectionneFichier(QStringLiteral("Club_Exemple.pbn"));
            // The pause gives the folder view time to fill before the grab.
            p.attend(300);
            p.enregistre(choix, "_fichier");
        },
        // The feedback window after a sending.
        [](Prise& p) {
            auto& retour = static_cast<TForm7&>(p.programme.navigateur->Obtient(Forme::TForm7));
            retour.Label1->setText(QString::fromUtf8(
                p.langue == "french" ? "Le fichier a été envoyé" : "The file has been sent"));
            p.enregistre(retour, "_envoi");
        },
    };
}

} // namespace plio::captures
