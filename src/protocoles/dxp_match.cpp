#include "protocoles/dxp_match.h"
#include "protocoles/dxp_messages.h"

namespace Protocoles {

namespace {

// Between games the initiator asks at once; a follower's answer comes at once too.
constexpr Millisecondes AttenteDemande{300000};
constexpr Millisecondes AttenteReponse{30000};

const char* NomCamp(Dames::Camp camp) {
    return camp == Dames::Camp::Blanc ? "les blancs" : "les noirs";
}

std::string Resume(const PartieDxp& partie) {
    return ResultatPdn(partie.issue) + " en " + std::to_string(partie.coups.size()) +
           " demi-coups (" + partie.pourquoi + ")";
}

} // namespace

void Suivre(Liaison& liaison, Expert::Moteur& moteur, std::optional<Millisecondes> delai,
            const Journal& journal) {
    while (true) {
        const auto recu = liaison.Recevoir(delai.value_or(AttenteDemande));
        if (const auto* incident = std::get_if<Incident>(&recu)) {
            if (*incident == Incident::Coupure && !liaison.MessageEntame())
                journal("L'initiateur a fermé la liaison.");
            else journal("Liaison fermée : l'initiateur ne demande plus de partie valable.");
            return;
        }
        const auto lu = LireMessage(std::get<std::string>(recu));
        if (const auto* erreur = std::get_if<std::string>(&lu)) {
            journal("L'initiateur envoie un " + *erreur);
            continue;
        }
        const auto* demande = std::get_if<DemandePartie>(&std::get<MessageDxp>(lu));
        if (!demande) continue;
        if (demande->version != VersionDxp) {
            journal("Version « " + demande->version + " » du protocole inconnue : partie refusée.");
            liaison.Envoyer(EcrireMessage(AcceptationPartie{NomDxp, Acceptation::VersionInconnue}));
            continue;
        }
        if (!liaison.Envoyer(EcrireMessage(AcceptationPartie{NomDxp, Acceptation::Oui}))) return;
        journal("Partie contre " + demande->nom + ", Quadrelle a " + NomCamp(demande->campSuiveur) +
                ".");
        ReglagesPartie reglages;
        reglages.depart = demande->depart.value_or(Dames::PositionDeDepart());
        reglages.nous = demande->campSuiveur;
        reglages.cadence = {demande->minutes, demande->coups};
        reglages.delai = delai;
        const PartieDxp partie = JouerPartieDxp(liaison, moteur, reglages, journal);
        journal("Partie finie : " + Resume(partie) + ".");
        if (partie.liaisonPerdue || !partie.encore) return;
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
        demande.minutes = reglages.cadence.minutes;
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
            match.interruption =
                "le suiveur répond à la demande de partie par " +
                (message ? "« " + EcrireMessage(*message) + " »" : std::get<std::string>(lu));
            break;
        }
        if (acceptation->code != Acceptation::Oui) {
            match.interruption = "le suiveur refuse la partie (code " +
                                 std::to_string(static_cast<int>(acceptation->code)) + ").";
            break;
        }
        match.adversaire = acceptation->nom;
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
