#pragma once

#include "expert/service.h"
#include "study/revue.h"

#include <functional>
#include <optional>
#include <vector>

namespace Etude {

// A review on the engine service's thread. Both callbacks are called from that thread:
// progression after each position, fin once with the moves reviewed, or with nothing when it
// was stopped (and not at all when stopped before it began). Its end stops the review and
// waits for the thread.
class RevueEnFond {
public:
    using Fin = std::function<void(std::optional<std::vector<CoupRevu>>)>;

    RevueEnFond(Dames::Partie partie, Expert::Limites limites, Revue::Progression progression,
                Fin fin);
    ~RevueEnFond();
    RevueEnFond(const RevueEnFond&) = delete;
    RevueEnFond& operator=(const RevueEnFond&) = delete;

    void Arreter();

private:
    Revue revue_;
    // The review searches with its own engine: the service's is never made.
    Expert::ServiceMoteur service_{1};
};

} // namespace Etude
