#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

// The Elo difference that a score gives, and its 95 % interval from the spread of the games'
// results. A bound past every game won or lost is infinite; no difference at all when every
// game went one way.
struct Elo {
    double ecart;
    double bas;
    double haut;
};

inline double EloDuScore(double score) {
    if (score <= 0) return -INFINITY;
    if (score >= 1) return INFINITY;
    // An even score is 0, not the -0 that the product of -400 and log10(1) prints.
    return 0.0 - 400.0 * std::log10(1.0 / score - 1.0);
}

inline std::optional<Elo> EloDe(int gains, int nulles, int pertes) {
    const double n = gains + nulles + pertes;
    if (n == 0) return std::nullopt;
    const double s = (gains + 0.5 * nulles) / n;
    if (s <= 0 || s >= 1) return std::nullopt;
    const double variance =
        (gains * (1 - s) * (1 - s) + nulles * (0.5 - s) * (0.5 - s) + pertes * s * s) / n;
    constexpr double Z95 = 1.959964;
    const double marge = Z95 * std::sqrt(variance / n);
    return Elo{EloDuScore(s), EloDuScore(s - marge), EloDuScore(s + marge)};
}
