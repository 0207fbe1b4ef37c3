// judge_vs_reference [DEALS] [SEED]: on the same random played deals (a mix of best cards and
// random legal cards), times the judgement of every card of the play (`plioscope-cli judge`'s
// work) against the reference solver of Debian's libdds-dev analysing the same cards, both
// single-threaded. Prints the per-deal mean and median of both, this solver's search nodes, and
// last "ratio X.XX" (ours / reference).
#include "Mesures.h"
#include "ReferenceDDS.h"
#include "dealanalysis/JeuJuge.h"
#include "dealanalysis/PartieJugee.h"
#include "model/DonneAleatoire.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace mesures;

struct JeuAJuger {
    plio::MainsDonne Mains {};
    int Declarant = 0;
    int Atout = 0;
    std::vector<std::pair<int, int>> Cartes;
};

// A played deal: each card is the best card with probability one half, else a random legal
// card (the player's legal cards, read from a fresh judgement of the position).
JeuAJuger JeuAuHasard(std::mt19937& g, plio::SolveurDoubleMort& solveur)
{
    JeuAJuger jeu;
    jeu.Mains = plio::DistribueAuHasard(g);
    jeu.Declarant = static_cast<int>(g() % 4) + 1;
    jeu.Atout = static_cast<int>(g() % 5);
    plio::PartieJugee partie(jeu.Mains, jeu.Declarant, jeu.Atout);
    while (!partie.Terminee()) {
        partie.EvaluePosition(solveur);
        const plio::TfutursPlis& noeud = *partie.NoeudCourant();
        const int i = g() % 2 ? 1 : 1 + static_cast<int>(g() % static_cast<unsigned>(noeud.Nombre));
        jeu.Cartes.emplace_back(noeud.Couleur[i], noeud.Rang[i]);
        partie.JoueCarte(noeud.Joueur, noeud.Couleur[i], noeud.Rang[i]);
    }
    return jeu;
}

void AnalyseReference(const JeuAJuger& jeu)
{
    plio::ParametresSolveur p;
    p.Mains = jeu.Mains;
    p.Atout = static_cast<std::uint8_t>(jeu.Atout);
    p.Entameur = static_cast<std::uint8_t>(plio::Suivant[jeu.Declarant]);
    playTraceBin trace {};
    trace.number = static_cast<int>(jeu.Cartes.size());
    for (std::size_t i = 0; i < jeu.Cartes.size(); ++i) {
        trace.suit[i] = plio::test::CouleurDDS(jeu.Cartes[i].first);
        trace.rank[i] = jeu.Cartes[i].second + 2;
    }
    solvedPlay resultat {};
    if (AnalysePlayBin(plio::test::DonneDDS(p), trace, &resultat, 0) != RETURN_NO_FAULT) {
        std::fprintf(stderr, "reference play analysis failed\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 100;
    const unsigned graine
        = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261213u;
    if (nombre < 1) {
        std::fprintf(stderr, "usage: judge_vs_reference [DEALS] [SEED]\n");
        return 2;
    }
    SetMaxThreads(1);
    std::mt19937 g(graine);
    auto solveur = std::make_unique<plio::SolveurDoubleMort>();
    std::vector<JeuAJuger> jeux;
    for (int k = 0; k < nombre; ++k)
        jeux.push_back(JeuAuHasard(g, *solveur));
    std::printf("%d random played deals, seed %u\n", nombre, graine);
    std::vector<double> nous;
    std::vector<double> reference;
    std::uint64_t noeuds = 0;
    for (int k = 0; k < nombre; ++k) {
        const JeuAJuger& jeu = jeux[static_cast<std::size_t>(k)];
        const std::uint64_t noeudsAvant = solveur->NombreNoeuds();
        auto debut = Horloge::now();
        plio::JugeJeu(jeu.Mains, jeu.Declarant, jeu.Atout, jeu.Cartes, *solveur);
        nous.push_back(Secondes(debut));
        noeuds += solveur->NombreNoeuds() - noeudsAvant;
        debut = Horloge::now();
        AnalyseReference(jeu);
        reference.push_back(Secondes(debut));
        std::printf(
            "deal %d: ours %.3f s, reference %.3f s\n", k + 1, nous.back(), reference.back());
        std::fflush(stdout);
    }
    std::printf("ours:      mean %.3f s, median %.3f s per deal\n", Moyenne(nous), Mediane(nous));
    std::printf(
        "reference: mean %.3f s, median %.3f s per deal\n", Moyenne(reference), Mediane(reference));
    std::printf(
        "nodes of this solver while judging: %llu\n", static_cast<unsigned long long>(noeuds));
    std::printf("ratio %.2f\n", Moyenne(nous) / Moyenne(reference));
    return 0;
}
