#include "game/feuille_damier.h"

// Handling window messages costs microseconds even when none is pending, and a search writes
// the board millions of times: call into the window system only when a few milliseconds
// have passed, and read the clock only every few hundred calls.
void TFeuilleDamier::PomperMessages() {
    if (++appelsDepuisPompe_ < AppelsEntrePompes) return;
    appelsDepuisPompe_ = 0;
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - dernierePompe_ < IntervallePompe) return;
    dernierePompe_ = maintenant;
    plateforme_.TraiterMessages();
}
