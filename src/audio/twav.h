#pragma once

#include "audio/sortie.h"

#include <map>
#include <string>

struct Mix_Chunk;

// How TWAVPlayer plays its file, in this order. The "NoInt" ones leave a sound still
// playing alone: the new one is then not played at all.
enum TSoundType { stAsynchronous, stSynchronous, stLoop, stAsyncNoInt, stSyncNoInt, stLoopNoInt };

// The player of the sound effects: one .wav file at a time, on the effects' channel.
class TWAVPlayer {
    // First: the output must be open before WAVCapable asks about it.
    SortieAudio sortie_;

public:
    // True when the system has at least one audio output. Asked when the player is made and
    // again at every assignment, whose value is ignored.
    class TWAVCapable {
    public:
        TWAVCapable() : valeur_(SortiesAudioPresentes()) {}
        operator bool() const { return valeur_; }
        TWAVCapable& operator=(bool);

    private:
        bool valeur_;
    };

    TWAVPlayer() = default;
    ~TWAVPlayer();
    TWAVPlayer(const TWAVPlayer&) = delete;
    TWAVPlayer& operator=(const TWAVPlayer&) = delete;

    std::string FileName;
    TSoundType SoundType = stAsynchronous;
    TWAVCapable WAVCapable;
    std::string About;

    // Plays FileName as SoundType says, when WAVCapable and the file can be read; otherwise
    // nothing happens, and a sound still playing goes on.
    void Play();
    // The file of this player that the effects' channel is playing now; empty when none.
    std::string EnCours() const;

private:
    Mix_Chunk* Charger(const std::string& fichier);
    void AttendreLaFin(const Mix_Chunk* son) const;

    // Each file read once and kept: a sound must outlive its playing, and the knock of a
    // piece comes at every step of a move.
    std::map<std::string, Mix_Chunk*> sons_;
};
