#include "Scenes.h"

#include "app/ui/dealanalysis/AfficheMainsAlea.h"
#include "app/ui/dealanalysis/AnalyseDonne.h"
#include "app/ui/dealanalysis/Cartes.h"
#include "solver/AnalyseCompetition.h"
#include "solver/ServicesSolveur.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>

namespace plio::captures {

namespace {

// A deal with choices to make: three no trump by South, the defence leading.
const char* const Jeu = "N:AQ2.AK3.A876.K54 KJ3.Q876.K32.Q32 T98.J92.QJ4.AJ76 7654.T54.T95.T98";

TForm11& OuvreLaDonne(Prise& p)
{
    p.programme.document->Modifie([](Competition& c) {
        board b;
        b.NumeroEtui = 1;
        b.Vulnerabilite = "NS";
        b.Couleurs = *LitMains(Jeu);
        b.DonneValide = true;
        // The tricks table comes from the deal's analysis.
        auto solveur = std::make_unique<SolveurDoubleMort>();
        AnalyseUneDonne(*solveur, b);
        c.Donnes = { board {}, b };
        c.Tournoi.NombreDonnes = 1;
    });
    auto& f = static_cast<TForm11&>(p.programme.navigateur->Obtient(Forme::TForm11));
    f.joueSon = nullptr;
    f.AnalyseLaDonne(1);
    f.FixeGraine(7);
    return f;
}

void Attend(Prise& p, TForm11& f)
{
    while (f.CalculEnCours())
        p.attend(20);
    p.attend(50);
}

void Valide(Prise& p, TForm11& f, int code, int declarant)
{
    f.BoutonsContrat[code]->click();
    f.BoutonsDeclarant[declarant]->click();
    f.SpeedButton40->click();
    Attend(p, f);
}

} // namespace

std::vector<Scene> ScenesAnalyseDonne()
{
    return {
        // Mid-play: six cards played by the computer, then a card that costs a trick, with the
        // correct cards of the next player shown.
        [](Prise& p) {
            TForm11& f = OuvreLaDonne(p);
            Valide(p, f, 15, Sud);
            for (int k = 0; k < 6; ++k) {
                f.SpeedButton41->click();
                Attend(p, f);
            }
            const TfutursPlis n = *f.Partie()->NoeudCourant();
            f.PoseCarteManuel(n.Joueur, n.Couleur[n.Nombre] * 100 + n.Rang[n.Nombre]);
            Attend(p, f);
            f.SpeedButton109->click();
            p.attend(100);
            p.enregistre(f, "_jeu");
        },
        // The last card played: the result lines.
        [](Prise& p) {
            TForm11& f = OuvreLaDonne(p);
            Valide(p, f, 15, Sud);
            while (!f.Partie()->Terminee()) {
                f.SpeedButton41->click();
                Attend(p, f);
            }
            p.enregistre(f, "_resultat");
        },
        // An estimation of three no trump on 60 random deals, and their list.
        [](Prise& p) {
            TForm11& f = OuvreLaDonne(p);
            f.TailleEchantillon = 60;
            f.BoutonsContrat[15]->click();
            f.BoutonsDeclarant[Sud]->click();
            f.SpeedButton45->click();
            Attend(p, f);
            p.enregistre(f, "_estimation");
            auto& liste = static_cast<TForm12&>(p.programme.navigateur->Obtient(Forme::TForm12));
            QStringList lignes;
            for (std::size_t i = 1; i < f.Echantillon().Echantillon.size(); ++i)
                lignes << QString::fromStdString(
                    LigneEchantillon(f.Echantillon().Echantillon[i], p.langue));
            liste.Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
            p.enregistre(liste, "_echantillon");
        },
    };
}

} // namespace plio::captures
