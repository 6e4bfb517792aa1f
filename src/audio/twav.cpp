#include "audio/twav.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

struct TJeu {
    bool coupe;  // cuts off a sound still playing; otherwise leaves it and plays nothing
    bool attend; // returns when the sound has ended
    bool boucle; // repeats until stopped or cut off
};

// By TSoundType, in its order.
constexpr TJeu Jeux[] = {
    {true, false, false},  // stAsynchronous
    {true, true, false},   // stSynchronous
    {true, false, true},   // stLoop
    {false, false, false}, // stAsyncNoInt
    {false, true, false},  // stSyncNoInt
    {false, false, true},  // stLoopNoInt
};

// A stalled device must not hold the game for ever: a synchronous sound waits at most its
// own length and this much more.
constexpr Uint32 MargeAttente = 1000;

Uint32 Duree(const Mix_Chunk* son) {
    int frequence = 0, canaux = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequence, &format, &canaux) == 0) return 0;
    const auto octetsParSeconde =
        static_cast<Uint32>(frequence * canaux) * SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<Uint32>(static_cast<Uint64>(son->alen) * 1000 / octetsParSeconde);
}

} // namespace

TWAVPlayer::TWAVCapable& TWAVPlayer::TWAVCapable::operator=(bool) {
    valeur_ = SortiesAudioPresentes();
    return *this;
}

TWAVPlayer::~TWAVPlayer() {
    for (auto& [fichier, son] : sons_) Mix_FreeChunk(son);
}

void TWAVPlayer::Play() {
    if (!WAVCapable) return;
    Mix_Chunk* son = Charger(FileName);
    if (son == nullptr) return;
    const TJeu& jeu = Jeux[SoundType];
    if (!jeu.coupe && Mix_Playing(CanalEffets)) return;
    if (Mix_PlayChannel(CanalEffets, son, jeu.boucle ? -1 : 0) < 0) return;
    if (jeu.attend) AttendreLaFin(son);
}

std::string TWAVPlayer::EnCours() const {
    if (!sortie_.Ouverte() || !Mix_Playing(CanalEffets)) return {};
    const Mix_Chunk* son = Mix_GetChunk(CanalEffets);
    for (const auto& [fichier, charge] : sons_)
        if (charge == son) return fichier;
    return {};
}

Mix_Chunk* TWAVPlayer::Charger(const std::string& fichier) {
    const auto trouve = sons_.find(fichier);
    if (trouve != sons_.end()) return trouve->second;
    Mix_Chunk* son = Mix_LoadWAV(fichier.c_str());
    if (son != nullptr) sons_[fichier] = son;
    return son;
}

void TWAVPlayer::AttendreLaFin(const Mix_Chunk* son) const {
    const Uint64 limite = SDL_GetTicks64() + Duree(son) + MargeAttente;
    while (Mix_Playing(CanalEffets) && Mix_GetChunk(CanalEffets) == son &&
           SDL_GetTicks64() < limite)
        SDL_Delay(2);
}
