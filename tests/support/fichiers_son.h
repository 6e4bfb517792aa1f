#pragma once

#include <string>
#include <string_view>

// Sound files that the tests make for themselves, of a length they know.

// A soft 440 Hz tone of this many milliseconds: 44.1 kHz, 16-bit mono.
void EcrireWav(const std::string& chemin, int millisecondes);
// One short note on the piano. FluidSynth keeps a piece playing until its last voice has
// died away and about two seconds more for the reverb, so this one lasts some three seconds.
void EcrireMidi(const std::string& chemin);
void EcrireOctets(const std::string& chemin, std::string_view octets);

// Sets an environment variable for as long as it lives, then puts back what was there.
class VariableTemporaire {
public:
    VariableTemporaire(const char* nom, const char* valeur);
    ~VariableTemporaire();
    VariableTemporaire(const VariableTemporaire&) = delete;
    VariableTemporaire& operator=(const VariableTemporaire&) = delete;

private:
    std::string nom_;
    bool avait_;
    std::string avant_;
};

// SDL_mixer made to look for its soundfont only where there is none: the system's own is
// otherwise found whatever SDL_SOUNDFONTS says.
struct SansSonotheque {
    VariableTemporaire forcer{"SDL_FORCE_SOUNDFONTS", "1"};
    VariableTemporaire chemin{"SDL_SOUNDFONTS", "/nulle/part/GM.sf2"};
};
