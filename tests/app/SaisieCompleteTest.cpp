// A club's evening from the first click: a pairs tournament of 3 tables and 4 boards created,
// its pairs named, its deals typed at the keyboard or dragged card by card, its sheets typed and
// validated, the whole analysed from the deal window; the file then opens in the tournament
// analysis window as analysed, with valid deals and sheets.
#include "SaisieFixture.h"

#include "Fabrique.h"
#include "competition/ChargeFichierPBN.h"
#include "competition/CreationCompetition.h"
#include "model/CycleDonnes.h"
#include "model/Notation.h"

#include <QTest>
#include <filesystem>

namespace plio::test {
namespace {

class SaisieCompleteTest : public SaisieFixture {
protected:
    // The deal to enter on board k.
    static board Distribution(int k)
    {
        board donne;
        donne.LigneDonne = LigneDonneDeTest(static_cast<unsigned>(100 + k));
        LitDonne(donne);
        return donne;
    }

    // North, East and South typed suit by suit as the box asks for them, a void suit stepped
    // over; West gets the rest.
    void TapeLaDonne(const board& donne)
    {
        for (int lignes = 0; lignes < 32 && !Donnes[Tournoi.DonneCourante].DonneValide; ++lignes) {
            const PositionSaisie p = Courante().Position();
            QString cartes;
            for (int rang = 12; rang >= 0; --rang)
                if (donne.Cartes[p.main][p.couleur][rang])
                    cartes += QString::fromStdString(LettreRang(rang, Langue));
            if (cartes.isEmpty())
                Courante().SpeedButton12Click();
            else
                TapeAuClavier(cartes);
        }
    }

    // South, West and North dragged card by card from the pool; East gets the rest.
    void GlisseLaDonne(const board& donne)
    {
        for (const int siege : { Sud, Ouest, Nord })
            for (int carte = 0; carte < 52; ++carte)
                if (donne.Cartes[siege][carte / 13 + 1][carte % 13]) {
                    ASSERT_TRUE(Glisse(carte, siege));
                }
    }

    // A lead the player on lead holds, in the interface's letters.
    static std::string Entame(const board& donne, int declarant)
    {
        const int entameur = Suivant[static_cast<std::size_t>(declarant)];
        for (int couleur = 4; couleur >= 1; --couleur)
            for (int rang = 12; rang >= 0; --rang)
                if (donne.Cartes[entameur][couleur][rang])
                    return LettreRang(rang, Langue) + " TKCP"[couleur];
        return {};
    }

