/*
 * Estimates a contract by sampling. GenereDonneEchantillon deals the defenders' 26 cards again at
 * random, and EstimeContrat draws every sample deal on the calling thread before solving them
 * double dummy on worker threads that share an atomic counter. Meanwhile the calling thread
 * reports progress, reading the list of solved deals under a mutex. LigneEchantillon formats one
 * solved sample for a list.
 */
#include "dealanalysis/Estimation.h"

#include "model/Notation.h"
#include "model/VariablesGlobales.h"
#include "solver/ServicesSolveur.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace plio {

namespace {

// A uniform draw in [0, 1) from the generator, the same on every platform.
double Uniforme(std::mt19937& g)
{
    // Divides a 32-bit draw by 2^32, so the result lies in [0, 1) and 26 * Uniforme + 1 stays
    // within 1..26.
    return static_cast<double>(g()) / 4294967296.0;
}

int PlisDeclarant(SolveurDoubleMort& solveur, const MainsDonne& mains, int declarant, int atout)
{
    ParametresSolveur p;
    p.Mains = mains;
    p.Atout = static_cast<std::uint8_t>(atout);
    // Suivant gives the seat that leads; the declarer's tricks are taken as 13 minus the solver's
    // result.
    p.Entameur = static_cast<std::uint8_t>(Suivant[declarant]);
    return 13 - PlisMaximum(solveur, p);
}

} // namespace

MainsDonne GenereDonneEchantillon(const MainsDonne& donne, int d1, int d2, std::mt19937& g)
{
    MainsDonne mains = donne;
    // The defenders' hands are emptied; their cards are found again below as the ones neither
    // other seat holds.
    mains[d1] = {};
    mains[d2] = {};
    // A random permutation of 1..26 by drawing again any number already drawn; its parities
    // give thirteen marks for each defender in random order.
    std::array<int, 27> permutation {};
    std::array<bool, 27> tire {};
    for (int j = 1; j <= 26; ++j) {
        int x = 0;
        do
            x = static_cast<int>(26 * Uniforme(g)) + 1;
        while (tire[x]);
        tire[x] = true;
        // Only the parity is kept: 1..26 holds 13 odd and 13 even numbers, so the marks give each
        // defender exactly thirteen cards.
        permutation[j] = x % 2;
    }
    int j = 0;
    for (int s = 1; s <= 4; ++s)
        for (int r = 0; r <= 12; ++r) {
            bool garde = false;
            for (int siege = 1; siege <= 4; ++siege)
                if (siege != d1 && siege != d2 && (donne[siege][s] & MasqueRang[r])) garde = true;
            if (garde) continue;
            mains[permutation[++j] == 1 ? d1 : d2][s] |= MasqueRang[r];
        }
    return mains;
}

