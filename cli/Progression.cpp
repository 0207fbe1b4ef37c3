/*
 * Builds a progress callback that redraws one line on standard error from the deals done, the
 * total and the time since the callback was made. Also gives the default thread count and the
 * --jobs option.
 */
#include "cli/Progression.h"

#include "model/Legendes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

constexpr plio::Legende Donnes { "donnes", "deals" };
// "#" stands for the duration.
constexpr plio::Legende Ecoule { "temps écoulé #", "# elapsed" };
constexpr plio::Legende Reste { "reste #", "# left" };

std::string Duree(double secondes)
{
    // Rounded, with negative values treated as zero: 125.4 seconds gives "2:05".
    const long total = std::lround(std::max(0.0, secondes));
    char texte[32];
    std::snprintf(texte, sizeof texte, "%ld:%02ld", total / 60, total % 60);
    return texte;
}

std::string AvecDuree(const plio::Legende& legende, const std::string& langue, double secondes)
{
    std::string texte = legende.Texte(langue);
    // Replaces the first '#' in the legend; every legend defined here has exactly one.
    texte.replace(texte.find('#'), 1, Duree(secondes));
    return texte;
}

// The line shown after `faites` deals of `total`, `secondes` after the start.
std::string LigneDeProgression(int faites, int total, double secondes, const std::string& langue)
{
    constexpr int Largeur = 30;
    // With 5 of 20 deals done, 30*5/20 fills 7 cells. Clamping keeps the bar within its width, and
    // a zero total shows a full bar.
    const int plein = total > 0 ? Largeur * std::clamp(faites, 0, total) / total : Largeur;
    std::string ligne = "[" + std::string(static_cast<std::size_t>(plein), '#')
        + std::string(static_cast<std::size_t>(Largeur - plein), ' ') + "] "
        + std::to_string(faites) + "/" + std::to_string(total) + " " + Donnes.Texte(langue) + " · "
        + AvecDuree(Ecoule, langue, secondes);
    // The time left follows the pace so far: unknown before the first deal.
    if (faites > 0 && faites < total)
        ligne += " · " + AvecDuree(Reste, langue, secondes * (total - faites) / faites);
    return ligne;
}

} // namespace

std::function<void(int, int)> ProgressionSurLeTerminal(const std::string& langue)
{
    // Callers must check for an empty function before calling it.
    if (!::isatty(STDERR_FILENO)) return {};
    // Captured when the callback is built, so elapsed time counts from here and not from the first
    // deal.
    const auto debut = std::chrono::steady_clock::now();
    return [debut, langue](int faites, int total) {
        const std::chrono::duration<double> ecoule = std::chrono::steady_clock::now() - debut;
        // Erases what a longer line before left at the end.
        std::cerr << "\r" << LigneDeProgression(faites, total, ecoule.count(), langue) << "\033[K"
                  << (faites >= total ? "\n" : "") << std::flush;
    };
}

int TousLesCoeurs()
{
    // hardware_concurrency may return 0; this still gives at least one thread.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void AjouteOptionTaches(CLI::App& commande, int& taches)
{
    commande.add_option("--jobs", taches, "Worker threads, one solver each (default: every core)")
        ->check(CLI::Range(1, 64));
}
