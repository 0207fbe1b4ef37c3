/*
 * Judges every game of an imported session on several threads. Workers take the next game index
 * from a shared atomic counter and write its review into that index's slot, each with its own
 * solver. The calling thread waits on a condition variable, reports progress, then joins the
 * workers. NomsDesPaires gathers the names of the pairs the games mention.
 */
#include "review/RevueSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace plio {

namespace {

std::map<int, std::string> NomsDesPaires(const ImportResultats& import)
{
    std::map<int, std::string> noms;
    const auto& paires = import.competition.Tournoi.Paires;
    for (const PartieImportee& p : import.parties)
        for (const int numero : { p.paireNS, p.paireEO }) {
            // Numbers of 0 or below, or past the competition's pair list, are skipped.
            if (numero <= 0 || numero >= static_cast<int>(paires.size())) continue;
            const Tpaires& paire = paires[static_cast<std::size_t>(numero)];
            noms[numero]
                = paire.Joueur2.empty() ? paire.Joueur1 : paire.Joueur1 + " - " + paire.Joueur2;
        }
    return noms;
}

} // namespace

RevueSession RevoitSession(const ImportResultats& import, const OptionsRevue& options)
{
    RevueSession revue;
    revue.paires = NomsDesPaires(import);
    const int nombre = static_cast<int>(import.parties.size());
    // Sized beforehand, so workers write distinct slots and the vector never reallocates under
    // them.
    revue.parties.resize(import.parties.size());
    std::atomic<int> prochaine { 0 };
    std::mutex verrou;
    std::condition_variable signal;
    int faites = 0;
    // Each game is written by the one worker that took it, whatever the number of workers.
    auto travail = [&] {
        auto solveur = std::make_unique<SolveurDoubleMort>();
        // prochaine++ hands each index to one worker only. Once it passes nombre, every worker
        // stops.
        for (int i = prochaine++; i < nombre; i = prochaine++) {
            const auto k = static_cast<std::size_t>(i);
            revue.parties[k] = RevoitPartie(import.parties[k], *solveur);
            {
                std::lock_guard<std::mutex> garde(verrou);
                ++faites;
            }
            signal.notify_one();
        }
    };
    // Kept between 1 and the game count: 8 asked for 3 games gives 3 workers, and 0 asked gives 1.
    const int taches = std::clamp(options.Taches, 1, std::max(nombre, 1));
    std::vector<std::thread> ouvriers;
    for (int i = 0; i < taches; ++i)
        ouvriers.emplace_back(travail);
    {
        // Progress is reported from the calling thread only.
        std::unique_lock<std::mutex> garde(verrou);
        for (int annonces = 0; annonces < nombre;) {
            // The timeout makes the loop check faites again even when a notification came before
            // the wait.
            signal.wait_for(garde, std::chrono::milliseconds(100));
            while (annonces < faites) {
                ++annonces;
                if (options.Progression) {
                    // The lock is released around the callback, so workers are not blocked while
                    // it runs.
                    garde.unlock();
                    options.Progression(annonces, nombre);
                    garde.lock();
                }
            }
        }
    }
    // All games are reported before the join, so every slot is written before revue is returned.
    for (auto& t : ouvriers)
        t.join();
    return revue;
}

} // namespace plio
