#include "expert/controle.h"

namespace Expert {

Controle::Controle(const std::atomic<bool>& arret, const Limites& limites,
                   const std::function<void()>& pompe)
    : arret_(arret), limites_(limites), pompe_(pompe), debut_(Horloge::now()),
      dernierePompe_(debut_) {}

std::chrono::milliseconds Controle::Ecoule() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut_);
}

// Each depth takes a few times longer than the one before: past half the budget, the next
// one would not finish.
bool Controle::SansTempsPourLaSuite() const {
    return limites_.temps.count() > 0 && 2 * Ecoule() >= limites_.temps;
}

void Controle::Verifier() {
    const auto maintenant = Horloge::now();
    if (pompe_ && maintenant - dernierePompe_ >= EcartPompe) {
        pompe_();
        dernierePompe_ = Horloge::now();
    }
    if (arret_.load(std::memory_order_relaxed) || (limites_.noeuds && noeuds_ >= limites_.noeuds) ||
        (limites_.temps.count() > 0 && maintenant - debut_ >= limites_.temps))
        arrete_ = true;
}

} // namespace Expert
