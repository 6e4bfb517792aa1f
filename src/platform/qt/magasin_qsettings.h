#pragma once

#include "platform/magasin_reglages.h"

#include <QSettings>

#include <functional>
#include <optional>

// The settings of the game for the user who runs it: on Linux a text file under
// ~/.config/Brenvik.
class MagasinQSettings : public MagasinReglages {
public:
    // Told once, in the window's language, when a settings file is set aside.
    using Avertir = std::function<void(const std::string& message)>;
    explicit MagasinQSettings(Avertir avertir = {}) : avertir_(std::move(avertir)) {}

    bool Ouvrir() override;
    std::optional<std::string> Lire(const std::string& nom) override;
    void Ecrire(const std::string& nom, const std::string& valeur) override;
    bool Fermer() override;

private:
    std::optional<QSettings> reglages_;
    Avertir avertir_;
    bool averti_ = false;
};