    void TapeCellules(const std::vector<std::string>& cellules)
    {
        for (const std::string& cellule : cellules) {
            QTest::keyClicks(Feuille().StringGrid1, QString::fromStdString(cellule));
            QTest::keyClick(Feuille().StringGrid1, Qt::Key_Return);
        }
    }
};

TEST_F(SaisieCompleteTest, ATournamentCreatedEnteredAndAnalysedOpensAsAnalysed)
{
    Demarre("french");
    // The names window: six pairs numbered 1 to 6, one player named in each.
    nommeur = [this] {
        for (int paire = 1; paire <= 6; ++paire) {
            QTest::keyClicks(Noms().StringGrid1, QString::number(paire));
            QTest::keyClick(Noms().StringGrid1, Qt::Key_Tab);
            QTest::keyClicks(Noms().StringGrid1, QStringLiteral("Joueuse %1").arg(paire));
            QTest::keyClick(Noms().StringGrid1, Qt::Key_Down);
            Noms().StringGrid1->PlaceCurseur({ paire + 1, 0 });
        }
        Noms().SpeedButton3Click();
    };
    Formulaire f;
    f.nom = "Club";
    f.lieu = "Salle";
    f.date = "Lundi";
    Cree(f);
    ASSERT_TRUE(Visible(Forme::TForm2));
    EXPECT_EQ(Tournoi.Paires[6].Numero, 6);
    EXPECT_EQ(Tournoi.Paires[6].Joueur1, "F$JOUEUSE 6");

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("board " + std::to_string(k));
        ASSERT_EQ(Tournoi.DonneCourante, k);
        // Its number through the modify command, then its dealer and vulnerability.
        dialogues.saisies = { std::to_string(k) };
        Donne().SpeedButton4->click();
        Donne()
            .BoutonsDonneur[static_cast<std::size_t>(BoutonDonneur(DonneurDeLaDonne(k)))]
            ->click();
        Donne()
            .BoutonsVulnerabilite[static_cast<std::size_t>(
                BoutonVulnerabilite(VulnerabiliteDeLaDonne(k)))]
            ->click();

        const board donne = Distribution(k);
        retours.clear();
        if (k % 2)
            TapeLaDonne(donne);
        else
            GlisseLaDonne(donne);
        ASSERT_TRUE(Donnes[static_cast<std::size_t>(k)].DonneValide);
        EXPECT_EQ(Donnes[static_cast<std::size_t>(k)].Cartes, donne.Cartes);
        EXPECT_EQ(retours, std::vector<std::string> { " Donne validée" });

        // The three tables' results, in the French notation.
        Feuille().StringGrid1->PlaceCurseur({ 1, ColNS });
        TapeCellules({ "1", "4", "3SA", "S", "=", Entame(donne, Sud) });
        TapeCellules({ "2", "5", "2P", "N", "+1", Entame(donne, Nord) });
        TapeCellules({ "3", "6", "PA" });
        Feuille().SpeedButton3Click();
        ASSERT_EQ(retours.back(), "Feuille validée");
        ASSERT_TRUE(Donnes[static_cast<std::size_t>(k)].FeuillesValides);

        if (k < 4) Courante().DonneSuivante();
    }
    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuilles);

    // The whole file analysed from the deal window (a stand-in for the solver: seven tricks for
    // every declarer in every strain).
    int resolues = 0;
    Document().resolveur = [&](Competition& c, const OptionsAnalyse& options) {
        for (int d = 1; d <= c.Tournoi.NombreDonnes; ++d) {
            for (auto& plis : c.Donnes[static_cast<std::size_t>(d)].Plis)
                plis.fill(7);
            ++resolues;
            if (options.Progression) options.Progression(d, c.Tournoi.NombreDonnes);
        }
        return IssueAnalyse::Terminee;
    };
    dialogues.messages.clear();
    dialogues.reponses = { true, false }; // the entire file; the analysis window not now
    Donne().SpeedButton2Click();
    EXPECT_EQ(resolues, 4);
    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    EXPECT_EQ(dialogues.messages.back(),
        "L'analyse est faite et enregistrée dans le fichier. Ouvrir l'analyse du tournoi ?");
    EXPECT_TRUE(Visible(Forme::TForm2));

    // Back to the title window: everything is in the file, nothing is asked.
    Donne().SpeedButton1Click();
    EXPECT_EQ(dialogues.messages.size(), 2u); // the analyse question and the offer only
    ASSERT_TRUE(Visible(Forme::TForm1));

    // Analyse a file: it opens analysed, with complete deals and valid sheets.
    ChoisitALaDemande("Club_Salle_Lundi.pbn");
    Titre().SpeedButton5->click();
    EXPECT_EQ(EtatFichier, TEtatFichier::DonnesFeuillesAnalysees);
    EXPECT_EQ(TexteEtat(EtatFichier), "DFA");
    EXPECT_TRUE(Visible(Forme::TForm10));
    EXPECT_FALSE(Visible(Forme::TForm1));
    EXPECT_EQ(Tournoi.NombreDonnes, 4);
    EXPECT_EQ(Tournoi.Paires[6].Joueur1, "F$JOUEUSE 6");
    EXPECT_EQ(Donnes[4].Feuilles[1].Contrat, "3SA");
    EXPECT_EQ(Donnes[4].Donneur, "W");
    EXPECT_EQ(Donnes[3].Cartes, Distribution(3).Cartes);
    EXPECT_EQ(Donnes[2].Plis[Nord][5], 7);
}

} // namespace
} // namespace plio::test
