#pragma once

#include <cmath>
#include <optional>

// The Elo difference that a score gives, with the half-width of its 95 % interval from the
// spread of the games' results; none when every game went one way.
struct Elo {
    double ecart;
    double marge;
};

inline double EloDuScore(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }

inline std::optional<Elo> EloDe(int gains, int nulles, int pertes) {
    const double n = gains + nulles + pertes;
    const double s = (gains + 0.5 * nulles) / n;
    if (n == 0 || s <= 0 || s >= 1) return std::nullopt;
    const double variance = (gains * (1 - s) * (1 - s) + nulles * (0.5 - s) * (0.5 - s) +
                             pertes * s * s) /
                            n;
    const double ecartType = std::sqrt(variance / n);
    constexpr double Z95 = 1.959964;
    const double bas = std::max(s - Z95 * ecartType, 1e-6);
    const double haut = std::min(s + Z95 * ecartType, 1 - 1e-6);
    return Elo{EloDuScore(s), (EloDuScore(haut) - EloDuScore(bas)) / 2};
}
