// The judged play: verdicts of a card against the values of its position, the tree of
// positions, the computer's card, taking back; and a whole play judged for `judge`.
#include "dealanalysis/PartieJugee.h"
#include "Fabrique.h"
#include "dealanalysis/JeuJuge.h"
#include "solver/ServicesSolveur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace plio {
namespace {

const char* const DonneHaute
    = "N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 32.5432.5432.432";

// A position whose legal cards have the given values, best first, for the seat `joueur`: the
// cards are the clubs from the ace down, then the diamonds.
TfutursPlis Noeud(int joueur, std::vector<int> valeurs)
{
    TfutursPlis n;
    n.Joueur = joueur;
    n.Nombre = static_cast<int>(valeurs.size());
    for (int i = 1; i <= n.Nombre; ++i) {
        n.Couleur[i] = i <= 13 ? 1 : 2;
        n.Rang[i] = 13 - i;
        n.Score[i] = valeurs[static_cast<std::size_t>(i - 1)];
    }
    return n;
}

TEST(JugeCarte, VerdictTextAndPictureFollowTheTricksLostAndTheChoice)
{
    const struct {
        const char* quoi;
        std::vector<int> valeurs;
        int entree; // the card played
        int perte, ratio;
        const char* image;
        const char* texte;
    } cas[] = {
        { "every legal card correct", { 5, 5, 5 }, 2, 0, 1, "GoodMove.bmp", "Carte correcte" },
        { "two correct of 13", { 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6 }, 2, 0, 6,
            "VeryGoodMove.bmp", "Carte correcte" },
        { "one correct of 5", { 7, 6, 6, 6, 6 }, 1, 0, 5, "GoodMove.bmp", "Carte correcte" },
        { "a card that gives one trick", { 7, 7, 6 }, 3, 1, 1, "BadMove.bmp",
            "Carte incorrecte qui donne une levée" },
        { "a card that gives three tricks", { 7, 5, 4 }, 3, 3, 3, "VeryBadMove.bmp",
            "Carte incorrecte qui donne 3 levées" },
    };
    for (const auto& c : cas) {
        const TfutursPlis n = Noeud(Ouest, c.valeurs);
        const EtatJeu etat = NouveauJeu(*LitMains(DonneHaute), Sud, 0);
        const Verdict v = JugeCarte(n, etat, { Ouest, n.Couleur[c.entree], n.Rang[c.entree] });
        EXPECT_EQ(v.Perte, c.perte) << c.quoi;
        EXPECT_EQ(v.Ratio, c.ratio) << c.quoi;
        EXPECT_EQ(ImageJugement(v), c.image) << c.quoi;
        EXPECT_EQ(TexteJugement(v, "french"), c.texte) << c.quoi;
    }
    Verdict deux;
    deux.Perte = 2;
    EXPECT_EQ(TexteJugement(deux, "anglais"), "Incorrect card which gives 2 tricks");
}

TEST(JugeCarte, TheForecastIsTheDeclaringSidesTricks)
{
    // West (a defender of South) leads a card worth 4 tricks to the defence: 9 for declarer.
    const EtatJeu etat = NouveauJeu(*LitMains(DonneHaute), Sud, 0);
    const TfutursPlis n = Noeud(Ouest, { 4, 3 });
    EXPECT_EQ(JugeCarte(n, etat, { Ouest, 1, 12 }).Prevision, 9);
    EXPECT_EQ(JugeCarte(n, etat, { Ouest, 1, 11 }).Prevision, 10);
    // The same values for North, on the declaring side.
    EXPECT_EQ(JugeCarte(Noeud(Nord, { 4, 3 }), etat, { Nord, 1, 12 }).Prevision, 4);
}

TEST(ChoisitSon, TheSoundFollowsTheVerdict)
{
    const struct {
        int perte, ratio;
        const char* debut; // nullptr: no sound
        int plusGrand; // highest number drawn
    } cas[] = {
        { 0, 1, nullptr, 0 },
        { 0, 3, "Sons/Posit/posit", 8 },
        { 1, 2, "Sons/NegatPlus/negat", 14 },
        { 1, 3, "Sons/Negat/negat", 11 },
        { 4, 3, "Sons/NegatPlusPlus/negat", 4 },
    };
    std::mt19937 g(7);
    for (const auto& c : cas)
        for (int essai = 0; essai < 50; ++essai) {
            const auto son = ChoisitSon(c.perte, c.ratio, g);
            if (!c.debut) {
                EXPECT_FALSE(son);
                continue;
            }
            ASSERT_TRUE(son);
            ASSERT_TRUE(son->starts_with(c.debut)) << *son;
            ASSERT_TRUE(son->ends_with(".wav")) << *son;
            const int n = std::stoi(son->substr(std::string(c.debut).size()));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, c.plusGrand);
        }
    for (int essai = 0; essai < 50; ++essai) {
        const std::string son = *ChoisitSon(0, 6, g);
        EXPECT_TRUE(son == "Sons/PositPlus/posit1.mp3"
            || (son.starts_with("Sons/PositPlus/posit") && son.ends_with(".wav")
                && son != "Sons/PositPlus/posit1.wav"))
            << son;
    }
}

