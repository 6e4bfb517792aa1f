/*
 * Pours a thread's nodes into the shared total, pumps events and decides whether the search must
 * stop.
 */
#include "expert/controle.h"

namespace Expert {

Controle::Controle(const std::atomic<bool>& arret, const Limites& limites,
                   const std::function<void()>& pompe, std::atomic<std::uint64_t>& total)
    : arret_(arret), limites_(limites), allure_(limites), pompe_(pompe), total_(total),
      debut_(Horloge::now()), dernierePompe_(debut_) {}

std::chrono::milliseconds Controle::Ecoule() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut_);
}

void Controle::Verifier() {
    // Only nodes not yet poured are added: with 512 counted and 256 already in, 256 more.
    total_.fetch_add(noeuds_ - verses_, std::memory_order_relaxed);
    verses_ = noeuds_;
    const auto maintenant = Horloge::now();
    if (pompe_ && maintenant - dernierePompe_ >= EcartPompe) {
        pompe_();
        // The clock is read again so that time spent in pompe_ does not eat into the next gap.
        dernierePompe_ = Horloge::now();
    }
    // A node or time limit of 0 sets no bound.
    if (arret_.load(std::memory_order_relaxed) ||
        (limites_.noeuds && Noeuds() >= limites_.noeuds) ||
        (limites_.temps.count() > 0 && maintenant - debut_ >= limites_.temps))
        arrete_ = true;
}

} // namespace Expert
