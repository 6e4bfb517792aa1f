#pragma once

#include <optional>
#include <string>

// The per-user settings store: one key holding a few text values.
class MagasinReglages {
public:
    virtual ~MagasinReglages() = default;

    // Opens the key, creating it when it is missing; false when it cannot be had.
    virtual bool Ouvrir() = 0;
    // The value, or nothing when it is missing or is not a text.
    virtual std::optional<std::string> Lire(const std::string& nom) = 0;
    virtual void Ecrire(const std::string& nom, const std::string& valeur) = 0;
    // Closes the key, keeping what was written; false when it could not be kept.
    virtual bool Fermer() = 0;
};
