#include "audio/twav.h"
#include "support/fichiers_son.h"

#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr int LongueurCourt = 150;

// The player on the dummy audio driver, with a long sound and a short one of its own.
class SonTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    std::string long_ = Chemin("long.wav");
    std::string court = Chemin("court.wav");
    TWAVPlayer lecteur;

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        EcrireWav(long_, 4000);
        EcrireWav(court, LongueurCourt);
        ASSERT_TRUE(lecteur.WAVCapable) << "the tests run on SDL's dummy audio driver";
    }
    void TearDown() override { Mix_HaltChannel(CanalEffets); }

    std::string Chemin(const char* nom) const { return dossier.filePath(nom).toStdString(); }

    void Jouer(const std::string& fichier, TSoundType type) {
        lecteur.FileName = fichier;
        lecteur.SoundType = type;
        lecteur.Play();
    }

    // Waits, as long as it takes the machine, for the effects' channel to fall silent.
    bool Fini() {
        const Uint64 limite = SDL_GetTicks64() + 5000;
        while (!lecteur.EnCours().empty() && SDL_GetTicks64() < limite) SDL_Delay(5);
        return lecteur.EnCours().empty();
    }
};

TEST_F(SonTest, LesSixModes) {
    struct Cas {
        TSoundType type;
        bool coupe;  // a sound still playing is cut off; otherwise the new one is not played
        bool attend; // Play returns when the sound has ended
        bool boucle; // the sound plays again until something stops it
    } cas[] = {
        {stAsynchronous, true, false, false},
        {stSynchronous, true, true, false},
        {stLoop, true, false, true},
        {stAsyncNoInt, false, false, false},
        {stSyncNoInt, false, true, false},
        {stLoopNoInt, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        // Over a long sound still playing.
        Jouer(long_, stAsynchronous);
        Jouer(court, c.type);
        if (!c.coupe) EXPECT_EQ(lecteur.EnCours(), long_);
        else EXPECT_EQ(lecteur.EnCours(), c.attend ? "" : court);
        Mix_HaltChannel(CanalEffets);

        // On a silent channel: the sound is heard, and lasts as long as the mode says.
        Jouer(court, c.type);
        EXPECT_EQ(lecteur.EnCours(), c.attend ? "" : court);
        if (c.boucle) {
            SDL_Delay(4 * LongueurCourt);
            EXPECT_EQ(lecteur.EnCours(), court) << "a loop plays on";
        } else {
            EXPECT_TRUE(Fini());
        }
        Mix_HaltChannel(CanalEffets);
    }
}

// The game's own use: each effect cuts off the one before and never holds the game up.
TEST_F(SonTest, UnEffetCoupeLePrecedent) {
    Jouer(long_, stAsynchronous);
    Jouer(court, stAsynchronous);
    EXPECT_EQ(lecteur.EnCours(), court);
    EXPECT_TRUE(Fini());
}

// A file that cannot be played is silent, and leaves the sound still playing alone.
TEST_F(SonTest, UnFichierManquantOuAbimeSeTait) {
    using namespace std::string_view_literals;
    const std::string vide = Chemin("vide.wav"), texte = Chemin("texte.wav"),
                      entete = Chemin("entete.wav"), tronque = Chemin("tronque.wav");
    EcrireOctets(vide, "");
    EcrireOctets(texte, "Ceci n'est pas un son.\n");
    EcrireOctets(entete, "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0"sv);
    // A real file cut inside its format block.
    EcrireWav(tronque, 100);
    std::string debut(30, '\0');
    std::ifstream(tronque, std::ios::binary).read(debut.data(), 30);
    EcrireOctets(tronque, debut);
    for (const std::string& fichier : {Chemin("absent.wav"),
                                       std::string(),
                                       vide,
                                       texte,
                                       entete,
                                       tronque,
                                       dossier.path().toStdString()}) {
        SCOPED_TRACE(fichier);
        Jouer(long_, stAsynchronous);
        Jouer(fichier, stAsynchronous);
        EXPECT_EQ(lecteur.EnCours(), long_);
        Jouer(fichier, stSynchronous);
        EXPECT_EQ(lecteur.EnCours(), long_);
    }
}

TEST_F(SonTest, WAVCapableSeRecalculeEtIgnoreLaValeurDonnee) {
    lecteur.WAVCapable = false;
    EXPECT_TRUE(lecteur.WAVCapable);
    lecteur.About = "Quadrelle";
    Jouer(court, stAsynchronous);
    EXPECT_EQ(lecteur.EnCours(), court);
}

// No audio at all: SDL asked for a driver that does not exist. Even the synchronous mode
// returns at once, having played nothing.
TEST(SansSortieAudio, LeLecteurSeTait) {
    QTemporaryDir dossier;
    const std::string court = dossier.filePath("court.wav").toStdString();
    EcrireWav(court, 2000);
    VariableTemporaire pilote("SDL_AUDIODRIVER", "aucun");
    TWAVPlayer lecteur;
    EXPECT_FALSE(lecteur.WAVCapable);
    lecteur.WAVCapable = true;
    EXPECT_FALSE(lecteur.WAVCapable);
    for (TSoundType type : {stAsynchronous, stSynchronous, stLoop}) {
        lecteur.FileName = court;
        lecteur.SoundType = type;
        lecteur.Play();
        EXPECT_EQ(lecteur.EnCours(), "") << type;
    }
}

} // namespace
