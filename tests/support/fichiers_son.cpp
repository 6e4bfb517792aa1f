#include "support/fichiers_son.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace {

void Mot(std::string& octets, std::uint32_t valeur, int taille) {
    for (int i = 0; i < taille; ++i) octets += static_cast<char>(valeur >> (8 * i) & 0xFF);
}

} // namespace

void EcrireOctets(const std::string& chemin, std::string_view octets) {
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<long>(octets.size()));
}

void EcrireWav(const std::string& chemin, int millisecondes) {
    constexpr std::uint32_t Taux = 44100;
    const std::uint32_t echantillons = Taux * static_cast<std::uint32_t>(millisecondes) / 1000;
    std::string octets = "RIFF";
    Mot(octets, 36 + 2 * echantillons, 4);
    octets += "WAVEfmt ";
    Mot(octets, 16, 4);
    Mot(octets, 1, 2); // PCM
    Mot(octets, 1, 2); // mono
    Mot(octets, Taux, 4);
    Mot(octets, Taux * 2, 4);
    Mot(octets, 2, 2);
    Mot(octets, 16, 2);
    octets += "data";
    Mot(octets, 2 * echantillons, 4);
    for (std::uint32_t i = 0; i < echantillons; ++i) {
        const double v = 0.1 * std::sin(2 * std::numbers::pi * 440 * i / Taux);
        Mot(octets, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)), 2);
    }
    EcrireOctets(chemin, octets);
}

void EcrireMidi(const std::string& chemin) {
    using namespace std::string_view_literals;
    // Format 0, 480 ticks a beat; middle C struck, released 48 ticks later, end of track.
    EcrireOctets(chemin,
                 "MThd\0\0\0\6\0\0\0\1\1\xE0"
                 "MTrk\0\0\0\14\0\x90\x3C\x64\x30\x80\x3C\0\0\xFF\x2F\0"sv);
}

VariableTemporaire::VariableTemporaire(const char* nom, const char* valeur) : nom_(nom) {
    const char* avant = std::getenv(nom);
    avait_ = avant != nullptr;
    if (avait_) avant_ = avant;
    setenv(nom, valeur, 1);
}

VariableTemporaire::~VariableTemporaire() {
    if (avait_) setenv(nom_.c_str(), avant_.c_str(), 1);
    else unsetenv(nom_.c_str());
}
