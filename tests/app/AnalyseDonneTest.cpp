// The deal analysis window played as a user would: contract and declarer chosen with the
// buttons, cards clicked with the mouse, judgements, taking back, automatic play, results, and
// the estimation on random deals.
#include "FenetresFixture.h"

#include "app/ui/dealanalysis/AfficheMainsAlea.h"
#include "app/ui/dealanalysis/AnalyseDonne.h"
#include "app/ui/dealanalysis/Cartes.h"
#include "app/ui/dealanalysis/ZoneHistogramme.h"
#include "dealanalysis/ResultatJeu.h"
#include "solver/ServicesSolveur.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <chrono>
#include <thread>

namespace plio::test {
namespace {

// South plays in no trump; the spade finesse, the hearts and the clubs give choices to make.
const char* const Jeu = "N:AQ2.AK3.A876.K54 KJ3.Q876.K32.Q32 T98.J92.QJ4.AJ76 7654.T54.T95.T98";

// Drives the deal analysis window (TForm11) through its buttons and mouse events. OuvreLaDonne
// must run first; Attend is needed after each step that starts a solve, because solving runs while
// the event loop turns.
class AnalyseDonneTest : public FenetresFixture {
protected:
    // Replaces the competition with one board numbered 1, fixes the seed so random deals repeat
    // from run to run, and swaps the sound player for one that records each path and reports
    // success.
    void OuvreLaDonne(const char* texte = Jeu, const char* vulnerabilite = "None")
    {
        Demarre();
        Document().Modifie([&](Competition& c) {
            board b;
            b.NumeroEtui = 1;
            b.Vulnerabilite = vulnerabilite;
            b.Couleurs = *LitMains(texte);
            b.DonneValide = true;
            // Slot 0 is an empty board so that board 1 sits at index 1, as the window's deal
            // number expects.
            c.Donnes = { board {}, b };
            c.Tournoi.NombreDonnes = 1;
        });
        Fenetre().AnalyseLaDonne(1);
        Fenetre().FixeGraine(3);
        Fenetre().joueSon = [this](const std::string& chemin) {
            sons.push_back(chemin);
            return true;
        };
    }

    TForm11& Fenetre() const { return static_cast<TForm11&>(Obtient(Forme::TForm11)); }

    // Polls every 2 ms while pumping events, so posted results reach the window; the last
    // processEvents delivers what the finished computation queued. This waits forever if
    // CalculEnCours never turns false.
    void Attend() const
    {
        while (Fenetre().CalculEnCours()) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        QApplication::processEvents();
    }

    // Contract button, declarer button, then SpeedButton40, which validates the pair (its caption
    // becomes "Contrat validé : …").
    void Valide(int code, int declarant)
    {
        Fenetre().BoutonsContrat[code]->click();
        Fenetre().BoutonsDeclarant[declarant]->click();
        Fenetre().SpeedButton40->click();
    }

    // Only a press is sent at the widget's centre; the card pictures act on the press, with no
    // release needed.
    static void Clique(QWidget* controle)
    {
        const QPointF centre(controle->width() / 2.0, controle->height() / 2.0);
        QMouseEvent appui(QEvent::MouseButtonPress, centre, controle->mapToGlobal(centre),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(controle, &appui);
    }

    // The card picture of a hand, highlighted or not.
    ImageCarte* CarteEnMain(int siege, int couleur, int rang) const
    {
        // A card's Tag is suit * 100 + rank, so suit 3 rank 10 has tag 310.
        for (ImageCarte* carte : Fenetre().Panneaux[siege]->Cartes())
            if (carte->Tag() == couleur * 100 + rang) return carte;
        return nullptr;
    }

    // Plays with the mouse the entry i of the position's list: the verdict must be the one the
    // solver's values give, shown before any other card can be played.
    void JoueEntree(int i)
    {
        // Copied before the click, because playing moves the current node on.
        const TfutursPlis noeud = *Fenetre().Partie()->NoeudCourant();
        ImageCarte* carte = CarteEnMain(noeud.Joueur, noeud.Couleur[i], noeud.Rang[i]);
        ASSERT_NE(carte, nullptr);
        const int avant = Fenetre().Partie()->NbCartesJouees();
        Clique(carte);
        ASSERT_EQ(Fenetre().Partie()->NbCartesJouees(), avant + 1);
        // Score is 1-based and entry 1 holds the best value. correctes counts the entries tied
        // with it from the top and is at least 1 whenever Nombre is at least 1, so the division
        // cannot be by zero.
        const int perte = noeud.Score[1] - noeud.Score[i];
        int correctes = 0;
        while (correctes < noeud.Nombre && noeud.Score[correctes + 1] == noeud.Score[1])
            ++correctes;
        // Integer division: 13 cards with 2 correct give 6, a very good move; with 3 correct they
        // give 4, just a good move.
        const int ratio = noeud.Nombre / correctes;
        const char* image = perte == 0 ? (ratio >= 6 ? "VeryGoodMove.bmp" : "GoodMove.bmp")
            : perte == 1               ? "BadMove.bmp"
                                       : "VeryBadMove.bmp";
        EXPECT_EQ(Fenetre().SignalTapis, image) << "card " << avant + 1;
        EXPECT_FALSE(Fenetre().Label35->isHidden());
        EXPECT_EQ(Fenetre().Label35->text().toStdString(),
            perte == 0       ? "Carte correcte"
                : perte == 1 ? "Carte incorrecte qui donne une levée"
                             : "Carte incorrecte qui donne " + std::to_string(perte) + " levées");
        // While the next position is solved, no card can be played.
        if (Fenetre().CalculEnCours() && !Fenetre().Partie()->Terminee()) {
            const int suivant = MainAJouer(Fenetre().Partie()->Etat());
            ImageCarte* autre = Fenetre().Panneaux[suivant]->Cartes().front();
            Clique(autre);
            EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), avant + 1);
        }
        Attend();
    }

