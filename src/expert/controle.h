#pragma once

#include "expert/moteur.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace Expert {

// When the search must stop: the limits of the move, a stop asked from another thread. It
// also pumps the window's events. Looked at every few hundred nodes: an atomic read and a
// clock read there cost a fraction of a nanosecond a node.
class Controle {
public:
    using Horloge = std::chrono::steady_clock;

    Controle(const std::atomic<bool>& arret, const Limites& limites,
             const std::function<void()>& pompe);

    // One more node; true once the search must stop.
    bool Compter() {
        if ((++noeuds_ & (Intervalle - 1)) == 0) Verifier();
        return arrete_;
    }
    bool Arrete() const { return arrete_; }
    std::uint64_t Noeuds() const { return noeuds_; }
    std::chrono::milliseconds Ecoule() const;
    // After a finished depth: whether the next one would not finish within the budget.
    bool SansTempsPourLaSuite() const;

private:
    static constexpr std::uint64_t Intervalle = 256;
    static constexpr auto EcartPompe = std::chrono::milliseconds(4);

    void Verifier();

    const std::atomic<bool>& arret_;
    Limites limites_;
    const std::function<void()>& pompe_;
    Horloge::time_point debut_;
    Horloge::time_point dernierePompe_;
    std::uint64_t noeuds_ = 0;
    bool arrete_ = false;
};

} // namespace Expert
