#include "protocols/dxp_partie.h"
#include "expert/temps.h"
#include "protocols/dxp_messages.h"
#include "rules/generation.h"
#include "rules/nulles.h"

namespace Protocoles {

namespace {

using Horloge = std::chrono::steady_clock;

// Beyond the other side's clock, for the line and a slow machine.
constexpr Millisecondes MargeTemps{30000};
// How long the other side's game end is awaited once ours is sent.
constexpr Millisecondes AttenteFin{10000};

const char* Pourquoi(Dames::Nulle nulle) {
    switch (nulle) {
    case Dames::Nulle::Repetition: return "la répétition de la position";
    case Dames::Nulle::VingtCinqCoups: return "vingt-cinq coups de dames";
    case Dames::Nulle::SeizeCoups: return "seize coups de finale";
    default: return "cinq coups de finale";
    }
}

Millisecondes Depuis(Horloge::time_point debut) {
    return std::chrono::duration_cast<Millisecondes>(Horloge::now() - debut);
}

class Pendule {
public:
    explicit Pendule(const Cadence& cadence)
        : periode_(Millisecondes(600LL * cadence.centiemes)), coups_(cadence.coups) {}

    // Each period's time comes with its moves.
    Millisecondes Restant() const {
        const long long periodes = coups_ > 0 ? joues_ / coups_ + 1 : 1;
        return periode_ * periodes - utilise_;
    }
    int CoupsRestants() const { return coups_ > 0 ? coups_ - joues_ % coups_ : 0; }
    void Compter(Millisecondes duree) {
        utilise_ += duree;
        ++joues_;
    }

private:
    Millisecondes periode_;
    int coups_;
    Millisecondes utilise_{0};
    int joues_ = 0;
};

Issue Gain(Dames::Camp camp) {
    return camp == Dames::Camp::Blanc ? Issue::GainBlancs : Issue::GainNoirs;
}

// The reason of a game end from a side's view.
Raison RaisonPour(Issue issue, Dames::Camp camp) {
    if (issue == Issue::Nulle) return Raison::Nulle;
    if (issue == Issue::Inconnue) return Raison::Inconnue;
    return issue == Gain(camp) ? Raison::JeGagne : Raison::JePerds;
}

Issue IssueDe(Raison raison, Dames::Camp camp) {
    switch (raison) {
    case Raison::JePerds: return Gain(Dames::Adversaire(camp));
    case Raison::JeGagne: return Gain(camp);
    case Raison::Nulle: return Issue::Nulle;
    default: return Issue::Inconnue;
    }
}

std::string Recit(Incident incident, bool entame) {
    switch (incident) {
    case Incident::Silence: return "l'adversaire ne répond plus.";
    case Incident::TropLong: return "l'adversaire envoie un message sans fin.";
    default:
        return entame ? "la liaison est coupée au milieu d'un message."
                      : "l'adversaire a coupé la liaison.";
    }
}

class Deroulement {
public:
    Deroulement(Liaison& liaison, Expert::Moteur& moteur, const ReglagesPartie& reglages,
                const Journal& journal)
        : liaison_(liaison), moteur_(moteur), reglages_(reglages), journal_(journal),
          suivi_(reglages.depart), notre_(reglages.cadence), leur_(reglages.cadence) {
        partie_.depart = reglages.depart;
    }

    PartieDxp Jouer() {
        while (!Finie()) {
            const bool nousJouons = suivi_.Actuelle().trait == reglages_.nous;
            if (!(nousJouons ? JouerNotreCoup() : RecevoirLeurCoup())) break;
        }
        return partie_;
    }

private:
    // The rules end the game: the side to move cannot, or a draw.
    bool Finie() {
        Dames::ListeCoups legaux;
        Dames::GenererCoups(suivi_.Actuelle(), Dames::Regles::Officielles, legaux);
        if (legaux.EstVide()) {
            Terminer(Gain(Dames::Adversaire(suivi_.Actuelle().trait)), "plus de coup à jouer");
            return true;
        }
        const Dames::Nulle nulle = suivi_.Etat();
        if (nulle == Dames::Nulle::Aucune) return false;
        Terminer(Issue::Nulle, Pourquoi(nulle));
        return true;
    }

    bool JouerNotreCoup() {
        const auto debut = Horloge::now();
        const Expert::Limites limites = Expert::LimitesDuCoup(
            {.reste = notre_.Restant(), .coupsAvantControle = notre_.CoupsRestants()},
            suivi_.Actuelle());
        const Expert::Resultat resultat = moteur_.Chercher(
            suivi_.Actuelle(), Dames::Regles::Officielles, suivi_.Historique(), limites);
        const Millisecondes duree = Depuis(debut);
        notre_.Compter(duree);
        const auto secondes =
            static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duree).count());
        if (!liaison_.Envoyer(EcrireMessage(VersDxp(resultat.coup, secondes))))
            return Perdre("le coup n'a pas pu être envoyé.");
        Jouer(resultat.coup);
        attenteDepuis_ = Horloge::now();
        return true;
    }

