/*
 * Builds the entry-window scenes: the creation form filled in, a pairs tournament part-way through
 * entry, and a team match with a two-line sheet. A competition is first created through the
 * document, and the deal, current-hand and sheet windows are shown. The scene then drives these
 * windows with key events sent to them and with direct calls to their button handlers, as a user
 * would. Both competition scenes end with the deal window's SpeedButton1Click, after their
 * pictures are saved.
 */
#include "Scenes.h"

#include "app/ui/Services.h"
#include "app/ui/entry/FeuilleDeResultats.h"
#include "app/ui/entry/FormulaireTournoi.h"
#include "app/ui/entry/Formulaire_Noms_Equipes.h"
#include "app/ui/entry/GrilleSaisie.h"
#include "app/ui/entry/NavigationFeuilleDeResultats.h"
#include "app/ui/entry/SaisieDonnees.h"
#include "competition/CreationCompetition.h"
#include "entry/DonnesAleatoires.h"
#include "model/CycleDonnes.h"
#include "model/Notation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <random>

namespace plio::captures {

namespace {

// Keys as the user presses them, in a grid or a field.
void Touche(QWidget* controle, int touche, const QString& texte = {})
{
    // Only a key press is sent, with no release, and sendEvent delivers it synchronously. The key
    // code and the text reach the control's key handler together.
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(controle, &appui);
}

// Each character becomes a press whose key code is its upper-case code, as Qt reports letter keys,
// while the text keeps the character as typed. For "4p" the codes are '4' and 'P', with texts "4"
// and "p".
void Tape(QWidget* controle, const QString& texte)
{
    for (const QChar c : texte)
        Touche(controle, c.toUpper().unicode(), QString(c));
}

// A sheet typed line after line: each cell followed by Enter.
void TapeLignes(TForm4& feuille, const std::vector<std::vector<QString>>& lignes)
{
    // The cursor starts at column 1, row 0. After that, each Enter moves it as the grid's own
    // handling decides, so the cells land in the order given.
    feuille.StringGrid1->PlaceCurseur({ 1, 0 });
    for (const auto& ligne : lignes)
        for (const QString& cellule : ligne) {
            Tape(feuille.StringGrid1, cellule);
            Touche(feuille.StringGrid1, Qt::Key_Return);
        }
}

// A lead the player on lead holds (his first card), as the sheet writes it.
QString Entame(const board& donne, int declarant, bool fr)
{
    // The player on lead is the one the Suivant table gives after the declarant.
    const int entameur = Suivant[static_cast<std::size_t>(declarant)];
    // Index 0 is unused, so suit numbers 1 to 4 index the string directly.
    const char* couleurs = fr ? " TKCP" : " CDHS";
    // The search runs from suit 4 down and rank 12 down, so the first card found is the highest
    // card of the highest suit the leader holds.
    for (int couleur = 4; couleur >= 1; --couleur)
        for (int rang = 12; rang >= 0; --rang)
            if (donne.Cartes[entameur][couleur][rang])
                return VersQt(LettreRang(rang, fr ? "french" : "anglais") + couleurs[couleur]);
    // An empty lead is returned when the leader holds no card.
    return {};
}

// References to the navigator, the document and the three entry windows, fetched once in the
// constructor; the struct owns none of them.
struct Fenetres {
    Navigateur& nav;
    DocumentCompetition& document;
    TForm2& donne;
    TForm3& courante;
    TForm4& feuille;

