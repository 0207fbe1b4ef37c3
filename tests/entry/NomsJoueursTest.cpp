// The names window's grid: numbers, repeats, woman's and man's columns, safe names.
#include "entry/NomsJoueurs.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

Ttournoi TroisTables()
{
    Ttournoi t;
    t.NombreTables = 3;
    DimensionnePaires(t, 3);
    return t;
}

TEST(NomsJoueurs, ARepeatedNumberIsSaidWhenLeftAndStopsValidation)
{
    Ttournoi t = TroisTables();
    GrilleNoms g;
    g.Initialise(t);
    ASSERT_EQ(g.Lignes(), 6);
    g(1, 0) = "5";
    EXPECT_TRUE(g.QuitteCellule(t, { 1, 0 }, "french").messages.empty());
    g(3, 0) = "5";
    EXPECT_EQ(g.QuitteCellule(t, { 3, 0 }, "french").messages,
        std::vector<std::string> { "Numéro répété : 5 rang : 1" });
    const ReactionNoms r = g.Valide(t, "french");
    EXPECT_EQ(r.messages, std::vector<std::string> { "Numéro répété : 1" });
    EXPECT_FALSE(r.ferme);
    // Rows still at 0 never repeat; any distinct numbers 1..999 do.
    g(3, 0) = "999";
    g.QuitteCellule(t, { 3, 0 }, "french");
    EXPECT_TRUE(g.Valide(t, "french").ferme);
    g(2, 0) = "1000";
    EXPECT_EQ(g.QuitteCellule(t, { 2, 0 }, "anglais").messages,
        std::vector<std::string> { "Typographical error" });
    EXPECT_EQ(g(2, 0), "");
}

// The cell still being typed counts at validation, and an emptied cell is empty once stored.
TEST(NomsJoueurs, ValidationStoresTheGridFirstAndEmptiedCellsEmptyTheirField)
{
    Ttournoi t = TroisTables();
    GrilleNoms g;
    g.Initialise(t);
    g(1, 0) = "5";
    g.QuitteCellule(t, { 1, 0 }, "french");
    g(2, 0) = "5"; // typed, never left
    const ReactionNoms r = g.Valide(t, "french");
    EXPECT_EQ(r.messages, std::vector<std::string> { "Numéro répété : 1" });
    EXPECT_FALSE(r.ferme);

    g(2, 0) = "6";
    g(2, 2) = "Martin";
    g.QuitteCellule(t, { 2, 2 }, "french");
    ASSERT_TRUE(g.Valide(t, "french").ferme);
    ASSERT_EQ(t.Paires[2].Joueur1, "H$Martin");
    for (const int colonne : { 0, 2 }) {
        g(2, colonne).clear();
        g.QuitteCellule(t, { 2, colonne }, "french");
    }
    EXPECT_EQ(t.Paires[2].Numero, 0);
    EXPECT_EQ(t.Paires[2].Joueur1, "");
    // A name moved to the other column of its player stays the player's name.
    g(3, 2) = "Durand";
    g.QuitteCellule(t, { 3, 2 }, "french");
    g(3, 2).clear();
    g(3, 1) = "Durand";
    g.QuitteCellule(t, { 3, 1 }, "french");
    g.QuitteCellule(t, { 3, 2 }, "french");
    EXPECT_EQ(t.Paires[3].Joueur1, "F$Durand");
}

TEST(NomsJoueurs, NamesTakeTheirColumnsPrefixAndOnlyOneColumnPerPlayer)
{
    Ttournoi t = TroisTables();
    GrilleNoms g;
    g.Initialise(t);
    g(1, 1) = "DUPONT";
    g.QuitteCellule(t, { 1, 1 }, "french");
    EXPECT_EQ(t.Paires[1].Joueur1, "F$DUPONT");
    g(1, 2) = "MARTIN";
    const ReactionNoms r = g.QuitteCellule(t, { 1, 2 }, "french");
    EXPECT_EQ(r.messages, std::vector<std::string> { "Erreur de saisie" });
    EXPECT_EQ(r.curseur, (Cellule { 1, 2 }));
    EXPECT_EQ(g(1, 2), "");
    g(1, 4) = "H$DURAND";
    g.QuitteCellule(t, { 1, 4 }, "french");
    EXPECT_EQ(t.Paires[1].Joueur2, "H$DURAND");

    GrilleNoms encore;
    t.Paires[2].Joueur1 = "SANS PREFIXE";
    encore.Remplit(t);
    EXPECT_EQ(encore(1, 1), "DUPONT"); // shown again in the woman's column
    EXPECT_EQ(encore(1, 4), "DURAND");
    EXPECT_EQ(encore(2, 2), "SANS PREFIXE"); // kept whole
}

TEST(NomsJoueurs, NoNameCanShiftTheLinesOfTheFile)
{
    EXPECT_EQ(NomSur("A\r\nB\tC"), "A  B C");
    EXPECT_EQ(NomSur("Noël"), "Noël");
    Ttournoi t = TroisTables();
    GrilleNoms g;
    g.Initialise(t);
    g(2, 2) = "DUPONT\nMARTIN";
    g.QuitteCellule(t, { 2, 2 }, "french");
    EXPECT_EQ(t.Paires[2].Joueur1, "H$DUPONT MARTIN");
}

} // namespace
} // namespace plio