    std::vector<std::string> Lignes(const QPlainTextEdit* memo) const
    {
        std::vector<std::string> lignes;
        for (const QString& l : memo->toPlainText().split(QLatin1Char('\n')))
            lignes.push_back(l.toStdString());
        return lignes;
    }

    // A caption as read, whatever line it was cut into to fit its button.
    static std::string SurUneLigne(const QToolButton* bouton)
    {
        return bouton->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    }

    std::vector<std::string> sons;
};

TEST_F(AnalyseDonneTest, ValidationShowsTheContractAndTheForecast)
{
    OuvreLaDonne(Jeu, "All");
    for (int siege = 1; siege <= 4; ++siege)
        EXPECT_EQ(Fenetre().Panneaux[siege]->palette().color(QPalette::Window), QColor(0xBB, 0, 0));
    Fenetre().SpeedButton40->click();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0],
        "Vous devez d'abord choisir un contrat et un déclarant dans le cadre jaune");

    Valide(19, Sud);
    EXPECT_EQ(SurUneLigne(Fenetre().SpeedButton40), "Contrat validé : 4P par Sud");
    Attend();
    EXPECT_TRUE(Fenetre().Label4->text().startsWith(QStringLiteral("Nord-Sud feront ")));
    EXPECT_EQ(Fenetre().Partie()->NombreResolutions(), 1);

    // The contract cannot change during play.
    Fenetre().BoutonsContrat[15]->click();
    EXPECT_EQ(
        dialogues.messages.back(), "Vous devez d'abord initialiser avant de modifier le contrat");
    EXPECT_TRUE(Fenetre().BoutonsContrat[19]->isChecked());
    EXPECT_FALSE(Fenetre().BoutonsContrat[15]->isChecked());
}

