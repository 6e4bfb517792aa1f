#pragma once

#include "audio/sortie.h"

#include <future>
#include <string>

struct _Mix_Music;

// What the music player is doing. The game only asks whether it is stopped: never started,
// stopped, or played to its end.
enum TMPModes { mpNotReady, mpStopped, mpPlaying };

// The player of the game's music: one MIDI file, synthesised with the system's General MIDI
// soundfont. Without audio, soundfont or a readable file it stays not ready and silent.
class TMediaPlayer {
    SortieAudio sortie_;

public:
    TMediaPlayer() = default;
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    std::string FileName;

    // Opens FileName, closing the piece opened before. The synthesiser and its soundfont take
    // a good part of a second to load: that happens on a thread of its own, and the player
    // is not ready meanwhile. Play and Close wait for it.
    void Open();
    void Close();
    // From the beginning when never started or standing at the end of the piece, from where
    // it stopped otherwise.
    void Play();
    // Stops where it is: the next Play goes on from there.
    void Stop();
    // Never waits: a piece still being opened is not ready.
    TMPModes Mode();

private:
    bool EnOuverture() const;
    _Mix_Music* Ouverte();

    std::future<_Mix_Music*> ouverture_;
    _Mix_Music* musique_ = nullptr;
};
