#include "protocols/cases_texte.h"
#include "protocols/hub.h"
#include "rules/outils.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What the engine wrote, line by line, as an interface reads it.
class Transcription {
public:
    Protocoles::SessionHub::Sortie Sortie() {
        return [this](const std::string& ligne) {
            std::lock_guard verrou(mutex_);
            lignes_.push_back(ligne);
            nouvelle_.notify_all();
        };
    }

    // The next line not read yet that begins so, waiting for it; the lines before are read.
    std::string Attendre(std::string_view debut, std::chrono::seconds delai = 60s) {
        std::unique_lock verrou(mutex_);
        std::string trouvee;
        nouvelle_.wait_for(verrou, delai, [&] {
            for (; lues_ < lignes_.size(); ++lues_)
                if (lignes_[lues_].starts_with(debut)) {
                    trouvee = lignes_[lues_++];
                    return true;
                }
            return false;
        });
        return trouvee;
    }

    std::vector<std::string> NonLues() {
        std::lock_guard verrou(mutex_);
        return {lignes_.begin() + static_cast<std::ptrdiff_t>(lues_), lignes_.end()};
    }

private:
    std::mutex mutex_;
    std::condition_variable nouvelle_;
    std::vector<std::string> lignes_;
    std::size_t lues_ = 0;
};

std::string PositionHub(const char* fen) {
    return "pos pos=" + Protocoles::EcrirePosition(Fen(fen), Protocoles::AlphabetHub);
}

// The move of a done line, checked legal where it was asked.
void VerifierCoup(const std::string& fin, const Dames::Position& position) {
    const auto ligne = Protocoles::LireLigneHub(fin);
    ASSERT_EQ(ligne.commande, "done");
    const auto coup = ligne.Valeur("move");
    ASSERT_TRUE(coup.has_value()) << fin;
    const auto lu = Protocoles::LireCoupHub(*coup, position);
    EXPECT_TRUE(std::holds_alternative<Dames::Coup>(lu)) << fin;
}

TEST(Hub, LeDebutPresenteLeMoteurEtSesReglages) {
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    for (const char* ligne : {"hub", "set-param name=tt-size value=16", "init", "ping"})
        EXPECT_TRUE(hub.Traiter(ligne));
    EXPECT_EQ(sortie.NonLues(),
              (std::vector<std::string>{std::string("id name=Quadrelle version=") +
                                            QUADRELLE_VERSION + " author=Brenvik",
                                        "param name=variant value=normal type=enum values=normal",
                                        "param name=tt-size value=64 type=int min=1 max=1024",
                                        "param name=book value=true type=bool",
                                        "param name=endgame-tables value=true type=bool",
                                        "param name=force value=11 type=int min=1 max=11",
                                        "param name=threads value=1 type=int min=1 max=64",
                                        "wait",
                                        "ready",
                                        "pong"}));
    EXPECT_FALSE(hub.Traiter("quit"));
}

// The book answers a move from the opening position at once, reported at depth 0; switched
// off, or for an analysis, a search answers. A setting that is neither true nor false is
// refused.
TEST(Hub, LeLivreSeRegle) {
    struct Cas {
        const char* reglage;
        const char* go;
        bool livre;
    } cas[] = {
        {"set-param name=book value=true", "go think", true},
        {"set-param name=book value=false", "go think", false},
        {"set-param name=endgame-tables value=false", "go think", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reglage);
        Transcription sortie;
        Protocoles::SessionHub hub(sortie.Sortie());
        hub.Traiter(c.reglage);
        hub.Traiter("init");
        hub.Traiter(PositionHub("W:W31-50:B1-20"));
        hub.Traiter("level depth=3");
        hub.Traiter(c.go);
        const std::string info = sortie.Attendre("info ");
        EXPECT_EQ(Protocoles::LireLigneHub(info).Valeur("depth"), c.livre ? "0" : "1") << info;
        VerifierCoup(sortie.Attendre("done"), Dames::PositionDeDepart());
    }
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    hub.Traiter("set-param name=book value=oui");
    EXPECT_TRUE(sortie.Attendre("error").starts_with("error message="));
}

// Every form of level gives a search that ends on its own with a legal move, after its
// reports.
TEST(Hub, ChaqueNiveauDonneUnCoup) {
    const char* niveaux[] = {"level depth=5",
                             "level nodes=20000",
                             "level move-time=0.2",
                             "level time=5 moves=40 inc=0.5",
                             "level time=3",
                             "level time=2 inc=0.1"};
    const char* fen = "W:W31-50:B1-20";
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    // The search at every level: the book would answer from the opening position.
    hub.Traiter("set-param name=book value=false");
    hub.Traiter("init");
    hub.Traiter("new-game");
    hub.Traiter(PositionHub(fen));
    for (const char* niveau : niveaux) {
        SCOPED_TRACE(niveau);
        hub.Traiter(niveau);
        hub.Traiter("go think");
        const std::string info = sortie.Attendre("info ");
        for (const char* cle : {"depth", "score", "nodes", "time", "nps", "pv"})
            EXPECT_TRUE(Protocoles::LireLigneHub(info).Valeur(cle).has_value()) << info;
        VerifierCoup(sortie.Attendre("done"), Fen(fen));
    }
    const auto profondeur = [&](const char* niveau) {
        hub.Traiter(niveau);
        hub.Traiter("go think");
        std::string derniere, ligne;
        while (!(ligne = sortie.Attendre("")).empty() && !ligne.starts_with("done"))
            derniere = ligne;
        return Protocoles::LireLigneHub(derniere).Valeur("depth");
    };
    EXPECT_EQ(profondeur("level depth=4"), "4");
}