TEST_F(AnalyseDonneTest, AWholeDealIsPlayedWithTheMouseEveryCardJudged)
{
    OuvreLaDonne();
    Valide(15, Sud); // 3NT
    Attend();
    // Best cards and the worst ones in turn, so that every kind of verdict is met.
    for (int k = 0; k < 52; ++k) {
        const TfutursPlis& noeud = *Fenetre().Partie()->NoeudCourant();
        // Every third card is the last entry, the worst one; the others are entry 1, the best.
        JoueEntree(k % 3 == 2 ? noeud.Nombre : 1);
        // An ASSERT inside JoueEntree only leaves that helper, so the loop has to stop here
        // itself.
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(Fenetre().Partie()->Terminee());
    const int plis = PlisGagnes(Fenetre().Partie()->Etat(), Sud);
    // The result text must equal what AfficheResultat builds for the tricks South actually won.
    EXPECT_EQ(Lignes(Fenetre().Memo11), AfficheResultat(plis, 15, Sud, "Personne", "french"));
    EXPECT_FALSE(Fenetre().Memo11->isHidden());
    ASSERT_FALSE(sons.empty()) << "judgements have sounds";
    // Every sound played for a judgement comes from one of the two judgement sound folders.
    for (const std::string& son : sons)
        EXPECT_TRUE(son.find("/Sons/Posit") != std::string::npos
            || son.find("/Sons/Negat") != std::string::npos)
            << son;
}

// Two diamonds by South: of West's 13 opening leads only the two small clubs keep the defence's
// best result.
const char* const EntameDifficile
    = "N:7.AJ65.Q43.AJT32 Q42.3.KJ82.KQ985 AJ63.KT74.A976.4 KT985.Q982.T5.76";

TEST_F(AnalyseDonneTest, ACardThatGivesOneTrickShowsBadMoveAndAHardCorrectCardVeryGoodMove)
{
    OuvreLaDonne(EntameDifficile);
    Valide(7, Sud);
    Attend();
    bool mauvaise = false;
    bool tresBonne = false;
    // The computer plays on until a position offers each kind of card.
    while (!Fenetre().Partie()->Terminee() && !(mauvaise && tresBonne)) {
        const TfutursPlis noeud = *Fenetre().Partie()->NoeudCourant();
        int correctes = 0;
        while (correctes < noeud.Nombre && noeud.Score[correctes + 1] == noeud.Score[1])
            ++correctes;
        int uneLevee = 0;
        // uneLevee keeps the last entry that costs exactly one trick; 0 means the position has
        // none.
        for (int i = 1; i <= noeud.Nombre; ++i)
            if (noeud.Score[i] == noeud.Score[1] - 1) uneLevee = i;
        if (!mauvaise && uneLevee) {
            JoueEntree(uneLevee);
            EXPECT_EQ(Fenetre().SignalTapis, "BadMove.bmp");
            mauvaise = true;
            // Taking back the bad card leaves the play as it was before it, so the search goes on
            // from the same position.
            Fenetre().SpeedButton108->click(); // taken back: the play goes on as it was
        } else if (!tresBonne && noeud.Nombre / correctes >= 6) {
            JoueEntree(1);
            EXPECT_EQ(Fenetre().SignalTapis, "VeryGoodMove.bmp");
            tresBonne = true;
        } else {
            Fenetre().SpeedButton41->click();
            Attend();
        }
    }
    EXPECT_TRUE(mauvaise);
    EXPECT_TRUE(tresBonne);
}

TEST_F(AnalyseDonneTest, ReplayingATakenBackCardMakesNoNewSolve)
{
    OuvreLaDonne();
    Valide(15, Sud);
    Attend();
    JoueEntree(1);
    JoueEntree(1);
    const int resolutions = Fenetre().Partie()->NombreResolutions();
    const CarteJouee derniere = Fenetre().Partie()->Etat().CartesJouees[2];
    // A click on the card on the table puts it back in its hand.
    Clique(Fenetre().Panel5->Carte(derniere.Siege));
    EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), 1);
    EXPECT_EQ(Fenetre().SignalTapis, "sensTapis.bmp");
    Clique(CarteEnMain(derniere.Siege, derniere.Couleur, derniere.Rang));
    // Replaying the same card finds its position already solved, so no solve starts and the solve
    // count stays the same.
    EXPECT_FALSE(Fenetre().CalculEnCours()) << "the position is in the tree";
    EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), 2);
    EXPECT_EQ(Fenetre().Partie()->NombreResolutions(), resolutions);

    // Back to the opening lead: the first card's position is kept too.
    Fenetre().SpeedButton112->click();
    EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), 0);
    EXPECT_TRUE(Fenetre().Label35->isHidden());
    Fenetre().SpeedButton41->click();
    EXPECT_FALSE(Fenetre().CalculEnCours());
    EXPECT_EQ(Fenetre().Partie()->NombreResolutions(), resolutions);
}

TEST_F(AnalyseDonneTest, TheFifthCardTakenBackShowsTheFirstTrickAgain)
{
    OuvreLaDonne();
    Valide(15, Sud);
    Attend();
    for (int k = 0; k < 5; ++k)
        JoueEntree(1);
    // After five cards the first trick is gathered, so only the fifth card lies on the table.
    EXPECT_EQ(Fenetre().Panel5->findChildren<ImageCarte*>().size(), 1);
    // Taking back that card puts the four cards of the completed first trick back on the table.
    Fenetre().SpeedButton108->click();
    QApplication::processEvents();
    int surLeTapis = 0;
    for (int siege = 1; siege <= 4; ++siege)
        surLeTapis += Fenetre().Panel5->Carte(siege) != nullptr;
    EXPECT_EQ(surLeTapis, 4);
}

