#include "audio/musique.h"
#include "support/fichiers_son.h"

#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

namespace {

// What the mixer has sent out: how many sample frames (how much of a piece was played,
// whatever the speed of the machine) and the loudest sample.
std::atomic<long> trames{0};
std::atomic<int> crete{0};

void Ecouter(void*, Uint8* flux, int octets) {
    const auto* echantillons = reinterpret_cast<const Sint16*>(flux);
    int plusFort = 0;
    for (int i = 0; i < octets / 2; ++i)
        plusFort = std::max(plusFort, std::abs(int(echantillons[i])));
    if (plusFort > crete) crete = plusFort;
    trames += octets / 4; // 16-bit stereo
}

// FluidSynth dithers its output: its silence strays a sample step or two from zero.
constexpr int SilenceTramee = 2;

class MusiqueTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::string piece = dossier.filePath("piece.mid").toStdString();
    TMediaPlayer lecteur;

    void SetUp() override {
        EcrireMidi(piece);
        Mix_SetPostMix(Ecouter, nullptr);
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    // Opens the file and plays it, which waits for the opening to end.
    void OuvrirEtJouer(const std::string& fichier) {
        lecteur.FileName = fichier;
        lecteur.Open();
        lecteur.Play();
    }

    template <class Condition> static bool Attendre(Condition condition) {
        const Uint64 limite = SDL_GetTicks64() + 15000;
        while (!condition() && SDL_GetTicks64() < limite) SDL_Delay(5);
        return condition();
    }

    // The frames played from now until the piece ends.
    long JusquALaFin() {
        const long debut = trames;
        EXPECT_TRUE(Attendre([&] { return lecteur.Mode() == mpStopped; }));
        return trames - debut;
    }
};

TEST_F(MusiqueTest, ArretReprisEtRetourAuDebut) {
    EXPECT_EQ(lecteur.Mode(), mpNotReady);
    OuvrirEtJouer(piece);
    ASSERT_EQ(lecteur.Mode(), mpPlaying) << "no General MIDI soundfont for SDL_mixer?";
    const long entiere = JusquALaFin();
    ASSERT_GT(entiere, 44100) << "a piece of a note and its reverb";
    EXPECT_GT(crete, 0) << "the note is heard";

    // Standing at its end, the piece starts again from its beginning.
    lecteur.Play();
    EXPECT_EQ(lecteur.Mode(), mpPlaying);
    const long debut = trames;
    ASSERT_TRUE(Attendre([&] { return trames - debut > entiere / 2; }));
    lecteur.Stop();
    EXPECT_EQ(lecteur.Mode(), mpStopped) << "a stop is at once";
    SDL_Delay(300);
    EXPECT_EQ(lecteur.Mode(), mpStopped);

    // After a stop it goes on from where it was: only the second half is left to play.
    lecteur.Play();
    EXPECT_EQ(lecteur.Mode(), mpPlaying);
    const long reste = JusquALaFin();
    EXPECT_LT(reste, entiere * 3 / 4);
    EXPECT_GT(trames - debut, entiere * 3 / 4) << "restarted from its beginning";
}

// Without a file, with a damaged one or without a soundfont nothing is heard. FluidSynth
// takes a damaged file, or one without soundfont once it has had one, for a piece of no
// note: it then stands "playing" its two seconds of grace in silence.
TEST_F(MusiqueTest, SansPieceJouableRienNeSEntend) {
    const std::string abimee = dossier.filePath("abimee.mid").toStdString();
    EcrireOctets(abimee, std::string_view("MThd\0\0\0\6 ceci n'est pas une musique", 35));
    struct Cas {
        const char* quoi;
        std::string fichier;
        bool sansSonotheque;
    } cas[] = {
        {"file missing", dossier.filePath("absente.mid").toStdString(), false},
        {"file damaged", abimee, false},
        {"soundfont missing", piece, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::optional<SansSonotheque> sansSonotheque;
        if (c.sansSonotheque) sansSonotheque.emplace();
        crete = 0;
        OuvrirEtJouer(c.fichier);
        const long debut = trames;
        ASSERT_TRUE(Attendre([&] { return trames - debut > 44100 / 2; }));
        EXPECT_LE(crete, SilenceTramee);
        lecteur.Stop();
        EXPECT_NE(lecteur.Mode(), mpPlaying);
        lecteur.Close();
    }
}

} // namespace
