#include "protocols/dxp_match.h"
#include "protocols/dxp_messages.h"
#include "protocols/dxp_service.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>
#include <thread>

namespace {

using namespace Protocoles;
using namespace std::chrono_literals;

// Every wait of the side under test, so that a case that would hang fails in seconds.
constexpr Millisecondes Delai = 1500ms;
constexpr Millisecondes Patience = 20000ms;

class Journal {
public:
    Protocoles::Journal Ecrire() {
        return [this](const std::string& ligne) {
            std::lock_guard verrou(mutex_);
            texte_ += ligne + "\n";
        };
    }
    std::string Texte() {
        std::lock_guard verrou(mutex_);
        return texte_;
    }

private:
    std::mutex mutex_;
    std::string texte_;
};

// The next message of the line, read by the test's own side.
MessageDxp Lire(Liaison& liaison) {
    const auto recu = liaison.Recevoir(Patience);
    if (!std::holds_alternative<std::string>(recu)) {
        ADD_FAILURE() << "no message";
        return Discussion{};
    }
    const auto lu = LireMessage(std::get<std::string>(recu));
    if (const auto* erreur = std::get_if<std::string>(&lu)) {
        ADD_FAILURE() << *erreur;
        return Discussion{};
    }
    return std::get<MessageDxp>(lu);
}

using Recu = std::variant<std::string, Incident>;

// A connection of the test's own, whose socket it also writes raw bytes to.
int ConnecterBrut(int port) {
    const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    return prise;
}

// A game asked for on the line, Quadrelle with Black, and accepted.
void Demander(Liaison& liaison, const std::string& nom = "Essai", int centiemes = 100) {
    DemandePartie demande;
    demande.nom = nom;
    demande.campSuiveur = Dames::Camp::Noir;
    demande.centiemes = centiemes;
    demande.coups = 999;
    ASSERT_TRUE(liaison.Envoyer(EcrireMessage(demande)));
    EXPECT_EQ(Lire(liaison), MessageDxp(AcceptationPartie{NomDxp, Acceptation::Oui}));
}

// The test resigns and wants no other game; the follower answers and lets the line go.
void Abandonner(Liaison& liaison) {
    ASSERT_TRUE(liaison.Envoyer(EcrireMessage(FinPartie{Raison::JePerds, false})));
    EXPECT_EQ(Lire(liaison), MessageDxp(FinPartie{Raison::JeGagne, true}));
}

// Quadrelle follows on a free port of this machine, in a thread; the test is the initiator.
class Suiveur {
public:
    Suiveur() {
        auto ouverte = Ecoute::Ouvrir("127.0.0.1", 0);
        ecoute_.emplace(std::move(std::get<Ecoute>(ouverte)));
        fil_ = std::thread([this] {
            auto liaison = ecoute_->Accepter(Patience);
            if (liaison) Suivre(*liaison, moteur_, Delai, journal.Ecrire());
        });
        brut = ConnecterBrut(ecoute_->Port());
        pair.emplace(brut);
    }
    // The follower must be done with the connection: its thread ends.
    void Finir() {
        if (fil_.joinable()) fil_.join();
    }
    ~Suiveur() { Finir(); }

    // A game asked for, Quadrelle with Black: the test moves first.
    void Commencer(const std::string& nom = "Essai", int centiemes = 100) {
        Demander(*pair, nom, centiemes);
    }

    Journal journal;
    std::optional<Liaison> pair;
    int brut;

private:
    Expert::Moteur moteur_{1};
    std::optional<Ecoute> ecoute_;
    std::thread fil_;
};

// Quadrelle serves its listening socket in a thread, as "quadrelle dxp --ecoute" does.
class Service {
public:
    Service() : ecoute_(std::get<Ecoute>(Ecoute::Ouvrir("127.0.0.1", 0))) {
        fil_ = std::thread([this] { Servir(ecoute_, moteur_, Delai, journal.Ecrire()); });
    }
    ~Service() {
        ecoute_.Interrompre();
        fil_.join();
    }
    int Port() const { return ecoute_.Port(); }

