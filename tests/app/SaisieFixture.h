// The entry windows over the program's windows, with a competition created as the user would:
// the title window's create command, the creation window filled in, every later modal window
// played through.
#pragma once

#include "FenetresFixture.h"
#include "app/ui/entry/FeuilleDeResultats.h"
#include "app/ui/entry/FormulaireTournoi.h"
#include "app/ui/entry/Formulaire_Noms_Equipes.h"
#include "app/ui/entry/GrilleSaisie.h"
#include "app/ui/entry/NavigationFeuilleDeResultats.h"
#include "app/ui/entry/SaisieDonnees.h"
#include "app/ui/entry/TapisDeCartes.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace plio::test {

struct Formulaire {
    bool match = false;
    std::string nom, lieu, date;
    std::string paires = "3";
    std::string donnes = "4";
    bool aleatoires = false;
};

class SaisieFixture : public FenetresFixture {
protected:
    TForm2& Donne() const { return static_cast<TForm2&>(Obtient(Forme::TForm2)); }
    TForm3& Courante() const { return static_cast<TForm3&>(Obtient(Forme::TForm3)); }
    TForm4& Feuille() const { return static_cast<TForm4&>(Obtient(Forme::TForm4)); }
    TForm9& Creation() const { return static_cast<TForm9&>(Obtient(Forme::TForm9)); }
    Tform16& Noms() const { return static_cast<Tform16&>(Obtient(Forme::Tform16)); }

    void Remplit(const Formulaire& f) const
    {
        (f.match ? Creation().BoutonMatch : Creation().BoutonPaires)->setChecked(true);
        (f.aleatoires ? Creation().BoutonAleatoires : Creation().BoutonSaisies)->setChecked(true);
        Creation().Edit1->setText(QString::fromStdString(f.nom));
        Creation().Edit2->setText(QString::fromStdString(f.lieu));
        Creation().Edit3->setText(QString::fromStdString(f.date));
        Creation().Edit4->setText(QString::fromStdString(f.paires));
        Creation().Edit5->setText(QString::fromStdString(f.donnes));
    }

    // Every window shown modally from now on is played: the creation window filled in with f
    // and validated, the names window left to nameur (nothing typed by default), the feedback
    // window's text kept in retours.
    void JoueLesModales(const Formulaire& f = {})
    {
        pendantModale = [this, f](Forme forme) {
            if (forme == Forme::TForm9) {
                Remplit(f);
                Creation().SpeedButton1Click();
            } else if (forme == Forme::Tform16 && nommeur) {
                nommeur();
            } else if (forme == Forme::TForm7) {
                const TForm7& r = Retour();
                retours.push_back((r.Memo1->isHidden() ? r.Label1->text() : r.Memo1->toPlainText())
                                      .toStdString());
            }
        };
    }

    // The title window's create command; every board played by as many tables as the
    // competition has.
    void Cree(const Formulaire& f = {})
    {
        JoueLesModales(f);
        dialogues.reponses.push_back(true); // the same number of tables for every board
        Titre().show();
        Titre().SpeedButton4->click();
    }

    // A card dragged onto a place as the mouse would drop it; false when the place refused it.
    bool Glisse(int carte, int place)
    {
        QMimeData donnees;
        donnees.setData(QString::fromLatin1(FormatCarte), QByteArray::number(carte));
        ZoneCartes* zone = Donne().Zone(place);
        QDragEnterEvent entree(QPoint(4, 4), Qt::MoveAction, &donnees, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &entree);
        if (!entree.isAccepted()) return false;
        QDropEvent depot(QPointF(4, 4), Qt::MoveAction, &donnees, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &depot);
        QCoreApplication::processEvents(); // the drop is handled once the drag has ended
        return depot.isAccepted();
    }
    // A line typed in the current-deal window's keyboard box, then Enter.
    void TapeAuClavier(const QString& ligne)
    {
        QTest::keyClicks(Courante().Edit1, ligne);
        QTest::keyClick(Courante().Edit1, Qt::Key_Return);
    }

    std::function<void()> nommeur;
    std::vector<std::string> retours; // the feedback window's texts, in order
};

} // namespace plio::test
