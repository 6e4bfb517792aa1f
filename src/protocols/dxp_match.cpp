#include "protocols/dxp_match.h"
#include "protocols/dxp_messages.h"

namespace Protocoles {

namespace {

using Horloge = std::chrono::steady_clock;

// A new connection asks for its game at once, and so does the initiator between games; a
// follower's answer comes at once too.
constexpr Millisecondes AttentePremiereDemande{10000};
constexpr Millisecondes AttenteDemande{300000};
constexpr Millisecondes AttenteReponse{30000};

const char* NomCamp(Dames::Camp camp) {
    return camp == Dames::Camp::Blanc ? "les blancs" : "les noirs";
}

std::string Resume(const PartieDxp& partie) {
    return ResultatPdn(partie.issue) + " en " + std::to_string(partie.coups.size()) +
           " demi-coups (" + partie.pourquoi + ")";
}

struct Refus {
    Acceptation code;
    std::string pourquoi;
};

// What the follower makes of a message between games: a request it plays, one it refuses, or
// no request at all.
std::variant<std::monostate, DemandePartie, Refus> Demande(const std::string& texte) {
    if (!texte.starts_with('R')) return std::monostate{};
    // Another version may lay out its request otherwise: its number alone is read.
    if (const std::string version = texte.substr(1, 2); version != VersionDxp)
        return Refus{Acceptation::VersionInconnue,
                     "la version « " + TexteMontrable(version) + " » du protocole est inconnue."};
    const auto lu = LireMessage(texte);
    if (const auto* erreur = std::get_if<std::string>(&lu))
        return Refus{Acceptation::PasMaintenant, *erreur};
    return std::get<DemandePartie>(std::get<MessageDxp>(lu));
}

std::string Fermeture(Incident incident, bool entame, Millisecondes attente) {
    switch (incident) {
    case Incident::Silence:
        return "Liaison fermée : pas de demande de partie en " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(attente).count()) +
               " s.";
    case Incident::TropLong: return "Liaison fermée : l'initiateur envoie un message sans fin.";
    default:
        return entame ? "L'initiateur a coupé la liaison au milieu d'un message."
                      : "L'initiateur a fermé la liaison.";
    }
}

// The next request the follower can play, accepted; the others are refused, each answer
// starting the wait again. Nothing once the line is cut, or silent for the whole wait.
std::optional<DemandePartie> AccepterDemande(Liaison& liaison, Millisecondes attente,
                                             const Journal& journal) {
    auto limite = Horloge::now() + attente;
    while (true) {
        const auto reste = std::chrono::duration_cast<Millisecondes>(limite - Horloge::now());
        const auto recu = liaison.Recevoir(std::max(reste, Millisecondes{0}));
        if (const auto* incident = std::get_if<Incident>(&recu)) {
            journal(Fermeture(*incident, liaison.MessageEntame(), attente));
            return std::nullopt;
        }
        const std::string& texte = std::get<std::string>(recu);
        const auto demande = Demande(texte);
        if (const auto* acceptee = std::get_if<DemandePartie>(&demande)) {
            if (!liaison.Envoyer(EcrireMessage(AcceptationPartie{NomDxp, Acceptation::Oui})))
                return std::nullopt;
            return *acceptee;
        }
        if (const auto* refus = std::get_if<Refus>(&demande)) {
            journal("Demande de partie refusée : " + refus->pourquoi);
            if (!liaison.Envoyer(EcrireMessage(AcceptationPartie{NomDxp, refus->code})))
                return std::nullopt;
            limite = Horloge::now() + attente;
            continue;
        }
        const auto lu = LireMessage(texte);
        if (const auto* erreur = std::get_if<std::string>(&lu))
            journal("L'initiateur envoie un " + *erreur);
        else if (const auto* discussion = std::get_if<Discussion>(&std::get<MessageDxp>(lu)))
            journal("L'initiateur dit : " + TexteMontrable(discussion->texte));
    }
}

} // namespace