    Journal journal;

private:
    Expert::Moteur moteur_{1};
    Ecoute ecoute_;
    std::thread fil_;
};

// The follower lets go of a line that brings no request in time, and serves the next.
TEST(DxpRobustesse, UneConnexionSansDemandeEstLacheeEtLaSuivanteServie) {
    const struct {
        std::string envoi;
        const char* journal;
        const char* pourquoi;
    } cas[] = {
        {"", "", "silent"},
        {"R01Essai", "", "half a request"},
        {std::string("Cbonjour\0", 9), "L'initiateur dit : bonjour", "chat, but no request"},
        {std::string("Cl\x1b[2J\0", 7), "L'initiateur dit : l?[2J", "chat with an escape"},
    };
    for (const auto& [envoi, journal, pourquoi] : cas) {
        SCOPED_TRACE(pourquoi);
        Service service;
        const int brut = ConnecterBrut(service.Port());
        Liaison muette(brut);
        ASSERT_EQ(::send(brut, envoi.data(), envoi.size(), MSG_NOSIGNAL), ssize_t(envoi.size()));
        EXPECT_EQ(muette.Recevoir(Patience), Recu(Incident::Coupure));
        Liaison suivante(ConnecterBrut(service.Port()));
        Demander(suivante);
        Abandonner(suivante);
        const std::string texte = service.journal.Texte();
        EXPECT_NE(texte.find("Liaison fermée : pas de demande de partie en 1 s."),
                  std::string::npos)
            << texte;
        EXPECT_NE(texte.find(journal), std::string::npos) << texte;
    }
}

// While a game is played, another initiator is refused at once, and the game goes on.
TEST(DxpRobustesse, UnAutreInitiateurEstRefuseSansAttendrePendantUnePartie) {
    Service service;
    Liaison joueur(ConnecterBrut(service.Port()));
    Demander(joueur);
    Liaison autre(ConnecterBrut(service.Port()));
    DemandePartie demande;
    demande.nom = "Autre";
    ASSERT_TRUE(autre.Envoyer(EcrireMessage(demande)));
    EXPECT_EQ(Lire(autre), MessageDxp(AcceptationPartie{NomDxp, Acceptation::PasMaintenant}));
    EXPECT_EQ(autre.Recevoir(Patience), Recu(Incident::Coupure));
    ASSERT_TRUE(joueur.Envoyer("M0000322800"));
    EXPECT_TRUE(std::holds_alternative<CoupDxp>(Lire(joueur)));
    Abandonner(joueur);
    EXPECT_NE(service.journal.Texte().find("Connexion refusée"), std::string::npos)
        << service.journal.Texte();
}

// What a bad initiator does once the game has begun; Quadrelle ends it with the reason
// "unknown" and says why.
TEST(DxpRobustesse, UnInitiateurFautifVoitLaPartieFinieSansResultat) {
    const struct {
        std::string envoi;
        const char* journal;
        const char* pourquoi;
    } cas[] = {
        {"Xpas du tout", "la lettre du message est inconnue", "garbage"},
        {"M00003222", "il manque le nombre de prises", "a move cut short"},
        {"M0000322200", "qui n'est pas permis", "an illegal move"},
        {"A" + std::string(32, ' ') + "0", "au milieu de la partie", "a message out of place"},
        {"", "ne répond plus", "silence"},
    };
    for (const auto& [envoi, journal, pourquoi] : cas) {
        SCOPED_TRACE(pourquoi);
        Suiveur suiveur;
        suiveur.Commencer();
        if (!envoi.empty()) {
            ASSERT_TRUE(suiveur.pair->Envoyer(envoi));
        }
        EXPECT_EQ(Lire(*suiveur.pair), MessageDxp(FinPartie{Raison::Inconnue, true}));
        // Answered, and told that no other game follows: the follower lets the line go.
        suiveur.pair->Envoyer(EcrireMessage(FinPartie{Raison::Inconnue, false}));
        suiveur.Finir();
        EXPECT_NE(suiveur.journal.Texte().find(journal), std::string::npos)
            << suiveur.journal.Texte();
    }
}

// The line cut by the initiator, between two messages or after half of one (no NUL).
TEST(DxpRobustesse, UneLiaisonCoupeeFinitLaPartie) {
    for (const bool entame : {true, false}) {
        SCOPED_TRACE(entame ? "in the middle of a message" : "between messages");
        Suiveur suiveur;
        suiveur.Commencer();
        if (entame) {
            ASSERT_EQ(::send(suiveur.brut, "M0000", 5, MSG_NOSIGNAL), 5);
        }
        suiveur.pair.reset();
        suiveur.Finir();
        EXPECT_NE(suiveur.journal.Texte().find(entame ? "au milieu d'un message"
                                                      : "l'adversaire a coupé la liaison"),
                  std::string::npos)
            << suiveur.journal.Texte();
    }
}

// A take-back is refused and a chat line heard; the game goes on.
TEST(DxpRobustesse, LaDiscussionEtLaReprisePolimentRefuseeNArretentPasLaPartie) {
    Suiveur suiveur;
    suiveur.Commencer();
    ASSERT_TRUE(suiveur.pair->Envoyer("Cbonne partie"));
    ASSERT_TRUE(suiveur.pair->Envoyer("B001W"));
    EXPECT_EQ(Lire(*suiveur.pair), MessageDxp(RetourRepondu{ReponseRetour::Refuse}));
    ASSERT_TRUE(suiveur.pair->Envoyer("M0000322800"));
    const MessageDxp reponse = Lire(*suiveur.pair);
    ASSERT_TRUE(std::holds_alternative<CoupDxp>(reponse));
    Dames::Position apres = Dames::PositionDeDepart();
    apres.Jouer(*CoupLegal(CoupDxp{0, 32, 28, {}}, apres));
    EXPECT_TRUE(CoupLegal(std::get<CoupDxp>(reponse), apres));
    ASSERT_TRUE(suiveur.pair->Envoyer(EcrireMessage(FinPartie{Raison::JePerds, false})));
    EXPECT_EQ(Lire(*suiveur.pair), MessageDxp(FinPartie{Raison::JeGagne, true}));
    suiveur.Finir();
    EXPECT_NE(suiveur.journal.Texte().find("L'adversaire dit : bonne partie"), std::string::npos);
}

// A request the follower cannot play is refused on the line, which then serves the next one,
// here a game of a quarter of a minute.
TEST(DxpRobustesse, UneDemandeRefuseeLaisseLaLiaisonPreteALaSuivante) {
    const std::string nom = "Essai" + std::string(27, ' ');
    const struct {
        std::string demande;
        Acceptation code;
        const char* journal;
    } cas[] = {
        {"R02" + nom + "Z001999A", Acceptation::VersionInconnue, "la version « 02 »"},
        {"R0", Acceptation::VersionInconnue, "la version « 0 »"},
        {"R01" + nom + "Z1..999A", Acceptation::PasMaintenant, "le temps « 1.. »"},
        {"R01" + nom + "Z001999BW" + std::string(49, 'e') + "x",
         Acceptation::PasMaintenant,
         "la case 50 porte « x »"},
        {"R01" + nom + "Z001", Acceptation::PasMaintenant, "il manque le nombre de coups"},
    };
    for (const auto& [demande, code, journal] : cas) {
        SCOPED_TRACE(journal);
        Suiveur suiveur;
        ASSERT_TRUE(suiveur.pair->Envoyer(demande));
        EXPECT_EQ(Lire(*suiveur.pair), MessageDxp(AcceptationPartie{NomDxp, code}));
        suiveur.Commencer("Essai", 25);
        Abandonner(*suiveur.pair);
        suiveur.Finir();
        const std::string texte = suiveur.journal.Texte();
        EXPECT_NE(texte.find("Demande de partie refusée : "), std::string::npos) << texte;
        EXPECT_NE(texte.find(journal), std::string::npos) << texte;
    }
}

// A peer that chats or asks to take back, but never moves, is timed for its whole turn: past
// its clock of 0.6 s and the margin of the line (the wait for a message, 1.5 s), it loses on
// time. Each of its messages comes well within that wait, which would else start again.
TEST(DxpRobustesse, UnPairQuiParleSansJouerPerdAuTemps) {
    const struct {
        const char* envoi;
        std::optional<MessageDxp> reponse;
    } cas[] = {
        {"Cje réfléchis", std::nullopt},
        {"B001W", RetourRepondu{ReponseRetour::Refuse}},
    };
    for (const auto& [envoi, reponse] : cas) {
        SCOPED_TRACE(envoi);
        Suiveur suiveur;
        suiveur.Commencer("Bavard", 1);
        std::optional<std::string> fin;
        for (const auto limite = std::chrono::steady_clock::now() + Patience;
             !fin && std::chrono::steady_clock::now() < limite;) {
            ASSERT_TRUE(suiveur.pair->Envoyer(envoi));
            if (reponse) {
                EXPECT_EQ(Lire(*suiveur.pair), *reponse);
            }
            const auto recu = suiveur.pair->Recevoir(100ms);
            if (const auto* texte = std::get_if<std::string>(&recu)) fin = *texte;
        }
        ASSERT_TRUE(fin) << "still waiting for the move";
        EXPECT_EQ(*fin, EcrireMessage(FinPartie{Raison::JeGagne, true}));
        ASSERT_TRUE(suiveur.pair->Envoyer(EcrireMessage(FinPartie{Raison::JePerds, false})));
        suiveur.Finir();
        const std::string journal = suiveur.journal.Texte();
        EXPECT_NE(journal.find("L'adversaire a dépassé son temps : il perd la partie."),
                  std::string::npos)
            << journal;
        EXPECT_NE(journal.find("Partie finie : 0-2 en 0 demi-coups (temps de l'adversaire "
                               "dépassé)."),
                  std::string::npos)
            << journal;
    }
}

// A peer's name and chat reach the log, and the initiator's JSON and PDN, without a terminal's
// escape sequences.
TEST(DxpRobustesse, LesMotsDuPairSontJournalisesSansSequencesDeControle) {
    Suiveur suiveur;
    suiveur.Commencer("\x1b]0;titre\x07");
    ASSERT_TRUE(suiveur.pair->Envoyer("C\x1b[31mrouge"));
    Abandonner(*suiveur.pair);
    suiveur.Finir();
    const std::string journal = suiveur.journal.Texte();
    EXPECT_NE(journal.find("Partie contre ?]0;titre?,"), std::string::npos) << journal;
    EXPECT_NE(journal.find("L'adversaire dit : ?[31mrouge"), std::string::npos) << journal;
    EXPECT_EQ(journal.find_first_of("\x1b\x07"), std::string::npos) << journal;
}

TEST(DxpRobustesse, UneAutreVersionEstRefusee) {
    Suiveur suiveur;
    DemandePartie demande;
    demande.version = "02";
    ASSERT_TRUE(suiveur.pair->Envoyer(EcrireMessage(demande)));
    EXPECT_EQ(Lire(*suiveur.pair),
              MessageDxp(AcceptationPartie{NomDxp, Acceptation::VersionInconnue}));
    suiveur.pair.reset();
    suiveur.Finir();
}

// Quadrelle asks for the games; the test follows badly. The match stops with its reason.
TEST(DxpRobustesse, UnSuiveurFautifInterromptLeMatch) {
    const struct {
        std::string reponse; // to the game request
        std::string ensuite; // to Quadrelle's first move
        const char* interruption;
        const char* adversaire;
        const char* pourquoi;
    } cas[] = {
        {"", "", "ne répond pas à la demande", "", "silent"},
        {"A" + std::string(32, ' ') + "2", "", "refuse la partie (code 2)", "", "not now"},
        {"Zzz", "", "par message DXP « Zzz »", "", "garbage"},
        {"Cl\x1b[2J", "", "par « Cl?[2J »", "", "chat, with an escape sequence"},
        {"A" + std::string(32, ' ') + "0",
         "M0000",
         "la liaison est perdue",
         "",
         "a malformed move, then the line cut"},
        {"A\x1b[31m\xff" + std::string(26, ' ') + "0",
         "M0000",
         "la liaison est perdue",
         "?[31m?",
         "a name a terminal or the JSON would not take"},
    };
    for (const auto& [reponse, ensuite, interruption, adversaire, pourquoi] : cas) {
        SCOPED_TRACE(pourquoi);
        auto ouverte = Ecoute::Ouvrir("127.0.0.1", 0);
        Ecoute& ecoute = std::get<Ecoute>(ouverte);
        Match match;
        std::thread initiateur([&] {
            auto liaison = Connecter("127.0.0.1", ecoute.Port(), Patience);
            Expert::Moteur moteur(1);
            ReglagesMatch reglages;
            reglages.cadence = {100, 999};
            reglages.delai = Delai;
            match =
                Initier(std::get<Liaison>(liaison), moteur, reglages, [](const std::string&) {});
        });
        {
            auto pair = ecoute.Accepter(Patience);
            ASSERT_TRUE(pair);
            EXPECT_TRUE(std::holds_alternative<DemandePartie>(Lire(*pair)));
            if (!reponse.empty()) pair->Envoyer(reponse);
            if (!ensuite.empty()) {
                EXPECT_TRUE(std::holds_alternative<CoupDxp>(Lire(*pair)));
                pair->Envoyer(ensuite, 1000ms);
            } else {
                initiateur.join();
            }
        }
        if (initiateur.joinable()) initiateur.join();
        EXPECT_NE(match.interruption.find(interruption), std::string::npos) << match.interruption;
        EXPECT_EQ(match.adversaire, adversaire);
    }
}

} // namespace
