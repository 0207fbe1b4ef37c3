// review_session [TABLES] [BOARDS] [JOBS]: the review of an online session whose every table
// played every board (48 tables and 12 boards by default: 576 games), on two worker threads by
// default. The deals are random, each table's play random legal cards, players named by table;
// the file is built in memory and read as `review` reads it. Prints the wall time of the import
// and review, and the games judged.
#include "JeuEcrit.h"
#include "Mesures.h"
#include "dealanalysis/Jeu.h"
#include "exchange/ImportResultats.h"
#include "model/DonneAleatoire.h"
#include "review/RevueSession.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace plio;

constexpr char Sieges[] = "?SWNE";

// A game's lines, its play random legal cards.
void AjoutePartie(std::vector<std::string>& lignes, int etui, int table, int tables,
    const MainsDonne& mains, std::mt19937& g)
{
    const int declarant = static_cast<int>(g() % 4) + 1;
    const int atout = static_cast<int>(g() % 5);
    // Random legal cards to the end.
    EtatJeu etat = NouveauJeu(mains, declarant, atout);
    std::vector<std::pair<int, int>> cartes;
    while (etat.NbCartesJouees < 52) {
        const int siege = MainAJouer(etat);
        std::vector<std::pair<int, int>> legales;
        for (int couleur = 1; couleur <= 4; ++couleur)
            for (int rang = 0; rang < 13; ++rang)
                if (VerifieCarte(etat, siege, couleur, rang) == RefusCarte::Aucun)
                    legales.emplace_back(couleur, rang);
        const auto [couleur, rang] = legales[g() % legales.size()];
        cartes.emplace_back(couleur, rang);
        PoseCarte(etat, { siege, couleur, rang, 0 });
    }
    const std::string t = std::to_string(table);
    lignes.insert(lignes.end(),
        { "[Event \"Bench\"]", "[Board \"" + std::to_string(etui) + "\"]", "[North \"n" + t + "\"]",
            "[South \"s" + t + "\"]", "[East \"e" + std::to_string((table + etui) % tables) + "\"]",
            "[West \"w" + std::to_string((table + etui) % tables) + "\"]",
            "[Deal \"" + test::ValeurDeal(mains) + "\"]",
            "[Declarer \"" + std::string(1, Sieges[declarant]) + "\"]",
            "[Contract \"1" + (atout == 0 ? std::string("NT") : std::string(1, "?CDHS"[atout]))
                + "\"]",
            "[Result \"" + std::to_string(PlisGagnes(etat, declarant)) + "\"]",
            "[Play \"" + std::string(1, Sieges[Suivant[declarant]]) + "\"]" });
    for (const auto& pli : test::PlisEcrits(mains, declarant, atout, cartes))
        lignes.push_back(pli[0] + " " + pli[1] + " " + pli[2] + " " + pli[3]);
    lignes.insert(lignes.end(), { "*", "" });
}

} // namespace

int main(int argc, char** argv)
{
    const int tables = argc > 1 ? std::atoi(argv[1]) : 48;
    const int donnes = argc > 2 ? std::atoi(argv[2]) : 12;
    const int taches = argc > 3 ? std::atoi(argv[3]) : 2;
    if (tables < 1 || donnes < 1 || taches < 1) {
        std::fprintf(stderr, "usage: review_session [TABLES] [BOARDS] [JOBS]\n");
        return 2;
    }
    std::mt19937 g(20261213);
    std::vector<std::string> lignes;
    for (int etui = 1; etui <= donnes; ++etui) {
        const MainsDonne mains = DistribueAuHasard(g);
        for (int table = 1; table <= tables; ++table)
            AjoutePartie(lignes, etui, table, tables, mains, g);
    }
    const auto debut = mesures::Horloge::now();
    const ImportResultats import = ImporteResultats(lignes, "bench");
    OptionsRevue options;
    options.Taches = taches;
    const RevueSession revue = RevoitSession(import, options);
    const double secondes = mesures::Secondes(debut);
    int jugees = 0;
    for (const PartieRevue& p : revue.parties)
        jugees += p.Revue() ? 1 : 0;
    std::printf("%d games (%d boards x %d tables), %d judged, %d jobs: %.2f s\n",
        static_cast<int>(revue.parties.size()), donnes, tables, jugees, taches, secondes);
    return jugees == tables * donnes ? 0 : 1;
}