TEST(ChoisitSon, AMissingFileFallsBackToAifThenIsReported)
{
    const test::DossierTemporaire installation;
    const std::filesystem::path& dossier = installation.chemin();
    std::filesystem::create_directories(dossier / "Sons/Posit");
    std::ofstream(dossier / "Sons/Posit/posit1.wav") << "x";
    std::ofstream(dossier / "Sons/Posit/posit2.aif") << "x";
    EXPECT_EQ(TrouveFichierSon(dossier, "Sons/Posit/posit1.wav", "french").Chemin,
        dossier / "Sons/Posit/posit1.wav");
    EXPECT_EQ(TrouveFichierSon(dossier, "Sons/Posit/posit2.wav", "french").Chemin,
        dossier / "Sons/Posit/posit2.aif");
    const FichierSon absent = TrouveFichierSon(dossier, "Sons/Posit/posit3.wav", "french");
    EXPECT_TRUE(absent.Chemin.empty());
    EXPECT_EQ(absent.Message, (dossier / "Sons/Posit/posit3.wav").string() + " n'existe pas");
}

class PartieFixture : public ::testing::Test {
protected:
    SolveurDoubleMort solveur;
    // Six no trump by South: West leads, North holds every top card.
    PartieJugee partie { *LitMains(DonneHaute), Sud, 0 };

    void SetUp() override { partie.EvaluePosition(solveur); }
};

TEST_F(PartieFixture, ValidationSolvesTheOpeningLead)
{
    EXPECT_EQ(partie.NombreResolutions(), 1);
    EXPECT_EQ(partie.Prevision(0), 13);
    ASSERT_NE(partie.NoeudCourant(), nullptr);
    EXPECT_EQ(partie.NoeudCourant()->Joueur, Ouest);
    EXPECT_EQ(partie.NoeudCourant()->Nombre, 13) << "every card of West may be led";
}

TEST_F(PartieFixture, ReplayingATakenBackCardMakesNoNewSolve)
{
    ASSERT_TRUE(partie.JoueCarte(Ouest, 1, 0));
    EXPECT_TRUE(partie.AttendUneResolution());
    EXPECT_EQ(partie.Refus(Nord, 1, 12), RefusCarte::PasSonTour) << "play waits for the solve";
    partie.EvaluePosition(solveur);
    ASSERT_TRUE(partie.JoueCarte(Nord, 1, 12));
    partie.EvaluePosition(solveur);
    EXPECT_EQ(partie.NombreResolutions(), 3);

    ASSERT_TRUE(partie.AnnuleCarte());
    ASSERT_TRUE(partie.AnnuleCarte());
    EXPECT_EQ(partie.NbCartesJouees(), 0);
    EXPECT_EQ(partie.NoeudCourant()->Joueur, Ouest);
    ASSERT_TRUE(partie.JoueCarte(Ouest, 1, 0));
    EXPECT_FALSE(partie.AttendUneResolution()) << "the position is in the tree";
    ASSERT_TRUE(partie.JoueCarte(Nord, 1, 12));
    EXPECT_FALSE(partie.AttendUneResolution());
    EXPECT_EQ(partie.NombreResolutions(), 3);

    partie.RetourEntame();
    ASSERT_TRUE(partie.JoueCarte(Ouest, 2, 0)); // another lead: a new position
    EXPECT_TRUE(partie.AttendUneResolution());
    partie.EvaluePosition(solveur);
    EXPECT_EQ(partie.NombreResolutions(), 4);
}

TEST_F(PartieFixture, TheComputerPlaysTheDealToTheEndWithCorrectCards)
{
    while (!partie.Terminee()) {
        partie.EvaluePosition(solveur);
        const auto correctes = partie.CartesCorrectes();
        const auto carte = partie.CarteCorrecte();
        ASSERT_TRUE(carte);
        EXPECT_EQ(correctes.front(), std::make_pair(carte->Couleur, carte->Rang));
        const auto verdict = partie.JoueCarteCorrecte();
        ASSERT_TRUE(verdict);
        EXPECT_TRUE(verdict->ParOrdinateur);
        EXPECT_EQ(verdict->Perte, 0);
        EXPECT_EQ(partie.Prevision(), 13);
    }
    EXPECT_EQ(PlisGagnes(partie.Etat(), Sud), 13);
    EXPECT_EQ(partie.NoeudCourant(), nullptr);
    EXPECT_FALSE(partie.JoueCarteCorrecte());
    // The last card taken back is played again from the position kept.
    const int resolutions = partie.NombreResolutions();
    ASSERT_TRUE(partie.AnnuleCarte());
    EXPECT_FALSE(partie.AttendUneResolution());
    ASSERT_TRUE(partie.JoueCarteCorrecte());
    EXPECT_EQ(partie.NombreResolutions(), resolutions);
}

