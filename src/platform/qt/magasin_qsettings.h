#pragma once

#include "platform/magasin_reglages.h"

#include <QSettings>

#include <optional>

// The settings of the game for the user who runs it: on Linux a text file under
// ~/.config/Brenvik.
class MagasinQSettings : public MagasinReglages {
public:
    bool Ouvrir() override;
    std::optional<std::string> Lire(const std::string& nom) override;
    void Ecrire(const std::string& nom, const std::string& valeur) override;
    bool Fermer() override;

private:
    std::optional<QSettings> reglages_;
};
