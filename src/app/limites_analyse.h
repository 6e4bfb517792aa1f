#pragma once

#include "common/ligne_commande.h"
#include "expert/moteur.h"

#include <string>
#include <variant>

// The search's limit of an analysis, "--temps MS" or "--profondeur N", one or the other, the
// time by default; else the French message (the usage when both are given).
inline std::variant<Expert::Limites, std::string> LireLimites(const Commun::LigneCommande& ligne,
                                                              int tempsParDefautMs, int tempsMaxMs,
                                                              const std::string& usage) {
    if (ligne.A("--temps") && ligne.A("--profondeur")) return usage;
    Expert::Limites limites;
    const auto profondeur =
        ligne.Nombre("--profondeur", 0, 1, Expert::ProfondeurMax, "La profondeur");
    if (const auto* message = std::get_if<std::string>(&profondeur)) return *message;
    const auto temps = ligne.Nombre("--temps", tempsParDefautMs, 1, tempsMaxMs, "Le temps");
    if (const auto* message = std::get_if<std::string>(&temps)) return *message;
    if (ligne.A("--profondeur")) limites.profondeur = std::get<int>(profondeur);
    else limites.temps = std::chrono::milliseconds(std::get<int>(temps));
    return limites;
}
