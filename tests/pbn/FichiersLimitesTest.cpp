// Small files of the dialect at the edges of its layout, as users and earlier versions left
// them: each is read to the state it deserves, and its rewrite reads back to the same model.
#include "Fabrique.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace plio {
namespace {

const std::filesystem::path Fixtures
    = std::filesystem::path(PLIO_SOURCE_DIR) / "tests" / "pbn" / "fixtures";

struct FichierLimite {
    const char* fichier;
    const char* etat;
    std::function<void(const LectureFichier&)> verifie;
};

const FichierLimite LesFichiers[] = {
    { "pourcentages_a_un_chiffre.pbn", "DF",
        [](const LectureFichier& lu) {
            // " 5,00" written by the display form, "_5,00" by earlier versions: both are 5.
            const board& d = lu.competition.Donnes[1];
            EXPECT_EQ(d.Feuilles[1].PourcentNS, "05,00");
            EXPECT_EQ(d.Feuilles[1].PourcentEO, "95,00");
            EXPECT_EQ(d.Feuilles[1].Entame, "-");
            EXPECT_EQ(d.Feuilles[2].PourcentEO, "05,00");
        } },
    { "resultat_impossible.pbn", "D",
        [](const LectureFichier& lu) {
            // Fourteen tricks in no trump.
            EXPECT_FALSE(lu.competition.Donnes[1].FeuillesValides);
            const OrigineFeuille& origine = lu.diagnostic.feuilles[1][2];
            EXPECT_EQ(origine.ligne, 73);
            EXPECT_EQ(origine.champInvalide, 5);
            EXPECT_EQ(origine.texte, "+5");
            EXPECT_EQ(lu.competition.Donnes[1].Feuilles[2].Resultat, "");
        } },
    { "derniere_donne_sans_feuilles.pbn", "D",
        [](const LectureFichier& lu) {
            EXPECT_TRUE(lu.competition.Donnes[1].FeuillesValides);
            EXPECT_EQ(lu.competition.Donnes[2].NombreFeuilles, 2);
            EXPECT_EQ(lu.competition.Donnes[2].Feuilles, std::vector<ResultsSheet>(3));
            EXPECT_FALSE(lu.competition.Donnes[2].FeuillesValides);
        } },
    { "derniere_ligne_table_des_feuilles.pbn", "D",
        [](const LectureFichier& lu) {
            EXPECT_TRUE(lu.competition.Donnes[1].FeuillesValides);
            EXPECT_EQ(lu.competition.Donnes[2].NombreFeuilles, 2);
            EXPECT_EQ(lu.competition.Donnes[2].Feuilles, std::vector<ResultsSheet>(3));
            EXPECT_FALSE(lu.competition.Donnes[2].FeuillesValides);
        } },
    { "noms_echappes.pbn", "DF",
        [](const LectureFichier& lu) {
            EXPECT_EQ(lu.competition.Tournoi.NombreDonnes, 1);
            EXPECT_EQ(lu.competition.Tournoi.Paires[3].Joueur1, "[Board \"9\"]");
            EXPECT_EQ(lu.competition.Tournoi.Paires[3].Joueur2, "\\Paul");
            EXPECT_EQ(lu.competition.Donnes[1].Feuilles[1].NomsEO, "[Board \"9\"]-\\Paul");
        } },
};

TEST(FichiersLimites, ReadToTheirStateAndBackToTheSameModel)
{
    for (const FichierLimite& f : LesFichiers)
        for (const char* langue : { "french", "anglais" }) {
            const LectureFichier lu = LitFichierPBN(Fixtures / f.fichier, langue);
            ASSERT_TRUE(lu.resultat.reussi()) << f.fichier << " line " << lu.resultat.ligne;
            EXPECT_EQ(TexteEtat(lu.competition.EtatFichier), f.etat) << f.fichier;
            f.verifie(lu);

            test::DossierTemporaire dossier;
            DialoguesScriptes dialogues;
            Competition ecrite = lu.competition;
            ASSERT_TRUE(EcritFichierPBN(ecrite, dossier / f.fichier, dialogues, langue).reussi());
            LectureFichier relu = LitFichierPBN(dossier / f.fichier, langue);
            ASSERT_TRUE(relu.resultat.reussi()) << f.fichier;
            relu.competition.Tournoi.NomFichier = lu.competition.Tournoi.NomFichier;
            EXPECT_EQ(relu.competition, lu.competition) << f.fichier << " " << langue;
            EXPECT_EQ(ecrite.EtatFichier, lu.competition.EtatFichier) << f.fichier;
        }
}

// Bytes that are no PBN file (no tag at all, or no text) are refused with a message saying so,
// never read as an empty competition.
TEST(FichiersLimites, WhatIsNoPbnFileIsRefused)
{
    std::string aleatoire(4096, '\0');
    std::mt19937 g(7);
    for (char& c : aleatoire)
        c = static_cast<char>(g());
    aleatoire.replace(100, 14, "[Board \"1\"]\r\n"); // a tag drowned in binary bytes
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = { { "vide", "" }, { "aleatoire", aleatoire }, { "texte", "Bonjour\r\nnote 3NT=\r\n" },
        { "crochets", "[1 2]\n[ ]\n" } };
    for (const auto& c : cas) {
        test::DossierTemporaire dossier;
        ASSERT_TRUE(EcritAtomiquement(dossier / "f.pbn", c.octets));
        const LectureFichier lu = LitFichierPBN(dossier / "f.pbn", "french");
        EXPECT_EQ(lu.resultat.issue, IssueFichier::Corrompue) << c.nom;
        EXPECT_TRUE(lu.resultat.message.starts_with("Ce fichier n'est pas un fichier PBN"))
            << c.nom;
    }
    // A single tag is enough for a text file to be read (as a hand record without deals).
    test::DossierTemporaire dossier;
    ASSERT_TRUE(EcritAtomiquement(dossier / "f.pbn", "[Event \"Club\"]\n"));
    EXPECT_TRUE(LitFichierPBN(dossier / "f.pbn", "french").resultat.reussi());
}

} // namespace
} // namespace plio