    explicit Fenetres(Prise& p)
        : nav(*p.programme.navigateur)
        , document(*p.programme.document)
        , donne(static_cast<TForm2&>(nav.Obtient(Forme::TForm2)))
        , courante(static_cast<TForm3&>(nav.Obtient(Forme::TForm3)))
        , feuille(static_cast<TForm4&>(nav.Obtient(Forme::TForm4)))
    {
    }
};

// A competition of three tables and four boards as a club enters it: numbered boards, the
// first one dealt, named pairs, the entry windows open on board 1.
void CreeCompetition(Prise& p, Fenetres& f, bool match)
{
    ParametresCreation parametres;
    parametres.matchParEquipes = match;
    parametres.nom = match ? "Match amical" : "Club de Bridge";
    parametres.lieu = p.langue == "french" ? "Salle des fêtes" : "Town hall";
    parametres.date = "12-03-2026";
    // A pairs tournament gets three pairs and a match gets PairesDUnMatch, with four boards either
    // way. The competition is created in the run's competition folder.
    parametres.paires = match ? std::string(PairesDUnMatch) : "3";
    parametres.donnes = "4";
    f.document.Cree(parametres, p.contexte.reps.RepertoireFichiers);
    f.document.Modifie([match](Competition& c) {
        // Twelve names, two per pair. Pair i takes names 2i-2 and 2i-1, and the modulo wraps pair
        // 7 back to the first two names.
        static const char* noms[] = { "H$MARTIN", "F$DUBOIS", "H$BERNARD", "F$PETIT", "H$ROUX",
            "F$MOREAU", "H$LAURENT", "F$SIMON", "H$MICHEL", "F$GARCIA", "H$DAVID", "F$BERTRAND" };
        // Index 0 of Paires is skipped, so pairs are filled from 1.
        for (int i = 1; i < static_cast<int>(c.Tournoi.Paires.size()); ++i) {
            Tpaires& paire = c.Tournoi.Paires[static_cast<std::size_t>(i)];
            paire.Numero = match ? i : i;
            paire.Joueur1 = noms[(2 * i - 2) % 12];
            paire.Joueur2 = noms[(2 * i - 1) % 12];
        }
        // The fixed seed gives board 1 the same deal on every run, so every size and language
        // shows the same cards.
        std::mt19937 generateur(2026);
        GenereDonneAleatoire(c.Donnes[1], 1, generateur);
        // Boards 2 onward get only their number, dealer and vulnerability, all derived from the
        // board number. They stay undealt, for the scene to enter.
        for (int k = 2; k <= c.Tournoi.NombreDonnes; ++k) {
            board& donne = c.Donnes[static_cast<std::size_t>(k)];
            donne.NumeroEtui = k;
            donne.Donneur = DonneurDeLaDonne(k);
            donne.Vulnerabilite = VulnerabiliteDeLaDonne(k);
            donne.Vulnerable = DrapeauxVulnerabilite(donne.Vulnerabilite);
        }
    });
    // All three entry windows are shown before the sheet commands move to the first board.
    for (const Forme forme : { Forme::TForm2, Forme::TForm3, Forme::TForm4 })
        f.nav.Affiche(forme);
    f.nav.Offre<CommandesFeuille>().Navigue(CommandeNavigation::Premiere);
}

// The deal window with the two windows that stand over it, as the user sees them.
void EnregistreEnsemble(Prise& p, Fenetres& f, const std::string& suffixe)
{
    // The pause lets pending layout run before the geometries are read.
    p.attend(50);
    // The two windows that float over the deal window are reparented into it at their offset from
    // its top-left corner, so one grab of the deal window holds all three.
    const QPoint origine = f.donne.geometry().topLeft();
    std::vector<std::pair<Fenetre*, QPoint>> dessus;
    for (Fenetre* fenetre : std::initializer_list<Fenetre*> { &f.courante, &f.feuille })
        dessus.emplace_back(fenetre, fenetre->geometry().topLeft() - origine);
    for (auto& [fenetre, position] : dessus) {
        fenetre->setParent(&f.donne, Qt::Widget);
        fenetre->move(position);
        fenetre->show();
    }
    p.enregistre(f.donne, suffixe);
    for (auto& [fenetre, position] : dessus) {
        // Each window is turned back into a top-level tool window that stays on top, at origin
        // plus offset, which is where it stood before the grab.
        fenetre->setParent(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        fenetre->move(position + origine);
    }
}

} // namespace

// The entry windows in the states worth looking at.
std::vector<Scene> ScenesSaisie()
{
    return {
        // The creation window filled in.
        [](Prise& p) {
            auto& creation = static_cast<TForm9&>(p.programme.navigateur->Obtient(Forme::TForm9));
            creation.Edit1->setText(QStringLiteral("Club de Bridge"));
            creation.Edit2->setText(QString::fromUtf8("Salle des fêtes"));
            creation.Edit3->setText(QStringLiteral("12-03-2026"));
            creation.Edit4->setText(QStringLiteral("3"));
            creation.Edit5->setText(QStringLiteral("24"));
            // The random-deals option is checked so the picture shows it selected.
            creation.BoutonAleatoires->setChecked(true);
            p.enregistre(creation, "_saisie");
        },
        // A pairs tournament being entered: board 1's sheet validated, board 2's deal half
        // dragged and typed, its sheet half typed.
        [](Prise& p) {
            Fenetres f(p);
            CreeCompetition(p, f, false);
            const bool fr = p.langue == "french";
            const board& premiere = f.document.Lue().Donnes[1];
            // Board 1 gets three lines: two contracts with their result and the lead the leader
            // holds, and a short third line of three cells.
            TapeLignes(f.feuille,
                { { "1", "4", fr ? "4P" : "4S", "N", "+1", Entame(premiere, Nord, fr) },
                    { "2", "5", fr ? "3SA" : "3NT", fr ? "O" : "W", "-2",
                        Entame(premiere, Ouest, fr) },
                    { "3", "6", "PA" } });
            f.feuille.SpeedButton3Click();
            f.feuille.SpeedButton9Click();
            // Cards 51 down to 39, thirteen in all, are dropped on North, then five chosen cards
            // on East. The card numbering is the one LacheCarte takes.
            for (int carte = 51; carte >= 39; --carte)
                f.donne.LacheCarte(carte, Nord);
            for (const int carte : { 38, 36, 25, 24, 10 })
                f.donne.LacheCarte(carte, Est);
            // East's hearts typed at the keyboard.
            for (int pas = 0; pas < 5; ++pas)
                f.courante.SpeedButton12Click();
            f.courante.Edit1->setText(fr ? QStringLiteral("D9") : QStringLiteral("Q9"));
            // SortieEdit with Return commits the field's text as Enter in the field would.
            f.courante.SortieEdit(Qt::Key_Return, {});
            // Board 2 gets one full line, then a lone "2" typed without Enter, so the grid is
            // caught with a cell being edited.
            TapeLignes(f.feuille, { { "1", "6", fr ? "2C" : "2H", "S", "=" } });
            Tape(f.feuille.StringGrid1, QStringLiteral("2"));
            // The combined picture is taken first, while the windows stand as the user sees them;
            // each window is then saved on its own.
            EnregistreEnsemble(p, f, "_ensemble");
            p.enregistre(f.donne, "_saisie");
            p.enregistre(f.courante, "_saisie");
            p.enregistre(f.feuille, "_saisie");
            // The sheet is saved again under _validee once SpeedButton8Click has run.
            f.feuille.SpeedButton8Click();
            p.enregistre(f.feuille, "_validee");
            auto& noms = static_cast<Tform16&>(f.nav.Obtient(Forme::Tform16));
            noms.Complete();
            p.enregistre(noms, "_saisie");
            f.donne.SpeedButton1Click();
        },
        // A team match: the IMPs of the deal beside the sheet.
        [](Prise& p) {
            Fenetres f(p);
            CreeCompetition(p, f, true);
            const bool fr = p.langue == "french";
            // Both lines use the same lead, the one North holds on board 1.
            const QString entame = Entame(f.document.Lue().Donnes[1], Nord, fr);
            // The two lines swap the pair numbers in the same contract with opposite results, so
            // the match sheet has both tables of the board.
            TapeLignes(f.feuille,
                { { "1", "2", fr ? "4P" : "4S", "N", "+1", entame },
                    { "2", "1", fr ? "4P" : "4S", "N", "-1", entame } });
            f.feuille.SpeedButton3Click();
            p.enregistre(f.feuille, "_match");
            f.donne.SpeedButton1Click();
        },
    };
}

} // namespace plio::captures