    // One message of the other side's turn, which its clock times whole, whatever it says
    // meanwhile; false once the game is over.
    bool RecevoirLeurCoup() {
        const Millisecondes reste = leur_.Restant() + Marge() - Depuis(attenteDepuis_);
        if (reste <= Millisecondes{0}) return GagnerAuTemps();
        const Millisecondes attente = std::min(reglages_.delai.value_or(reste), reste);
        const auto message = Recevoir(attente, attente == reste);
        if (!message) return false;
        if (const auto* coup = std::get_if<CoupDxp>(&*message)) {
            const auto legal = CoupLegal(*coup, suivi_.Actuelle());
            if (!legal)
                return Abandonner("l'adversaire joue « " + EcrireMessage(*coup) +
                                  " », qui n'est pas permis dans cette position.");
            leur_.Compter(Depuis(attenteDepuis_));
            Jouer(*legal);
            return true;
        }
        if (const auto* fin = std::get_if<FinPartie>(&*message)) {
            const Issue issue = IssueDe(fin->raison, Dames::Adversaire(reglages_.nous));
            partie_.encore = fin->encore;
            Conclure(issue, "l'adversaire termine la partie");
            liaison_.Envoyer(
                EcrireMessage(FinPartie{RaisonPour(issue, reglages_.nous), !reglages_.derniere}));
            return false;
        }
        if (Autre(*message)) return true;
        return Abandonner("l'adversaire envoie « " + TexteMontrable(EcrireMessage(*message)) +
                          " » au milieu de la partie.");
    }

    // Chat and take-back requests may come at any time; false for what may not.
    bool Autre(const MessageDxp& message) {
        if (const auto* discussion = std::get_if<Discussion>(&message)) {
            journal_("L'adversaire dit : " + TexteMontrable(discussion->texte));
            return true;
        }
        if (std::holds_alternative<DemandeRetour>(message)) {
            journal_("L'adversaire demande à reprendre des coups : refusé.");
            liaison_.Envoyer(EcrireMessage(RetourRepondu{ReponseRetour::Refuse}));
            return true;
        }
        return std::holds_alternative<RetourRepondu>(message);
    }

    // The next message, or nothing when the game has ended for want of one: on time, when the
    // wait ends with the other side's clock.
    std::optional<MessageDxp> Recevoir(Millisecondes delai, bool finDuTemps) {
        const auto recu = liaison_.Recevoir(delai);
        if (const auto* incident = std::get_if<Incident>(&recu)) {
            if (*incident == Incident::Silence && finDuTemps) GagnerAuTemps();
            else if (*incident == Incident::Silence || *incident == Incident::TropLong)
                Abandonner(Recit(*incident, false));
            else Perdre(Recit(*incident, liaison_.MessageEntame()));
            return std::nullopt;
        }
        const auto lu = LireMessage(std::get<std::string>(recu));
        if (const auto* erreur = std::get_if<std::string>(&lu)) {
            Abandonner("l'adversaire envoie un " + *erreur);
            return std::nullopt;
        }
        return std::get<MessageDxp>(lu);
    }

    void Jouer(const Dames::Coup& coup) {
        partie_.coups.push_back(coup);
        suivi_.Jouer(coup);
    }

    // Our game end, then the other side's answer, which may cross a last message of its own.
    void Terminer(Issue issue, const std::string& pourquoi) {
        Conclure(issue, pourquoi);
        if (!liaison_.Envoyer(
                EcrireMessage(FinPartie{RaisonPour(issue, reglages_.nous), !reglages_.derniere}))) {
            partie_.liaisonPerdue = true;
            return;
        }
        const auto limite = Horloge::now() + reglages_.delai.value_or(AttenteFin);
        while (true) {
            const auto recu = liaison_.Recevoir(
                std::max(Millisecondes{0},
                         std::chrono::duration_cast<Millisecondes>(limite - Horloge::now())));
            if (const auto* incident = std::get_if<Incident>(&recu)) {
                journal_("Pas de fin de partie en réponse : " +
                         Recit(*incident, liaison_.MessageEntame()));
                partie_.liaisonPerdue = *incident != Incident::Silence;
                return;
            }
            const auto lu = LireMessage(std::get<std::string>(recu));
            if (const auto* fin = std::get_if<MessageDxp>(&lu);
                fin && std::holds_alternative<FinPartie>(*fin)) {
                partie_.encore = std::get<FinPartie>(*fin).encore;
                return;
            }
        }
    }

    void Conclure(Issue issue, const std::string& pourquoi) {
        partie_.issue = issue;
        partie_.pourquoi = pourquoi;
    }

    // Past its clock and the margin, the other side has lost, chatting or silent.
    bool GagnerAuTemps() {
        journal_("L'adversaire a dépassé son temps : il perd la partie.");
        Terminer(Gain(reglages_.nous), "temps de l'adversaire dépassé");
        return false;
    }

    // No more than the longest wait for a message, when one is set.
    Millisecondes Marge() const {
        return std::min(reglages_.delai.value_or(MargeTemps), MargeTemps);
    }

    // The game ends with no result: the other side broke the protocol or went silent.
    bool Abandonner(const std::string& pourquoi) {
        journal_("Partie interrompue : " + pourquoi);
        Terminer(Issue::Inconnue, pourquoi);
        return false;
    }

    // Nothing more goes through the line.
    bool Perdre(const std::string& pourquoi) {
        journal_("Partie interrompue : " + pourquoi);
        Conclure(Issue::Inconnue, pourquoi);
        partie_.liaisonPerdue = true;
        return false;
    }

    Liaison& liaison_;
    Expert::Moteur& moteur_;
    const ReglagesPartie& reglages_;
    const Journal& journal_;
    Dames::SuiviNulle suivi_;
    Pendule notre_, leur_;
    Horloge::time_point attenteDepuis_ = Horloge::now();
    PartieDxp partie_;
};

} // namespace

PartieDxp JouerPartieDxp(Liaison& liaison, Expert::Moteur& moteur, const ReglagesPartie& reglages,
                         const Journal& journal) {
    moteur.NouvellePartie();
    return Deroulement(liaison, moteur, reglages, journal).Jouer();
}

std::string ResultatPdn(Issue issue) {
    switch (issue) {
    case Issue::GainBlancs: return "2-0";
    case Issue::GainNoirs: return "0-2";
    case Issue::Nulle: return "1-1";
    default: return "*";
    }
}

} // namespace Protocoles
