// Entering a board's hands by dragging and by typing, its dealer and vulnerability, validation.
#include "entry/SaisieDonne.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

board Numerotee()
{
    // A numbered board with dealer, vulnerability and one line, as the drops need a number before
    // any is accepted.
    board donne;
    donne.NumeroEtui = 5;
    donne.Donneur = "W";
    donne.Vulnerabilite = "EW";
    donne.NombreFeuilles = 1;
    donne.Feuilles.resize(2);
    return donne;
}

// Cards 0..51 dealt by drags, 13 to South, West, North in turn; true when a drop completed.
bool DepotsJusquA(SaisieDonne& s, board& donne, int cartes)
{
    bool complete = false;
    // Card c goes to seat c / 13 + 1, so cards 0 to 12 go to seat 1 and card 25 to seat 2.
    for (int c = 0; c < cartes; ++c)
        complete = s.DeposeCarte(donne, c, c / 13 + 1);
    return complete;
}

TEST(SaisieDonne, NoDropIsAcceptedBeforeTheBoardHasANumberNorA14thCard)
{
    SaisieDonne s;
    board donne;
    // A board without a number refuses every place, the pool included.
    for (int place = 1; place <= Tapis; ++place)
        EXPECT_FALSE(s.AccepteDepot(donne, place)) << place;
    donne = Numerotee();
    EXPECT_TRUE(s.AccepteDepot(donne, Sud));
    DepotsJusquA(s, donne, 13);
    // South holds 13 cards, so it refuses a 14th, while the pool and the other hands still accept.
    EXPECT_FALSE(s.AccepteDepot(donne, Sud));
    EXPECT_TRUE(s.AccepteDepot(donne, Tapis));
    EXPECT_TRUE(s.AccepteDepot(donne, Ouest));
}

TEST(SaisieDonne, TheThirdCompleteHandGivesThePoolToTheFourthAndTheDealIsValidated)
{
    SaisieDonne s;
    board donne = Numerotee();
    // A trick count set in advance shows whether a drop clears the analysis.
    donne.Plis[1][1] = 9;
    // 38 cards fill South and West and leave North at 12, so no drop completes a hand yet.
    EXPECT_FALSE(DepotsJusquA(s, donne, 38));
    EXPECT_EQ(donne.Plis[1][1], 0); // any move voids the analysis
    // The 39th card completes the third hand, so the 13 cards left in the pool go to East and the
    // pool is empty.
    EXPECT_TRUE(s.DeposeCarte(donne, 38, Nord));
    EXPECT_EQ(s.Cartes(Est), 13);
    EXPECT_EQ(s.Cartes(Tapis), 0);
    donne.FeuillesValides = true;
    bool aEcrire = false;
    // The first validation reports 69 on the return label and asks for a write; validating again
    // reports the same but sets aEcrire to false.
    EXPECT_EQ(ValideDonne(donne, s, "TPP", aEcrire), (Avis { 69, Canal::EtiquetteRetour }));
    EXPECT_TRUE(aEcrire);
    EXPECT_TRUE(donne.DonneValide);
    EXPECT_FALSE(donne.FeuillesValides); // the sheet follows the deal it was validated with
    // Dealt from West: the line starts with West's hand, in the file's letters.
    EXPECT_EQ(donne.LigneDonne,
        "[Deal \"W:..AKQJT98765432. .AKQJT98765432.. AKQJT98765432... ...AKQJT98765432\"]");
    EXPECT_EQ(ValideDonne(donne, s, "TPP", aEcrire), (Avis { 69, Canal::EtiquetteRetour }));
    EXPECT_FALSE(aEcrire); // already validated
}

TEST(SaisieDonne, ACardPutBackInThePoolNeverCompletesByItselfTheNextChangeDoes)
{
    SaisieDonne s;
    board donne = Numerotee();
    DepotsJusquA(s, donne, 39);
    ASSERT_EQ(s.Cartes(Est), 13);
    // Card 51 went to East with the pool's remainder; putting it back leaves East at 12 and
    // completes nothing.
    EXPECT_FALSE(s.DeposeCarte(donne, 51, Tapis)); // East gives one back, three stay complete
    EXPECT_EQ(s.Cartes(Est), 12);
    // The next change, even a card dropped where it was, completes East again.
    EXPECT_TRUE(s.DeposeCarte(donne, 0, Sud));
    EXPECT_EQ(s.Cartes(Est), 13);
}

