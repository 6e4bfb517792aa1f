#include "audio/musique.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

TMediaPlayer::~TMediaPlayer() { Close(); }

void TMediaPlayer::Open() {
    Close();
    if (!sortie_.Ouverte()) return;
    // SDL_mixer's Timidity, its second way to play MIDI, would otherwise also look for a
    // "timidity.cfg" in the working folder: the game reads nothing from there.
    if (std::getenv("TIMIDITY_CFG") == nullptr) Mix_SetTimidityCfg("/etc/timidity/timidity.cfg");
    ouverture_ = std::async(std::launch::async, [fichier = FileName] {
        // The music is not wanted before the first tick, a second after the start: the
        // loading takes what the window leaves of the processor, never the window's time.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        _Mix_Music* musique = Mix_LoadMUS(fichier.c_str());
        // SDL keeps its error messages per thread, and frees them itself only for its own.
        SDL_TLSCleanup();
        return musique;
    });
}

void TMediaPlayer::Close() {
    if (Ouverte() == nullptr) return;
    Mix_FreeMusic(musique_);
    musique_ = nullptr;
}

// A stopped piece is only paused, so that it goes on where it was; one that played to its
// end is no longer playing at all and starts again from its beginning.
void TMediaPlayer::Play() {
    if (Ouverte() == nullptr) return;
    if (!Mix_PlayingMusic()) Mix_PlayMusic(musique_, 0);
    else if (Mix_PausedMusic()) Mix_ResumeMusic();
}

// A piece still being opened is not playing: nothing to wait for.
void TMediaPlayer::Stop() {
    if (EnOuverture() || Ouverte() == nullptr) return;
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

TMPModes TMediaPlayer::Mode() {
    if (EnOuverture() || Ouverte() == nullptr) return mpNotReady;
    return Mix_PlayingMusic() && !Mix_PausedMusic() ? mpPlaying : mpStopped;
}

bool TMediaPlayer::EnOuverture() const {
    return ouverture_.valid() &&
           ouverture_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

_Mix_Music* TMediaPlayer::Ouverte() {
    if (ouverture_.valid()) musique_ = ouverture_.get();
    return musique_;
}
