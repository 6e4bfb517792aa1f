#pragma once

#include "game/langue.h"
#include "study/analyste.h"

#include <chrono>
#include <cstddef>

// The analysis panel's settings and what it says of them.

inline constexpr int NbLimitesAnalyse = 6;
inline constexpr std::size_t NbLignesAnalyseMax = 5;
// More threads than this help one search little in the window, and leave the desktop none.
inline constexpr int ProcesseursMax = 8;
inline constexpr Etude::LimitesAnalyse LimiteAnalyseParDefaut = {
    .profondeur = Expert::ProfondeurMax, .temps = std::chrono::minutes(1)};

namespace Texte {
inline constexpr const char* PauseAnalyse = QT_TRANSLATE_NOOP("Quadrelle", "Suspendre l'analyse");
inline constexpr const char* ReprendreAnalyse =
    QT_TRANSLATE_NOOP("Quadrelle", "Reprendre l'analyse");
inline constexpr const char* AnalyseSuspendue =
    QT_TRANSLATE_NOOP("Quadrelle", "Analyse suspendue : F6 la reprend.");
inline constexpr const char* AnalyseReprise = QT_TRANSLATE_NOOP("Quadrelle", "L'analyse reprend.");
inline constexpr const char* AnalyseALaLimite =
    QT_TRANSLATE_NOOP("Quadrelle", "Analyse arrêtée à sa limite (Options, Limite de l'analyse).");
} // namespace Texte