TEST(JugeJeu, ACardsCostMovesTheForecastAgainstItsOwnSide)
{
    // Random legal cards on a random deal: the declaring side loses what its cards cost and
    // gains what the defenders' cards cost.
    std::mt19937 g(11);
    SolveurDoubleMort solveur;
    const MainsDonne mains = DistribueAuHasard(g);
    PartieJugee partie(mains, Est, 3);
    std::vector<std::pair<int, int>> cartes;
    while (!partie.Terminee()) {
        partie.EvaluePosition(solveur);
        const TfutursPlis& n = *partie.NoeudCourant();
        const int i = 1 + static_cast<int>(g() % static_cast<unsigned>(n.Nombre));
        cartes.emplace_back(n.Couleur[i], n.Rang[i]);
        partie.JoueCarte(n.Joueur, n.Couleur[i], n.Rang[i]);
    }
    const JeuJuge jeu = JugeJeu(mains, Est, 3, cartes, solveur);
    ASSERT_EQ(jeu.Cartes.size(), 52u);
    int avant = jeu.Depart;
    int couteuses = 0;
    for (const CarteJugee& c : jeu.Cartes) {
        const int sens = MemeCamp(c.Carte.Siege, Est) ? -1 : 1;
        EXPECT_EQ(c.Total, avant + sens * c.Cout);
        couteuses += c.Cout > 0;
        avant = c.Total;
    }
    EXPECT_GT(couteuses, 0) << "random cards cost tricks";
    EXPECT_EQ(jeu.Cartes.back().Total, PlisGagnes(partie.Etat(), Est));
}

TEST(JugeJeu, ARevokeAndACardNotHeldAreNamedByTheirPosition)
{
    SolveurDoubleMort solveur;
    const MainsDonne mains = *LitMains(DonneHaute);
    // North declares in spades, East leads: 8S 4S 2S AS, then North leads.
    const std::vector<std::pair<int, int>> bon { { 4, 6 }, { 4, 2 }, { 4, 0 }, { 4, 12 } };
    JeuJuge jeu = JugeJeu(mains, Nord, 4, bon, solveur);
    EXPECT_EQ(jeu.CarteRefusee, 0);
    EXPECT_EQ(jeu.Depart, 13);
    ASSERT_EQ(jeu.Cartes.size(), 4u);
    EXPECT_EQ(jeu.Cartes[0].Carte.Siege, Est);
    EXPECT_EQ(jeu.Cartes[3].Carte.Siege, Nord);
    EXPECT_EQ(jeu.Cartes[3].Total, 13);

    auto revoke = bon;
    revoke[2] = { 3, 0 }; // West holds spades
    jeu = JugeJeu(mains, Nord, 4, revoke, solveur);
    EXPECT_EQ(jeu.CarteRefusee, 3);
    EXPECT_EQ(jeu.Refus, RefusCarte::Renonce);
    EXPECT_EQ(jeu.Cartes.size(), 2u);

    auto absente = bon;
    absente[1] = { 4, 12 }; // South does not hold the ace
    jeu = JugeJeu(mains, Nord, 4, absente, solveur);
    EXPECT_EQ(jeu.CarteRefusee, 2);
    EXPECT_EQ(jeu.Refus, RefusCarte::PasEnMain);

    // A lead the leader does not hold: the opening position is still judged.
    jeu = JugeJeu(mains, Nord, 4, { { 4, 12 } }, solveur);
    EXPECT_EQ(jeu.CarteRefusee, 1);
    EXPECT_EQ(jeu.Depart, 13);
    EXPECT_TRUE(jeu.Cartes.empty());
}

TEST(JugeJeu, TheStartDoesNotDependOnTheCardsPlayed)
{
    // The opening position is judged from the position after the lead when there is one: the
    // same total as with no card at all, whatever the lead cost.
    std::mt19937 g(5);
    SolveurDoubleMort solveur;
    int entamesCouteuses = 0;
    for (int k = 0; k < 3; ++k) {
        const MainsDonne mains = DistribueAuHasard(g);
        const int declarant = 1 + k % 4;
        const int atout = k % 5;
        const int depart = JugeJeu(mains, declarant, atout, {}, solveur).Depart;
        PartieJugee partie(mains, declarant, atout);
        partie.EvaluePosition(solveur);
        const TfutursPlis& n = *partie.NoeudCourant();
        for (const int i : { 1, n.Nombre }) { // the best lead, then the worst
            const JeuJuge jeu
                = JugeJeu(mains, declarant, atout, { { n.Couleur[i], n.Rang[i] } }, solveur);
            EXPECT_EQ(jeu.Depart, depart) << "deal " << k << ", lead " << i;
            ASSERT_EQ(jeu.Cartes.size(), 1u);
            EXPECT_EQ(jeu.Cartes[0].Cout, n.Score[1] - n.Score[i]) << "deal " << k;
            entamesCouteuses += jeu.Cartes[0].Cout > 0;
        }
    }
    EXPECT_GT(entamesCouteuses, 0) << "some worst leads cost a trick";
}

} // namespace
} // namespace plio
