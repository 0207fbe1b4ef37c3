// Timing and the per-deal summaries the reference benchmarks print.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace mesures {

using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The mean time of `tours` runs of f, in milliseconds.
template <typename F> double Millisecondes(int tours, F&& f)
{
    const auto debut = Horloge::now();
    for (int k = 0; k < tours; ++k)
        f();
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count() / tours;
}

inline double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Moyenne(const std::vector<double>& v)
{
    double somme = 0;
    for (double x : v)
        somme += x;
    return somme / static_cast<double>(v.size());
}

} // namespace mesures