TEST_F(AnalyseDonneTest, ResultLinesOfAMadeAndOfADefeatedContract)
{
    OuvreLaDonne();
    const struct {
        int code;
        const char* issue;
    } cas[] = { { 6, " de mieux" }, { 35, " de chute" } }; // 2C made with overtricks, 7NT down
    for (const auto& c : cas) {
        // Reset before each case so that a new contract can be validated.
        Fenetre().SpeedButton42->click(); // "INITIALISER"
        Valide(c.code, Sud);
        Attend();
        // With the answer 52 to the prompt SpeedButton98 raises, the computer plays out the deal,
        // which the next assertion checks.
        dialogues.saisies = { "52" };
        Fenetre().SpeedButton98->click();
        Attend();
        ASSERT_TRUE(Fenetre().Partie()->Terminee());
        const int plis = PlisGagnes(Fenetre().Partie()->Etat(), Sud);
        // Playing best cards throughout, the computer reaches exactly the first forecast.
        EXPECT_EQ(plis, Fenetre().Partie()->Prevision(0)) << "the computer plays best cards";
        const auto lignes = Lignes(Fenetre().Memo11);
        EXPECT_EQ(lignes, AfficheResultat(plis, c.code, Sud, "Personne", "french"));
        ASSERT_EQ(lignes.size(), 3u);
        EXPECT_NE(lignes[0].find(c.issue), std::string::npos) << lignes[0];
        EXPECT_TRUE(lignes[0].starts_with(std::to_string(plis) + " Levées réalisées "));
    }
}

TEST_F(AnalyseDonneTest, CorrectCardsAreShownOnDemand)
{
    OuvreLaDonne();
    Valide(15, Sud);
    Attend();
    Fenetre().SpeedButton109->click();
    const auto correctes = Fenetre().Partie()->CartesCorrectes();
    int surlignees = 0;
    // West is on lead against South's 3NT, so West's highlighted cards must number as many as the
    // correct cards.
    for (ImageCarte* carte : Fenetre().Panneaux[Ouest]->Cartes())
        surlignees += carte->Surlignee();
    EXPECT_EQ(surlignees, static_cast<int>(correctes.size()));
    EXPECT_TRUE(Fenetre().SpeedButton109->isHidden());
    // SpeedButton113 takes the highlighting off every card again.
    Fenetre().SpeedButton113->click();
    for (ImageCarte* carte : Fenetre().Panneaux[Ouest]->Cartes())
        EXPECT_FALSE(carte->Surlignee());
}

TEST_F(AnalyseDonneTest, EstimationOnRandomDealsDrawsItsHistogramAndListsTheDeals)
{
    OuvreLaDonne();
    // The first answer, 0, is refused with one message and the size is asked again; 20 is taken.
    dialogues.saisies = { "0", "20" };
    Fenetre().SpeedButton44->click();
    EXPECT_EQ(Fenetre().TailleEchantillon, 20) << "a size below 1 is refused";
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // Estimating needs a contract and a declarer as well.
    Fenetre().SpeedButton45->click();
    EXPECT_EQ(dialogues.messages.back(),
        "Vous devez d'abord choisir un contrat et un déclarant dans le cadre jaune");
    // The two buttons are enough to estimate; the contract is not validated.
    Fenetre().BoutonsContrat[15]->click();
    Fenetre().BoutonsDeclarant[Sud]->click();
    Fenetre().SpeedButton45->click();
    EXPECT_TRUE(Fenetre().ModeEchantillon);
    EXPECT_FALSE(Fenetre().SpeedButton40->isEnabled()) << "nothing changes the contract meanwhile";
    Attend();
    ASSERT_TRUE(Fenetre().EchantillonPret);
    EXPECT_TRUE(Fenetre().SpeedButton40->isEnabled());
    const auto& e = Fenetre().Echantillon().Echantillon;
    // 21 entries: slot 0 is unused and the other 20 are the random deals.
    ASSERT_EQ(e.size(), 21u);
    int reussies = 0;
    for (std::size_t i = 1; i < e.size(); ++i)
        reussies += e[i].Plis >= 9;
    EXPECT_EQ(Fenetre().Label1->text().toStdString(),
        " Le contrat est atteint dans " + std::to_string(reussies * 5) + "% des donnes");
    EXPECT_FALSE(Fenetre().PaintBox1->isHidden());
    // The defenders' hands are the deal's again, not the last random deal solved.
    for (const int siege : { Ouest, Est }) {
        int cartes = 0;
        for (const ImageCarte* carte : Fenetre().Panneaux[siege]->Cartes())
            cartes += (Fenetre().DonneEnCours().Couleurs[siege][carte->Tag() / 100]
                          & MasqueRang[static_cast<std::size_t>(carte->Tag() % 100)])
                != 0;
        EXPECT_EQ(cartes, 13) << siege;
    }

    // The deal list window must show one line per random deal; its Button2 closes it.
    pendantModale = [this](Forme forme) {
        if (forme != Forme::TForm12) return;
        auto& liste = static_cast<TForm12&>(Obtient(Forme::TForm12));
        EXPECT_EQ(liste.Memo1->blockCount(), 20);
        liste.Button2->click();
    };
    Fenetre().SpeedButton106->click();
    EXPECT_EQ(modales, std::vector<Forme> { Forme::TForm12 });

    // Card play is refused until the contract is validated again.
    Clique(Fenetre().Panneaux[Ouest]->Cartes().front());
    // With the contract not validated again, no play exists and the click plays nothing.
    EXPECT_EQ(Fenetre().Partie(), nullptr);
}

