// Plays each sound or music file given through the game's own players into SDL's disk audio
// driver, then reads back what the mixer sent out: how many samples are not silent, how
// long the sound lasts, its peak and its loudest tenth of a second. Fails when a file gives
// no sound or reaches full scale.
//   ecoute_disque Ping.wav Dame.wav ... Musique.mid
#include "audio/musique.h"
#include "audio/twav.h"
#include "common/ligne_commande.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Taux = 44100;
constexpr int Canaux = 2;
// FluidSynth dithers its output: its silence strays a sample step or two from zero.
constexpr int SilenceTramee = 2;

struct Bilan {
    long nonSilencieux = 0;
    double secondes = 0;
    int crete = 0;
    long satures = 0;
    double intensite = 0;
};

double Decibels(double niveau) { return niveau > 0 ? 20 * std::log10(niveau) : -INFINITY; }

// Plays the file to its end; the disk driver writes as fast as it can mix.
void Jouer(const std::string& fichier) {
    if (fichier.ends_with(".mid")) {
        TMediaPlayer musique;
        musique.FileName = fichier;
        musique.Open();
        musique.Play();
        while (musique.Mode() == mpPlaying) SDL_Delay(10);
        return;
    }
    TWAVPlayer son;
    son.FileName = fichier;
    son.SoundType = stSynchronous;
    son.Play();
}

std::vector<std::int16_t> Lire(const std::string& brut) {
    std::ifstream entree(brut, std::ios::binary);
    std::vector<std::int16_t> echantillons;
    std::int16_t v;
    while (entree.read(reinterpret_cast<char*>(&v), sizeof v)) echantillons.push_back(v);
    return echantillons;
}

Bilan Mesurer(const std::vector<std::int16_t>& e) {
    Bilan b;
    long premier = -1, dernier = -1;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const int v = std::abs(static_cast<int>(e[i]));
        if (v <= SilenceTramee) continue;
        ++b.nonSilencieux;
        if (premier < 0) premier = static_cast<long>(i);
        dernier = static_cast<long>(i);
        b.crete = std::max(b.crete, v);
        if (v >= 32767) ++b.satures;
    }
    if (premier >= 0) b.secondes = double(dernier / Canaux - premier / Canaux + 1) / Taux;
    // The loudest tenth of a second, as the generator of the effects measures it.
    const std::size_t fenetre = Taux / 10 * Canaux;
    double somme = 0, plusForte = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        somme += double(e[i]) * e[i];
        if (i >= fenetre) somme -= double(e[i - fenetre]) * e[i - fenetre];
        plusForte = std::max(plusForte, somme);
    }
    b.intensite = std::sqrt(plusForte / double(fenetre)) / 32768;
    return b;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto lue = Commun::LigneCommande::Lire(
        {argv + 1, argv + argc},
        {.motsMax = static_cast<std::size_t>(argc), .usage = "Usage : ecoute_disque FICHIER..."});
    if (const auto* refus = std::get_if<std::string>(&lue)) {
        std::fprintf(stderr, "%s\n", refus->c_str());
        return 1;
    }
    const std::string brut = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                             "/ecoute_disque." + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", brut.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    int echecs = 0;
    std::printf(
        "%-12s %12s %9s %11s %15s\n", "fichier", "non muets", "durée", "crête", "intensité");
    for (const std::string& fichier : std::get<Commun::LigneCommande>(lue).Mots()) {
        Jouer(fichier);
        const Bilan b = Mesurer(Lire(brut));
        std::remove(brut.c_str());
        const std::string nom = fichier.substr(fichier.find_last_of('/') + 1);
        std::printf("%-12s %12ld %7.2f s %6.1f dBFS %9.1f dBFS%s\n",
                    nom.c_str(),
                    b.nonSilencieux,
                    b.secondes,
                    Decibels(b.crete / 32768.0),
                    Decibels(b.intensite),
                    b.nonSilencieux == 0 ? "  MUET"
                    : b.satures > 0      ? "  SATURÉ"
                                         : "");
        echecs += b.nonSilencieux == 0 || b.satures > 0;
    }
    return echecs == 0 ? 0 : 1;
}
