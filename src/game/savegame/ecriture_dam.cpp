#include "game/savegame/ecriture_dam.h"

#include "game/savegame/cp1252.h"

std::string TexteDam(const PartieSauvegardee& partie) {
    std::string texte;
    const auto ligne = [&texte](const std::string& utf8) {
        texte += Utf8VersCp1252(utf8);
        texte += "\r\n";
    };
    ligne(Dam::EnTete);
    ligne(Dam::Signature);
    for (std::uint8_t code : partie.Plateau) ligne(std::to_string(code));
    ligne(partie.Message.value_or(""));
    ligne(std::to_string(partie.TasJoueur));
    ligne(std::to_string(partie.TasOrdi));
    ligne(partie.CouleurInverse ? Dam::CouleurInverseVraie : Dam::CouleurInverseFausse);
    ligne(Dam::PrefixeNiveau + std::to_string(partie.Niveau));
    return texte;
}
