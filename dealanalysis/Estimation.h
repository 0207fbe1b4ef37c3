// The estimation of a contract "with unknown defence": the declarer's and dummy's hands are
// kept, the defenders' 26 cards are dealt at random again and again, and every sample deal is
// solved double dummy.
#pragma once

#include "model/DonneAleatoire.h"

#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct tDonneAlea {
    MainsDonne Mains {};
    int Plis = 0; // the declarer's double-dummy tricks
};

// The deal with the cards of `d1` and `d2` dealt again at random, thirteen each; the two other
// seats keep their cards.
MainsDonne GenereDonneEchantillon(const MainsDonne& donne, int d1, int d2, std::mt19937& g);

// The largest sample the estimation takes: more deals would change no figure it shows and
// would only hold the machine longer.
inline constexpr int PlusGrandEchantillon = 10000;

struct OptionsEstimation {
    int Taches = 1; // worker threads, one solver each
    // Called from the calling thread as sample deals are solved: done, in all, last deal solved.
    std::function<void(int, int, const tDonneAlea&)> Progression;
    // set to stop between two deals drawn or two solves
    const std::atomic<bool>* Annulation = nullptr;
};

struct ResultatEstimation {
    std::vector<tDonneAlea> Echantillon; // 1..taille; entry 0 unused
    bool Annulee = false;
};

// `taille` sample deals (1..PlusGrandEchantillon) for the declarer in strain `atout` (mod 5),
// the declarer's left-hand opponent leading. The deals depend on the generator only, not on the
// threads. A failure on a worker thread (no memory left) stops every worker and is thrown again
// from here.
ResultatEstimation EstimeContrat(const MainsDonne& donne, int declarant, int atout, int taille,
    std::mt19937& g, const OptionsEstimation& options = {});

// A line of the sample-deals list: every hand from South after its seat's letter, suits clubs
// first, ranks from the ace down, then the declarer's tricks.
std::string LigneEchantillon(const tDonneAlea& donne, std::string_view langue);

} // namespace plio