TEST(SaisieDonne, ValidationRefusesIncompleteHandsAndBoardsWithoutNumber)
{
    SaisieDonne s;
    board donne = Numerotee();
    bool aEcrire = true;
    // Fresh hands are incomplete, so validation refuses with 10 in a box and clears aEcrire.
    EXPECT_EQ(ValideDonne(donne, s, "TPP", aEcrire), (Avis { 10, Canal::Boite }));
    EXPECT_FALSE(aEcrire);
    donne.NumeroEtui = 0;
    // With number 0 the answer is 70, although the hands are still incomplete.
    EXPECT_EQ(ValideDonne(donne, s, "TPP", aEcrire), (Avis { 70, Canal::Boite }));
}

TEST(SaisieDonne, KeyboardLinesFillTheHandSuitBySuitInEitherLanguage)
{
    // Each language gives four suit lines for North, spades first; French ranks use R, D, V and X,
    // and spaces do not count.
    for (const auto& [langue, lignes] :
        { std::pair { "anglais", std::array { "AKQ", "J T 9", "8765", "432" } },
            std::pair { "french", std::array { "ARD", "V X 9 ", "8765", "432" } } }) {
        SaisieDonne s;
        board donne = Numerotee();
        PositionSaisie p = PremierPas();
        bool completee = false;
        EXPECT_EQ(InviteSaisie(p, langue),
            std::string_view(langue) == "french" ? "Entrez les Piques de Nord"
                                                 : "Enter the Spades of North");
        for (const char* ligne : lignes)
            EXPECT_EQ(s.TapeLigne(donne, p, ligne, langue, completee), std::nullopt) << ligne;
        EXPECT_EQ(s.Cartes(Nord), 13);
        // Index 12 is the ace and index 0 the two: the spade ace from "AKQ", the heart jack from
        // "J T 9" and the club two from "432".
        EXPECT_TRUE(s.mains()[Nord][4][12] && s.mains()[Nord][3][9] && s.mains()[Nord][1][0]);
        // After North's four suits the position moves to East's spades.
        EXPECT_EQ(p, (PositionSaisie { Est, 4 }));
    }
}

TEST(SaisieDonne, KeyboardRefusals)
{
    SaisieDonne s;
    board donne = Numerotee();
    PositionSaisie p = PremierPas();
    bool completee = false;
    // A card that is not a French rank, or an empty line, is refused with 11.
    EXPECT_EQ(s.TapeLigne(donne, p, "T", "french", completee), 11);
    EXPECT_EQ(s.TapeLigne(donne, p, "", "anglais", completee), 11);
    // Thirteen spades fill North in one line, so the position skips North's other suits.
    EXPECT_EQ(s.TapeLigne(donne, p, "AKQJT98765432", "anglais", completee), std::nullopt);
    EXPECT_EQ(p, (PositionSaisie { Est, 4 }));
    p = PremierPas();
    donne.DonneValide = true;
    // North already holds 13 cards, so the ace is refused with 12, the deal is still unvalidated
    // and the position stays.
    EXPECT_EQ(s.TapeLigne(donne, p, "A", "anglais", completee), 12); // a 14th card
    EXPECT_FALSE(donne.DonneValide); // a refused line still unvalidates
    EXPECT_EQ(p, PremierPas());

    // Typing a card another hand holds moves it.
    p = { Sud, 4 };
    EXPECT_EQ(s.TapeLigne(donne, p, "A", "anglais", completee), std::nullopt);
    EXPECT_TRUE(s.mains()[Sud][4][12]);
    EXPECT_FALSE(s.mains()[Nord][4][12]);

    // A missing vulnerability gives 71, and a missing board number gives 70.
    donne.Vulnerabilite.clear();
    EXPECT_EQ(s.TapeLigne(donne, p, "K", "anglais", completee), 71);
    donne.NumeroEtui = 0;
    EXPECT_EQ(s.TapeLigne(donne, p, "K", "anglais", completee), 70);
}

