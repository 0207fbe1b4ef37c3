// Results files with one game per table result: the players make the pairs (or, in two rooms,
// the two teams of a match).
#include "exchange/ImportResultats.h"

#include "tournament/Classement.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

const std::filesystem::path Fixtures
    = std::filesystem::path(PLIO_SOURCE_DIR) / "tests/exchange/fixtures";

std::vector<std::string> NomsDesPaires(const Ttournoi& t)
{
    std::vector<std::string> noms;
    for (std::size_t p = 1; p < t.Paires.size(); ++p)
        if (t.Paires[p].Numero != 0)
            noms.push_back(std::to_string(t.Paires[p].Numero) + " " + t.Paires[p].Joueur1 + " / "
                + t.Paires[p].Joueur2);
    return noms;
}

// Latin-1 names, "#" repeating the event, tags in any case; pairs numbered as they first come
// (North-South before East-West); the lead from the play or from a [Lead] tag; "^E" declares.
// North-South's -90 and -110 on board 1 give 100 and 0 %; board 2 is 420 to East-West twice.
TEST(ImportParties, PlayersMakeThePairs)
{
    const ImportFichier fichier = ImporteFichier(Fixtures / "parties_par_table.pbn", "anglais");
    ASSERT_EQ(fichier.issue, IssueImport::Importe);
    const ImportResultats& import = fichier.import;
    const Competition& c = import.competition;
    EXPECT_EQ(c.Tournoi.NomCompetition, "Parties");
    EXPECT_EQ(c.Tournoi.Lieu, "Club");
    EXPECT_EQ(c.Tournoi.DateCompetition, "2026.03.26");
    EXPECT_EQ(NomsDesPaires(c.Tournoi),
        (std::vector<std::string> { "1 Anne Durand / Luc Roux", "2 José Müller / Éva Petit",
            "3 Marc Blanc / Lise Noir", "4 Paul Vert / Ana Gris" }));
    ASSERT_EQ(c.Tournoi.NombreDonnes, 2);
    const auto& b1 = c.Donnes[1].Feuilles;
    EXPECT_EQ(b1[1].PaireNS, 1);
    EXPECT_EQ(b1[1].PaireEO, 2);
    EXPECT_EQ(b1[1].Contrat, "1NT");
    EXPECT_EQ(b1[1].Entame, "QC");
    EXPECT_EQ(b1[1].PourcentNS, "100,00");
    EXPECT_EQ(b1[2].Declarant, "E");
    EXPECT_EQ(b1[2].Entame, "3S");
    EXPECT_EQ(b1[2].ScoreEO, 110);
    const auto& b2 = c.Donnes[2].Feuilles;
    EXPECT_EQ(b2[1].PaireEO, 4);
    EXPECT_EQ(b2[2].PaireNS, 3);
    EXPECT_EQ(b2[2].PaireEO, 2);
    EXPECT_EQ(b2[2].Entame, "-");
    EXPECT_EQ(b2[2].PourcentNS, "50,00");
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    EXPECT_EQ(import.bilan.entamesInconnues, 2);

    // The score tag that disagrees is reported; the line has the result's score.
    ASSERT_EQ(import.bilan.remarques.size(), 1u);
    EXPECT_EQ(import.bilan.remarques[0].genre, GenreRemarque::ScoreDifferent);
    EXPECT_EQ(import.bilan.remarques[0].ligne, 53);
    EXPECT_EQ(import.bilan.remarques[0].texte,
        "pairs 3 and 2: the file scores NS 100, the result gives EW 420");
    EXPECT_EQ(b2[2].ScoreEO, 420);

    // Who sat where and what was played stay with each game.
    ASSERT_EQ(import.parties.size(), 4u);
    const PartieImportee& premiere = import.parties[0];
    EXPECT_EQ(premiere.joueurs[Nord], "Anne Durand");
    EXPECT_EQ(premiere.joueurs[Ouest], "Éva Petit");
    EXPECT_EQ(premiere.donne, 1);
    EXPECT_EQ(premiere.feuille, 1);
    EXPECT_EQ(premiere.plis, 7);
    const LectureJeuPbn jeu = JeuDePartie(premiere.jeu);
    ASSERT_TRUE(jeu.Jeu) << jeu.Raison;
    EXPECT_EQ(jeu.Jeu->Declarant, Est);
    EXPECT_EQ(jeu.Jeu->Cartes.size(), 4u);
    EXPECT_EQ(import.parties[1].jeu.Declarer, "^E");
    EXPECT_EQ(import.parties[3].scoreFichierNS, 100);
}

// The home team sits North-South in the open room: board 3 gives it 420 + 50 (10 IMPs), board
// 4 600 against 620 (-1 IMP); the open room is the first sheet whatever the order of the file.
TEST(ImportParties, TwoRoomsMakeATeamMatch)
{
    const ImportFichier fichier = ImporteFichier(Fixtures / "match_deux_salles.pbn", "anglais");
    ASSERT_EQ(fichier.issue, IssueImport::Importe);
    const Competition& c = fichier.import.competition;
    EXPECT_EQ(c.Tournoi.TypeCompetition, "MPQ");
    EXPECT_EQ(NomsDesPaires(c.Tournoi),
        (std::vector<std::string> { "1 Les Lions / Alain, Bruno, Gilles, Hugo",
            "2 Les Aigles / Cécile, Denis, Emma, Fabien" }));
    ASSERT_EQ(c.Tournoi.NombreDonnes, 2);
    const board& b3 = c.Donnes[1];
    EXPECT_EQ(b3.Feuilles[1].PaireNS, 1);
    EXPECT_EQ(b3.Feuilles[1].ScoreNS, 420);
    EXPECT_EQ(b3.Feuilles[2].PaireNS, 2);
    EXPECT_EQ(b3.Feuilles[2].ScoreEO, 50);
    EXPECT_EQ(b3.ResultatIMP, 10);
    EXPECT_EQ(b3.Feuilles[2].PourcentNS, "10");
    const board& b4 = c.Donnes[2];
    EXPECT_EQ(b4.Feuilles[1].Contrat, "3NT");
    EXPECT_EQ(b4.Feuilles[2].Contrat, "4S");
    EXPECT_EQ(b4.ResultatIMP, -1);
    EXPECT_EQ(c.EtatFichier, TEtatFichier::DonnesFeuilles);
    const auto classement = CalculeClassement(c);
    EXPECT_EQ(LigneDePaire(classement, 1)->TotalIMP, 9);
    EXPECT_EQ(LigneDePaire(classement, 2)->TotalIMP, -9);
    EXPECT_TRUE(fichier.import.bilan.remarques.empty());
}

} // namespace
} // namespace plio
