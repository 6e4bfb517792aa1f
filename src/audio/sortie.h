#pragma once

// The program's one mixer output, shared by the sound player and the music player: the
// first of them to be made opens it, the last one to go closes it. Without an audio device
// it stays closed and both are silent.
class SortieAudio {
public:
    SortieAudio();
    ~SortieAudio();
    SortieAudio(const SortieAudio&) = delete;
    SortieAudio& operator=(const SortieAudio&) = delete;

    bool Ouverte() const;
};

// The effects have one channel between them: each cuts off the one before.
constexpr int CanalEffets = 0;

// True when the mixer is open and the system reports at least one audio output (or cannot
// count them: the open mixer is then proof enough).
bool SortiesAudioPresentes();