void Suivre(Liaison& liaison, Expert::Moteur& moteur, std::optional<Millisecondes> delai,
            const Journal& journal) {
    Millisecondes attente = delai.value_or(AttentePremiereDemande);
    while (const auto demande = AccepterDemande(liaison, attente, journal)) {
        journal("Partie contre " + TexteMontrable(demande->nom) + ", Quadrelle a " +
                NomCamp(demande->campSuiveur) + ".");
        ReglagesPartie reglages;
        reglages.depart = demande->depart.value_or(Dames::PositionDeDepart());
        reglages.nous = demande->campSuiveur;
        reglages.cadence = {demande->centiemes, demande->coups};
        reglages.delai = delai;
        const PartieDxp partie = JouerPartieDxp(liaison, moteur, reglages, journal);
        journal("Partie finie : " + Resume(partie) + ".");
        if (partie.liaisonPerdue || !partie.encore) return;
        attente = delai.value_or(AttenteDemande);
    }
}

Match Initier(Liaison& liaison, Expert::Moteur& moteur, const ReglagesMatch& reglages,
              const Journal& journal) {
    Match match;
    for (int k = 0; k < reglages.parties; ++k) {
        ReglagesPartie partie;
        if (!reglages.departs.empty())
            partie.depart =
                reglages.departs[static_cast<std::size_t>(k / 2) % reglages.departs.size()];
        partie.nous = k % 2 == 0 ? Dames::Camp::Blanc : Dames::Camp::Noir;
        partie.cadence = reglages.cadence;
        partie.delai = reglages.delai;
        partie.derniere = k + 1 == reglages.parties;
        DemandePartie demande;
        demande.nom = NomDxp;
        demande.campSuiveur = Dames::Adversaire(partie.nous);
        demande.centiemes = reglages.cadence.centiemes;
        demande.coups = reglages.cadence.coups;
        if (partie.depart != Dames::PositionDeDepart()) demande.depart = partie.depart;
        if (!liaison.Envoyer(EcrireMessage(demande))) {
            match.interruption = "la demande de partie n'a pas pu être envoyée.";
            break;
        }
        const auto recu = liaison.Recevoir(reglages.delai.value_or(AttenteReponse));
        if (const auto* incident = std::get_if<Incident>(&recu)) {
            match.interruption = *incident == Incident::Silence
                                     ? "le suiveur ne répond pas à la demande de partie."
                                     : "le suiveur a coupé la liaison.";
            break;
        }
        const auto lu = LireMessage(std::get<std::string>(recu));
        const auto* message = std::get_if<MessageDxp>(&lu);
        const auto* acceptation = message ? std::get_if<AcceptationPartie>(message) : nullptr;
        if (!acceptation) {
            match.interruption = "le suiveur répond à la demande de partie par " +
                                 (message ? "« " + TexteMontrable(EcrireMessage(*message)) + " »"
                                          : std::get<std::string>(lu));
            break;
        }
        if (acceptation->code != Acceptation::Oui) {
            match.interruption = "le suiveur refuse la partie (code " +
                                 std::to_string(static_cast<int>(acceptation->code)) + ").";
            break;
        }
        // The name goes to the JSON and the PDN, which want it readable.
        match.adversaire = TexteMontrable(acceptation->nom);
        match.parties.push_back({JouerPartieDxp(liaison, moteur, partie, journal), partie.nous});
        const PartieDxp& jouee = match.parties.back().partie;
        journal("Partie " + std::to_string(k + 1) + " (Quadrelle a " + NomCamp(partie.nous) +
                ") : " + Resume(jouee) + ".");
        if (jouee.liaisonPerdue) {
            match.interruption = "la liaison est perdue.";
            break;
        }
        if (!jouee.encore && k + 1 < reglages.parties) {
            match.interruption = "le suiveur ne veut plus d'autre partie.";
            break;
        }
    }
    if (!match.interruption.empty()) journal("Match interrompu : " + match.interruption);
    return match;
}

} // namespace Protocoles
