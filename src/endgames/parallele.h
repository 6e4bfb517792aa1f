#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Finales {

// Runs travail(debut, fin, fil) over 0..n in slices taken in turn by so many threads: the
// slices are small enough that the threads finish together. The first exception of a thread
// stops them all and is thrown again here.
template <typename Travail> void EnParallele(std::uint64_t n, int fils, Travail travail) {
    constexpr std::uint64_t Tranche = 1 << 14;
    std::atomic<std::uint64_t> suivante{0};
    std::mutex garde;
    std::exception_ptr erreur;
    auto boucle = [&](int fil) {
        try {
            for (;;) {
                const std::uint64_t debut = suivante.fetch_add(Tranche);
                if (debut >= n) return;
                travail(debut, std::min(n, debut + Tranche), fil);
            }
        } catch (...) {
            suivante = n;
            std::lock_guard verrou(garde);
            if (!erreur) erreur = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int fil = 1; fil < fils; ++fil) threads.emplace_back(boucle, fil);
    boucle(0);
    for (auto& thread : threads) thread.join();
    if (erreur) std::rethrow_exception(erreur);
}

} // namespace Finales
