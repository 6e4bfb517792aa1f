#pragma once

#include "expert/moteur.h"
#include "expert/temps.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace Expert {

// When a thread's search must stop: the limits of the move, a stop asked from another thread.
// It also pumps the window's events. Looked at every few hundred nodes: an atomic read and a
// clock read there cost a fraction of a nanosecond a node. The threads of one search add their
// nodes into one total, which a node budget bounds.
class Controle {
public:
    using Horloge = std::chrono::steady_clock;

    Controle(const std::atomic<bool>& arret, const Limites& limites,
             const std::function<void()>& pompe, std::atomic<std::uint64_t>& total);

    // One more node; true once the search must stop.
    bool Compter() {
        if ((++noeuds_ & (Intervalle - 1)) == 0) Verifier();
        return arrete_;
    }
    bool Arrete() const { return arrete_; }
    // Of every thread of the search.
    std::uint64_t Noeuds() const {
        return total_.load(std::memory_order_relaxed) + (noeuds_ - verses_);
    }
    std::chrono::milliseconds Ecoule() const;
    // After a finished depth: whether the search has used its time (expert/temps.h).
    bool SansTempsPourLaSuite(const Dames::Coup& meilleur, int score, int profondeur) {
        return allure_.Suffit(Ecoule(), meilleur, score, profondeur);
    }

private:
    static constexpr std::uint64_t Intervalle = 256;
    static constexpr auto EcartPompe = std::chrono::milliseconds(4);

    void Verifier();

    const std::atomic<bool>& arret_;
    Limites limites_;
    Allure allure_;
    const std::function<void()>& pompe_;
    std::atomic<std::uint64_t>& total_;
    Horloge::time_point debut_;
    Horloge::time_point dernierePompe_;
    std::uint64_t noeuds_ = 0;
    std::uint64_t verses_ = 0; // of noeuds_, those already in the total
    bool arrete_ = false;
};

} // namespace Expert
