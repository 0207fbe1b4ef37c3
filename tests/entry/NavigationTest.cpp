// Moving among the boards, the go-to box, the legend and the facts panel.
#include "entry/Navigation.h"

#include "Fabrique.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(Navigation, CommandsAndTheirEdges)
{
    using C = CommandeNavigation;
    const struct {
        C commande;
        int courante;
        std::optional<int> apres;
    } cas[] = { { C::Premiere, 5, 1 }, { C::Precedente, 1, std::nullopt }, { C::Precedente, 5, 4 },
        { C::Suivante, 5, 6 }, { C::Suivante, 16, 16 }, { C::Derniere, 16, std::nullopt },
        { C::Derniere, 3, 16 } };
    for (const auto& c : cas)
        EXPECT_EQ(DonneApres(c.commande, c.courante, 16), c.apres)
            << static_cast<int>(c.commande) << " " << c.courante;
}

TEST(Navigation, TheGoToBoxProposesThePositionAndKeepsTheAnswerInRange)
{
    // A board past the list is asked again (the box then keeps its proposal here).
    const struct {
        std::optional<std::string> reponse;
        int donne;
        std::size_t questions;
    } cas[]
        = { { "20", 7, 2 }, { "5", 5, 1 }, { "0", 7, 2 }, { "-4", 7, 2 }, { std::nullopt, 7, 1 } };
    for (const auto& c : cas) {
        DialoguesScriptes d;
        d.saisies = { c.reponse };
        EXPECT_EQ(DonneChoisie(d, 7, 16, "anglais"), c.donne);
        EXPECT_EQ(d.invites.size(), c.questions);
    }
    DialoguesScriptes d;
    d.saisies = { "douze", "12" };
    // A word is not a number, so it is asked again and "12" is taken.
    EXPECT_EQ(DonneChoisie(d, 7, 16, "french"), 12); // a word is refused and asked again
    EXPECT_EQ(d.invites.front(), "Entrez un numéro");
}

TEST(Navigation, TheShownBoardGivesTheLegendAndTheFacts)
{
    Competition c = test::CompetitionDeTest("TPP", 3, 4);
    c.Donnes[3].NumeroEtui = 12;
    c.Donnes[3].Donneur = "W";
    c.Donnes[3].Vulnerabilite = "All";
    // Making board 3 current copies its number 12 into EtuiCourant, and the legend shows that
    // number with the position 3 of 4.
    RendCourante(c, 3);
    EXPECT_EQ(c.Tournoi.EtuiCourant, 12);
    EXPECT_EQ(LegendeDonne(c, "french"), "Donne n° 12 [ 3 / 4 ]");
    // The frame is a list of label and value pairs whose values start with a space: entry 7 gives
    // the position, entry 8 the dealer W written out, and entry 9 the vulnerability.
    const auto cadre = CadreCompetition(c, "anglais");
    EXPECT_EQ(
        cadre[0], (std::pair<std::string, std::string> { "Kind of event", " Pairs tournament" }));
    EXPECT_EQ(cadre[7].second, "  [ 3 / 4 ]");
    EXPECT_EQ(cadre[8].second, " West");
    EXPECT_EQ(cadre[9].second, " All");
    const auto cadreFrancais = CadreCompetition(c, "french");
    // The French frame shows the type code as it is, where the English frame writes the kind of
    // event out.
    EXPECT_EQ(cadreFrancais[0].second, " TPP");
    EXPECT_EQ(cadreFrancais[9], (std::pair<std::string, std::string> { "Vunérabilité", " Tous" }));
}

} // namespace
} // namespace plio
