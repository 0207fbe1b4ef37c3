#include "Scenes.h"

#include "app/ui/mail/ConfigurationMail.h"
#include "app/ui/mail/GestionMail.h"
#include "app/ui/mail/ListeDestinataires.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plio::captures {

// The mail windows in the states worth looking at.
std::vector<Scene> ScenesMail()
{
    return {
        // The management window once a file and a list are chosen.
        [](Prise& p) {
            auto& gestion = static_cast<TForm13&>(p.programme.navigateur->Obtient(Forme::TForm13));
            gestion.Edit1->setText(
                QString::fromStdString(p.contexte.reps.RepertoireFichiers + "/Club_Exemple.pbn"));
            gestion.Memo1->setPlainText(
                QStringLiteral("anne.martin@club-bridge.example\npaul.durand@club-bridge.example\n"
                               "federation@bridge.example"));
            p.enregistre(gestion, "_choix");
        },
        // The configuration window filled in.
        [](Prise& p) {
            auto& configuration
                = static_cast<TForm14&>(p.programme.navigateur->Obtient(Forme::TForm14));
            configuration.Edit1->setText(QStringLiteral("jean.dupre@club-bridge.example"));
            configuration.Edit2->setText(QStringLiteral("secret"));
            configuration.Edit3->setText(QStringLiteral("smtp.gmail.com:587"));
            configuration.Edit4->setText(QStringLiteral("jean.dupre@club-bridge.example"));
            p.enregistre(configuration, "_remplie");
        },
        // The list editor with addresses and a name typed.
        [](Prise& p) {
            auto& editeur = static_cast<TForm20&>(p.programme.navigateur->Obtient(Forme::TForm20));
            editeur.Memo1->setPlainText(
                QStringLiteral("anne.martin@club-bridge.example\npaul.durand@club-bridge.example\n"
                               "federation@bridge.example"));
            editeur.Edit1->setText(QStringLiteral("Jeudi.txt"));
            p.enregistre(editeur, "_liste");
        },
    };
}

} // namespace plio::captures
