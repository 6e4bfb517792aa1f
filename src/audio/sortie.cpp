#include "audio/sortie.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int Frequence = 44100;
// About 23 ms at 44.1 kHz: a knock heard with the piece that makes it, and room enough
// for the tune's synthesis on a busy machine.
constexpr int TailleTampon = 1024;

int utilisateurs = 0;
bool ouverte = false;

bool Ouvrir() {
    // SDL's audio brings its events, whose handlers would turn SIGINT and SIGTERM into
    // messages nobody reads: the game would no longer stop on Ctrl+C or a kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Frequence, AUDIO_S16SYS, 2, TailleTampon) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CanalEffets + 1);
    return true;
}

} // namespace

SortieAudio::SortieAudio() {
    // A device that failed is not asked again while someone holds the output: asking costs
    // time at every sound, and the answer would not change.
    if (utilisateurs++ == 0) ouverte = Ouvrir();
}

SortieAudio::~SortieAudio() {
    if (--utilisateurs > 0 || !ouverte) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ouverte = false;
}

bool SortieAudio::Ouverte() const { return ouverte; }

bool SortiesAudioPresentes() { return ouverte && SDL_GetNumAudioDevices(0) != 0; }