ResultatEstimation EstimeContrat(const MainsDonne& donne, int declarant, int atout, int taille,
    std::mt19937& g, const OptionsEstimation& options)
{
    ResultatEstimation resultat;
    // A size below 1 returns an empty sample that is not marked cancelled.
    if (taille < 1) return resultat;
    taille = std::min(taille, PlusGrandEchantillon);
    const auto annulee = [&] { return options.Annulation && *options.Annulation; };
    // Defenders follow the declarer's parity: an even declarer faces seats 1 and 3, an odd one
    // seats 2 and 4.
    const int d1 = declarant % 2 == 0 ? 1 : 2;
    const int d2 = d1 + 2;
    // Every deal is drawn first, so that the sample does not depend on the threads.
    resultat.Echantillon.resize(static_cast<std::size_t>(taille) + 1);
    // Cancellation is checked before each draw, and the result then holds only the deals drawn so
    // far.
    for (int i = 1; i <= taille; ++i) {
        if (annulee()) {
            resultat.Annulee = true;
            return resultat;
        }
        resultat.Echantillon[i].Mains = GenereDonneEchantillon(donne, d1, d2, g);
    }

    // Shared state: prochaine hands each index to one worker, resolues and echec are guarded by
    // verrou, and arret stops the other workers after a failure.
    std::atomic<int> prochaine { 1 };
    std::mutex verrou;
    std::condition_variable signal;
    std::vector<int> resolues; // in the order they end, for progress
    std::exception_ptr echec;
    std::atomic<bool> arret { false };
    auto travail = [&] {
        try {
            auto solveur = std::make_unique<SolveurDoubleMort>();
            for (;;) {
                if (annulee() || arret) break;
                // Fetch-and-add, so two workers never get the same index; an index past taille
                // ends the worker.
                const int i = prochaine++;
                if (i > taille) break;
                tDonneAlea& d = resultat.Echantillon[i];
                d.Plis = PlisDeclarant(*solveur, d.Mains, declarant, atout);
                {
                    std::lock_guard<std::mutex> garde(verrou);
                    resolues.push_back(i);
                }
                signal.notify_one();
            }
        } catch (...) {
            std::lock_guard<std::mutex> garde(verrou);
            // Only the first failure is kept, to be thrown again once every worker has been
            // joined.
            if (!echec) echec = std::current_exception();
            arret = true;
        }
        // Also wakes the waiting thread when a worker ends, so a failure is seen before the 50 ms
        // wait runs out.
        signal.notify_one();
    };
    // At least one thread and never more than there are sample deals: 8 asked for 3 deals gives 3.
    const int taches = std::max(1, std::min(options.Taches, taille));
    std::vector<std::thread> ouvriers;
    for (int t = 0; t < taches; ++t) {
        // A machine that gives fewer threads than asked gets the work done by those it gave.
        try {
            ouvriers.emplace_back(travail);
        } catch (const std::system_error&) {
            // Only a failure to start the first thread is fatal; afterwards the running workers
            // share all the work through prochaine.
            if (ouvriers.empty()) throw;
            break;
        }
    }
    {
        std::unique_lock<std::mutex> garde(verrou);
        std::size_t annoncees = 0;
        // Runs until every deal is reported, the estimation is cancelled or a worker fails; the 50
        // ms timeout rechecks the cancellation flag, which sends no notification.
        while (annoncees < static_cast<std::size_t>(taille) && !annulee() && !arret) {
            signal.wait_for(garde, std::chrono::milliseconds(50));
            while (annoncees < resolues.size()) {
                const int i = resolues[annoncees++];
                if (options.Progression) {
                    // The lock is released during the callback so workers can keep recording
                    // results; a slow callback never blocks them.
                    garde.unlock();
                    options.Progression(
                        static_cast<int>(annoncees), taille, resultat.Echantillon[i]);
                    garde.lock();
                }
            }
        }
    }
    // Joined before returning, since the workers write into resultat and the locals by reference.
    for (auto& t : ouvriers)
        t.join();
    if (echec) std::rethrow_exception(echec);
    // A cancellation that comes after every deal was solved leaves the result complete, not
    // cancelled.
    resultat.Annulee = annulee() && resolues.size() < static_cast<std::size_t>(taille);
    return resultat;
}

std::string LigneEchantillon(const tDonneAlea& donne, std::string_view langue)
{
    // Each hand after its seat's letter, from South round the table whoever deals.
    const std::string_view sieges = langue == "french" ? "SONE" : "SWNE";
    std::string ligne = "  ";
    for (int siege = 1; siege <= 4; ++siege) {
        ligne += sieges[static_cast<std::size_t>(siege - 1)];
        ligne += " ";
        for (int s = 1; s <= 4; ++s) {
            if (s > 1) ligne += ".";
            for (int r = 12; r >= 0; --r)
                if (donne.Mains[siege][s] & MasqueRang[r]) ligne += LettreRang(r, langue);
        }
        ligne += " / ";
    }
    const bool francais = langue == "french";
    // Singular for 0 and 1 trick, plural from 2.
    const std::string levees
        = donne.Plis >= 2 ? (francais ? " levées" : " tricks") : (francais ? " levée" : " trick");
    return ligne + "   " + Aligne2(donne.Plis) + " " + levees;
}

} // namespace plio
