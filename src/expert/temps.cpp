#include "expert/temps.h"

#include <algorithm>

namespace Expert {

namespace {

using std::chrono::milliseconds;

// An ending with few pieces still lasts some twenty moves; each piece more adds about one.
constexpr int CoupsMin = 20;
constexpr int CoupsDeBase = 16;
constexpr int CoupsParDixPieces = 13;
// Kept back on the clock for the line, the other side's clock and a slow machine: a fixed
// part and a fortieth of what is left.
constexpr milliseconds Reserve{50};
constexpr int PartReserve = 40;
constexpr milliseconds Minimum{2};
// The hard limit lets a move take five times its aim, never a third of what is left.
constexpr int LimiteSurVise = 5;
constexpr int PartMax = 3;
// A change of the best move counts from this depth on: before it, the lines are too short
// to mean much.
constexpr int ProfondeurTardive = 5;
constexpr int BaisseSensible = 25; // hundredths of a man
constexpr int BaisseMax = 100;
constexpr int StablesAssez = 5;

} // namespace

int CoupsAttendus(const Dames::Position& position) {
    const int pieces = Dames::Compter(position.Occupees());
    return std::max(CoupsMin, CoupsDeBase + pieces * CoupsParDixPieces / 10);
}

Limites LimitesDuCoup(const Pendule& pendule, const Dames::Position& position) {
    const milliseconds reserve = Reserve + pendule.reste / PartReserve;
    const milliseconds utilisable = std::max(pendule.reste - reserve, milliseconds{0});
    int coups = CoupsAttendus(position);
    if (pendule.coupsAvantControle > 0) coups = std::min(coups, pendule.coupsAvantControle);
    milliseconds vise =
        std::min(utilisable / coups + pendule.increment * 3 / 4, utilisable / PartMax);
    milliseconds limite = std::min(vise * LimiteSurVise, utilisable / PartMax);
    if (pendule.plafond.count() > 0) {
        vise = std::min(vise, pendule.plafond);
        limite = std::min(limite, pendule.plafond);
    }
    Limites limites;
    limites.vise = std::max(vise, Minimum);
    limites.temps = std::max(limite, Minimum);
    return limites;
}

bool Allure::Suffit(milliseconds ecoule, const Dames::Coup& meilleur, int score, int profondeur) {
    if (limites_.vise.count() == 0)
        return limites_.temps.count() > 0 && 2 * ecoule >= limites_.temps;
    Juger(meilleur, score, profondeur);
    // Each depth takes a few times the one before: begun past half the aim, the next one would
    // end well beyond it.
    return 2 * ecoule >= limites_.vise * facteur_ / 100;
}

void Allure::Juger(const Dames::Coup& meilleur, int score, int profondeur) {
    if (premier_) {
        premier_ = false;
        precedent_ = meilleur;
        scorePrecedent_ = score;
        return;
    }
    const bool change = !(meilleur == precedent_);
    instabilite_ = instabilite_ / 2 + (change && profondeur >= ProfondeurTardive ? 100 : 0);
    stables_ = change ? 0 : stables_ + 1;
    const int baisse = scorePrecedent_ - score;
    precedent_ = meilleur;
    scorePrecedent_ = score;
    int facteur = 100 + instabilite_;
    if (baisse >= BaisseSensible) facteur += std::min(baisse, BaisseMax);
    // The same reply depth after depth, its score holding: it stands out, and needs less.
    else if (stables_ >= StablesAssez) facteur = facteur * 3 / 5;
    facteur_ = std::clamp(facteur, 50, 300);
}

} // namespace Expert