TEST(SaisieDonne, StepButtonsAndInitialise)
{
    // Within a hand the steps go from spades (4) down to clubs (1), and the hands go North, East,
    // South, West; going back from North's spades wraps to West's clubs.
    EXPECT_EQ(PasSuivant({ Nord, 4 }), (PositionSaisie { Nord, 3 }));
    EXPECT_EQ(PasSuivant({ Nord, 1 }), (PositionSaisie { Est, 4 }));
    EXPECT_EQ(PasPrecedent({ Nord, 4 }), (PositionSaisie { Ouest, 1 }));
    EXPECT_EQ(PasPrecedent({ Nord, 2 }), (PositionSaisie { Nord, 3 }));
    EXPECT_EQ(DernierPas(), (PositionSaisie { Ouest, 1 }));
    EXPECT_EQ(SaisieDonne::PositionApres({ Sud, 1 }, IssueTenue::Acceptee),
        (PositionSaisie { Ouest, 4 }));

    SaisieDonne s;
    board donne = Numerotee();
    DepotsJusquA(s, donne, 20);
    // VideTapis returns all 52 cards to the pool, and the next drop rebuilds no hand of the deal
    // before.
    s.VideTapis();
    EXPECT_EQ(s.Cartes(Tapis), 52);
    // Nothing of the previous deal comes back with the next card.
    s.DeposeCarte(donne, 30, Sud);
    EXPECT_EQ(s.Cartes(Sud), 1);
    EXPECT_EQ(s.Cartes(Ouest), 0);
}

TEST(SaisieDonne, DealerVulnerabilityAndTheBoardState)
{
    // One scored line, with deal and sheet both validated, gives state 77.
    board donne = Numerotee();
    ResultsSheet& ligne = donne.Feuilles[1];
    ligne.Contrat = "4S";
    ligne.Declarant = "W";
    ligne.Resultat = "=";
    ligne.ScoreEO = 620;
    ligne.PaireNS = 1;
    ligne.PourcentNS = ligne.PourcentEO = "50,00";
    donne.DonneValide = donne.FeuillesValides = true;
    EXPECT_EQ(MessageEtatDonne(donne), 77);
    // Button 3 is EW, the vulnerability already set, so nothing is rescored or unvalidated.
    EXPECT_TRUE(FixeVulnerabilite(donne, 3, "TPP", "anglais")); // EW again: nothing changes
    EXPECT_EQ(MessageEtatDonne(donne), 77);
    // Button 1 sets "None", rescores 4S= by West from 620 to 420, clears the percentages and
    // unvalidates deal and sheet (state 74); validating the deal alone gives 76.
    EXPECT_TRUE(FixeVulnerabilite(donne, 1, "TPP", "anglais"));
    EXPECT_EQ(donne.Vulnerabilite, "None");
    EXPECT_EQ(donne.Feuilles[1].ScoreEO, 420); // rescored not vulnerable
    EXPECT_EQ(donne.Feuilles[1].PourcentNS, ""); // worked out with the old points
    EXPECT_EQ(MessageEtatDonne(donne), 74);
    donne.DonneValide = true;
    EXPECT_EQ(MessageEtatDonne(donne), 76);
    donne.FeuillesValides = true;
    donne.Donneur.clear();
    // With no dealer, setting the vulnerability returns false.
    EXPECT_FALSE(FixeVulnerabilite(donne, 4, "TPP", "anglais")); // no dealer yet: no focus
    // Button 2 sets dealer W and unvalidates the sheet, but the same dealer again leaves it
    // validated.
    EXPECT_TRUE(FixeDonneur(donne, 2, "TPP"));
    EXPECT_EQ(donne.Donneur, "W");
    EXPECT_FALSE(donne.FeuillesValides);
    donne.FeuillesValides = true;
    FixeDonneur(donne, 2, "TPP"); // the same dealer again changes nothing
    EXPECT_TRUE(donne.FeuillesValides);

    // An empty word maps to no button, and the synonyms map to the same buttons.
    EXPECT_EQ(BoutonVulnerabilite(""), 0);
    for (const auto& [mot, bouton] : { std::pair { "None", 1 }, { "Love", 1 }, { "-", 1 },
             { "NS", 2 }, { "EW", 3 }, { "All", 4 }, { "Al", 4 }, { "Both", 4 } })
        EXPECT_EQ(BoutonVulnerabilite(mot), bouton) << mot;
    EXPECT_TRUE(SiegeVulnerable("EW", Ouest));
    EXPECT_TRUE(SiegeVulnerable("EW", Est));
    EXPECT_FALSE(SiegeVulnerable("EW", Nord));
}

} // namespace
} // namespace plio