// On several threads, a depth is still reached whole and a time still ends with a move.
TEST(Hub, PlusieursFilsDonnentUnCoup) {
    const char* fen = "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26";
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    hub.Traiter("set-param name=threads value=3");
    hub.Traiter(PositionHub(fen));
    for (const char* niveau : {"level depth=7", "level time=2 inc=0.1"}) {
        SCOPED_TRACE(niveau);
        hub.Traiter(niveau);
        hub.Traiter("go think");
        std::string derniere, ligne;
        while (!(ligne = sortie.Attendre("")).empty() && !ligne.starts_with("done"))
            derniere = ligne;
        VerifierCoup(ligne, Fen(fen));
        if (niveau == std::string_view("level depth=7")) {
            EXPECT_EQ(Protocoles::LireLigneHub(derniere).Valeur("depth"), "7");
        }
    }
}

TEST(Hub, StopDonneLeCoupDUneRechercheSansFin) {
    for (const char* go : {"go analyze", "go think", "go ponder"}) {
        SCOPED_TRACE(go);
        Transcription sortie;
        Protocoles::SessionHub hub(sortie.Sortie());
        hub.Traiter("pos pos=Wbbbbbbbbbbbbbbbbbbbbeeeeeeeeeewwwwwwwwwwwwwwwwwwww");
        hub.Traiter("level infinite");
        hub.Traiter(go);
        // Deep enough that the search is well under way, and far from its end.
        sortie.Attendre("info depth=6");
        hub.Traiter("ping");
        EXPECT_EQ(sortie.Attendre("pong"), "pong");
        for (const std::string& ligne : sortie.NonLues()) EXPECT_FALSE(ligne.starts_with("done"));
        hub.Traiter("stop");
        VerifierCoup(sortie.Attendre("done"), Dames::PositionDeDepart());
    }
}

// A search over at once (one legal move) keeps its move until stop when it analyses, and
// until ponder-hit when it ponders.
TEST(Hub, AnalyseEtReflexionGardentLeurCoupJusquAuSignal) {
    const struct {
        const char* go;
        const char* signal;
    } cas[] = {{"go analyze", "stop"}, {"go ponder", "ponder-hit"}, {"go ponder", "stop"}};
    for (const auto& [go, signal] : cas) {
        SCOPED_TRACE(std::string(go) + " " + signal);
        Transcription sortie;
        Protocoles::SessionHub hub(sortie.Sortie());
        hub.Traiter(PositionHub("W:W38:B33"));
        hub.Traiter("level depth=3");
        hub.Traiter(go);
        std::this_thread::sleep_for(200ms);
        hub.Traiter("ping");
        sortie.Attendre("pong");
        for (const std::string& ligne : sortie.NonLues()) EXPECT_FALSE(ligne.starts_with("done"));
        hub.Traiter(signal);
        EXPECT_EQ(sortie.Attendre("done"), "done move=38x29x33");
    }
}

TEST(Hub, LesMauvaisesLignesNeChangentRien) {
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    hub.Traiter(PositionHub("W:W28:B23"));
    // Each refused with an error line, the position left as it was.
    const char* fautives[] = {
        "pos pos=Wbbe",
        "pos pos=Wbbbbbbbbbbbbbbbbbbbbeeeeeeeeeewwwwwwwwwwwwwwwwwwww moves=\"32-28 28-23\"",
        "pos pos=Wbbbbbbbbbbbbbbbbbbbbeeeeeeeeeewwwwwwwwwwwwwwwwwwww moves=\"32-28 19-2x\"",
        "level depth=zero",
        "set-param name=variant value=frisian",
        "set-param name=tt-size value=0",
        "set-param name=force value=0",
        "set-param name=force value=12",
        "set-param name=force value=fort",
        "set-param name=force",
        "set-param name=threads value=0",
        "set-param name=threads value=65",
        "set-param name=threads value=deux",
    };
    for (const char* ligne : fautives) {
        SCOPED_TRACE(ligne);
        EXPECT_TRUE(hub.Traiter(ligne));
        EXPECT_TRUE(sortie.Attendre("error message=", 5s).starts_with("error")) << ligne;
    }
    // Nothing answers what is not understood.
    for (const char* ligne : {"", "   ", "bonjour", "set-param name=hash value=1"})
        EXPECT_TRUE(hub.Traiter(ligne));
    EXPECT_EQ(sortie.NonLues(), std::vector<std::string>{});
    hub.Traiter("level depth=2");
    hub.Traiter("go think");
    EXPECT_EQ(sortie.Attendre("done"), "done move=28x19x23");
}

// A step of the ladder bounds the search by its own budget, whatever the level asks; its
// refusal says the range in French.
TEST(Hub, LaForceChoisitUnEchelon) {
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    hub.Traiter("set-param name=force value=99");
    EXPECT_EQ(sortie.Attendre("error"),
              "error message=\"La force de l'expert va de 1 à 11, pas « 99 ».\"");
    hub.Traiter("set-param name=force value=1");
    hub.Traiter("new-game");
    hub.Traiter(PositionHub("W:W31-50:B1-20"));
    hub.Traiter("level depth=9");
    hub.Traiter("go think");
    EXPECT_EQ(Protocoles::LireLigneHub(sortie.Attendre("info ")).Valeur("depth"), "1");
    VerifierCoup(sortie.Attendre("done"), Fen("W:W31-50:B1-20"));
}

// The moves given after a position are played on it; the repetitions count from them.
TEST(Hub, LesCoupsDonnesSontJouesSurLaPosition) {
    Transcription sortie;
    Protocoles::SessionHub hub(sortie.Sortie());
    hub.Traiter("pos moves=\"32-28 19-23\"");
    hub.Traiter("level depth=1");
    hub.Traiter("go think");
    EXPECT_EQ(sortie.Attendre("done"), "done move=28x19x23");
}

} // namespace
