#pragma once

#include "etude/revue.h"

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace Etude {

// A review in a thread of its own. Both callbacks are called from that thread: progression
// after each position, fin once with the moves reviewed, or nothing when it was stopped. Its
// end stops the review and waits for the thread.
class RevueEnFond {
public:
    using Fin = std::function<void(std::optional<std::vector<CoupRevu>>)>;

    RevueEnFond(Dames::Partie partie, Expert::Limites limites, Revue::Progression progression,
                Fin fin);
    ~RevueEnFond();
    RevueEnFond(const RevueEnFond&) = delete;
    RevueEnFond& operator=(const RevueEnFond&) = delete;

    void Arreter() { revue_.Arreter(); }

private:
    Revue revue_;
    std::thread fil_;
};

} // namespace Etude
