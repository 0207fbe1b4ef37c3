// The figures of a sheet (points, percentages, IMPs) must follow from its lines: a sheet whose
// figures are stale or edited by hand is not validated, in memory, in the file and on reading.
#include "pbn/ChiffresFeuilles.h"

#include "Fabrique.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureDialecte.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

struct Lu {
    Competition competition;
    DiagnosticLecture diagnostic;
};

Lu Relit(const std::string& texte)
{
    Lu lu;
    EXPECT_TRUE(LitDialecte(DecoupeLignes(texte), lu.competition, lu.diagnostic).reussi());
    return lu;
}

// The text of sheet line i of deal b in a file written from c, for editing by hand.
std::string& LigneDeFeuille(std::vector<std::string>& lignes, int b, int i)
{
    int donne = 0;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        if (lignes[k].starts_with("[Board")) ++donne;
        if (donne == b && lignes[k].starts_with("[ScoreTable"))
            return lignes[k + static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no sheet of deal " << b;
    return lignes.front();
}

std::string Joint(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne + "\r\n";
    return texte;
}

// Field k (from 0) of a sheet line replaced.
void RemplaceChamp(std::string& ligne, std::size_t k, const std::string& valeur)
{
    std::size_t debut = 0;
    for (std::size_t n = 0; n < k; ++n)
        debut = ligne.find(' ', debut) + 1;
    ligne.replace(debut, ligne.find(' ', debut) - debut, valeur);
}

TEST(ChiffresFeuilles, TheFabricatedCompetitionsFiguresFollowFromTheirLines)
{
    for (const char* type : { "TPP", "MPQ" }) {
        const Competition c = test::CompetitionDeTest(type, 3, 2);
        for (int b = 1; b <= 2; ++b)
            EXPECT_EQ(PremierChiffreFaux(c.Donnes[static_cast<std::size_t>(b)], type), std::nullopt)
                << type << " deal " << b;
        const Lu lu = Relit(TexteFichierPBN(c, "anglais"));
        EXPECT_EQ(lu.competition.Donnes, c.Donnes) << type;
    }
}

// Files written by hand, or before stale figures were dropped: the sheet reads as not validated,
// the diagnostic names the figure, and the other deals stay valid.
TEST(ChiffresFeuilles, AFigureTheLinesDoNotGiveMakesTheSheetNotValidatedOnReading)
{
    const struct {
        const char* type;
        std::size_t champ; // field of the sheet line, from 0
        const char* valeur;
        int feuille; // what the diagnostic names
        int champNomme;
    } cas[] = {
        { "TPP", 7, "66,67", 2, 8 }, // a percentage edited
        { "TPP", 8, "10,00", 2, 9 },
        { "TPP", 5, "460", 2, 6 }, // a score its contract does not give
        { "MPQ", 7, "11", 1, 8 }, // the match's IMPs (10 is right)
        { "MPQ", 6, "50", 2, 7 },
    };
    for (const auto& c : cas) {
        const Competition competition = test::CompetitionDeTest(c.type, 3, 2);
        std::vector<std::string> lignes = DecoupeLignes(TexteFichierPBN(competition, "anglais"));
        RemplaceChamp(LigneDeFeuille(lignes, 2, c.feuille), c.champ, c.valeur);
        const Lu lu = Relit(Joint(lignes));
        const board& donne = lu.competition.Donnes[2];
        EXPECT_FALSE(donne.FeuillesValides) << c.type << " field " << c.champ;
        EXPECT_TRUE(lu.competition.Donnes[1].FeuillesValides) << c.type;
        ASSERT_TRUE(lu.diagnostic.chiffres[2].has_value()) << c.type << " field " << c.champ;
        EXPECT_EQ(lu.diagnostic.chiffres[2]->position, (ChiffreFaux { c.feuille, c.champNomme }));
        EXPECT_FALSE(lu.diagnostic.chiffres[1].has_value());
        EXPECT_FALSE(lu.diagnostic.drapeaux.feuilles);
        // Nothing worked out from other lines stays: the percentages or IMPs are gone.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(donne.Feuilles[static_cast<std::size_t>(i)].PourcentNS, "") << c.type;
        EXPECT_EQ(donne.ResultatIMP, 0);
        // And the model rewritten reads back the same.
        const Lu encore = Relit(TexteFichierPBN(lu.competition, "anglais"));
        EXPECT_EQ(encore.competition.Donnes, lu.competition.Donnes) << c.type;
    }
}

TEST(ChiffresFeuilles, AChangedVulnerabilityInTheFileMakesThePointsStale)
{
    const Competition competition = test::CompetitionDeTest("TPP", 3, 1);
    std::vector<std::string> lignes = DecoupeLignes(TexteFichierPBN(competition, "anglais"));
    for (std::string& ligne : lignes)
        if (ligne == "[Vulnerable \"None\"]") ligne = "[Vulnerable \"Both\"]";
    const Lu lu = Relit(Joint(lignes));
    EXPECT_FALSE(lu.competition.Donnes[1].FeuillesValides);
    ASSERT_TRUE(lu.diagnostic.chiffres[1].has_value());
    EXPECT_EQ(lu.diagnostic.chiffres[1]->position, (ChiffreFaux { 1, 6 }));
    EXPECT_EQ(lu.diagnostic.chiffres[1]->texte, "450"); // 4S+1 vulnerable makes 650
}

// A sheet changed after its validation (not validated any more in memory) is written so that it
// reads back not validated: its worked-out figures empty, an adjusted line's marks kept.
TEST(ChiffresFeuilles, ASheetNotValidatedIsWrittenWithoutItsWorkedOutFigures)
{
    for (const char* type : { "TPP", "MPQ" }) {
        Competition c = test::CompetitionDeTest(type, 3, 1);
        board& donne = c.Donnes[1];
        ResultsSheet& ajustee = donne.Feuilles[3];
        ajustee.Contrat = "A";
        ajustee.Declarant = ajustee.Resultat = ajustee.Entame = "-";
        ajustee.ScoreNS = ajustee.ScoreEO = 0;
        ajustee.PourcentNS = "60,00";
        ajustee.PourcentEO = "40,00";
        // Line 2 corrected after the validation: still the old percentages in memory.
        donne.Feuilles[2].Resultat = "-1";
        donne.FeuillesValides = false;
        const Lu lu = Relit(TexteFichierPBN(c, "anglais"));
        const board& relue = lu.competition.Donnes[1];
        EXPECT_FALSE(relue.FeuillesValides) << type;
        EXPECT_EQ(relue.Feuilles[1].PourcentNS, "") << type;
        EXPECT_EQ(relue.ResultatIMP, 0) << type;
        if (std::string(type) == "TPP") {
            EXPECT_EQ(relue.Feuilles[3].PourcentNS, "60,00");
            EXPECT_EQ(relue.Feuilles[3].PourcentEO, "40,00");
        }
        EXPECT_EQ(relue.Feuilles[2].Resultat, "-1");
        EXPECT_FALSE(lu.diagnostic.drapeaux.feuilles);
    }
}

TEST(ChiffresFeuilles, UnvalidatingForgetsTheWorkedOutFiguresOnly)
{
    Competition c = test::CompetitionDeTest("TPP", 2, 1);
    board& donne = c.Donnes[1];
    donne.Feuilles[2].Contrat = "A";
    donne.Feuilles[2].PourcentNS = "60,00";
    DevalideFeuilles(donne, "TPP");
    EXPECT_FALSE(donne.FeuillesValides);
    EXPECT_EQ(donne.Feuilles[1].PourcentNS, "");
    EXPECT_EQ(donne.Feuilles[1].PourcentEO, "");
    EXPECT_EQ(donne.Feuilles[1].ScoreNS, 450); // the lines and their points stay
    EXPECT_EQ(donne.Feuilles[2].PourcentNS, "60,00");

    Competition m = test::CompetitionDeTest("MPQ", 2, 1);
    ASSERT_NE(m.Donnes[1].ResultatIMP, 0);
    DevalideFeuilles(m.Donnes[1], "MPQ");
    EXPECT_EQ(m.Donnes[1].ResultatIMP, 0);
    EXPECT_EQ(m.Donnes[1].Feuilles[1].PourcentNS, "");
}

} // namespace
} // namespace plio