TEST_F(AnalyseDonneTest, AnEstimationCanBeStopped)
{
    OuvreLaDonne();
    // A sample of 100000 deals keeps the estimation running long enough to be stopped.
    dialogues.saisies = { "100000" };
    Fenetre().SpeedButton44->click();
    Valide(15, Sud);
    Attend();
    Fenetre().SpeedButton45->click();
    EXPECT_TRUE(Fenetre().CalculEnCours());
    Fenetre().BoutonArret->click();
    Attend();
    // Stopping leaves no finished sample and ends estimation mode, and the contract can be changed
    // again.
    EXPECT_FALSE(Fenetre().EchantillonPret);
    EXPECT_FALSE(Fenetre().ModeEchantillon);
    EXPECT_TRUE(Fenetre().SpeedButton40->isEnabled());
}

TEST_F(AnalyseDonneTest, SoundCanBeSwitchedOffAndTheComputersCardHasItsOwn)
{
    OuvreLaDonne();
    Valide(15, Sud);
    Attend();
    // SpeedButton43 turns sound off: a judged card then plays nothing.
    Fenetre().SpeedButton43->click();
    EXPECT_FALSE(Fenetre().SonActif);
    JoueEntree(Fenetre().Partie()->NoeudCourant()->Nombre);
    EXPECT_TRUE(sons.empty());
    Fenetre().SpeedButton43->click();
    EXPECT_TRUE(Fenetre().SonActif);
    Fenetre().SpeedButton41->click();
    ASSERT_EQ(sons.size(), 1u);
    // Once sound is back on, the computer's card plays its own card sound, not a judgement sound.
    EXPECT_NE(sons[0].find("Sons/Jeu/carte"), std::string::npos) << sons[0];
}

// A machine that cannot play a sound: the card is judged all the same, the sound is skipped and
// the switch shows that there is none.
TEST_F(AnalyseDonneTest, ASoundThatCannotPlayTurnsTheSwitchOff)
{
    OuvreLaDonne();
    // A player that always fails, to check that failures turn the sound switch off.
    Fenetre().joueSon = [this](const std::string& chemin) {
        sons.push_back(chemin);
        return false;
    };
    Valide(15, Sud);
    Attend();
    ASSERT_TRUE(Fenetre().SonActif);
    Fenetre().SpeedButton41->click(); // the computer's card always has its sound
    Attend();
    EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), 1);
    EXPECT_EQ(sons.size(), 1u);
    EXPECT_FALSE(Fenetre().SonActif);
    Fenetre().SpeedButton41->click();
    Attend();
    EXPECT_EQ(Fenetre().Partie()->NbCartesJouees(), 2);
    // Once the switch is off, the computer's next card tries no sound.
    EXPECT_EQ(sons.size(), 1u); // nothing more is tried
}

TEST_F(AnalyseDonneTest, EveryTextFollowsTheLanguage)
{
    OuvreLaDonne();
    Valide(15, Ouest);
    Attend();
    Langue = "anglais";
    // FaitLangue retranslates the open windows, including a caption already showing the validated
    // contract.
    Navigation().FaitLangue();
    EXPECT_EQ(SurUneLigne(Fenetre().SpeedButton40), "Contract validated : 3NT by West");
    EXPECT_TRUE(Fenetre().Label4->text().startsWith(QStringLiteral("East-West will make ")));
    EXPECT_EQ(SurUneLigne(Fenetre().SpeedButton45), "Assess the contract with unknown defence");
    EXPECT_EQ(Fenetre().BoutonsDeclarant[Ouest]->text().toStdString(), "W");
    EXPECT_EQ(Fenetre().BoutonsContrat[15]->text().toStdString(), "3NT");
}

} // namespace
} // namespace plio::test
