#include "proprietes.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/pdn.h"

#include <algorithm>

namespace {

using Parties = std::vector<Dames::PartiePdn>;

bool Officielle(const Dames::Partie& partie) {
    Dames::Position position = partie.depart;
    for (const Dames::Coup& coup : partie.coups) {
        Dames::ListeCoups legaux;
        Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
        if (std::find(legaux.begin(), legaux.end(), coup) == legaux.end()) return false;
        position.Jouer(coup);
    }
    return true;
}

// The game exported reads as one game; played under the official rules, it replays as the
// same game, each of its tags with its value.
void Relire(const Dames::Partie& partie) {
    const auto relues = Dames::LirePdn(Dames::EcrirePdn(partie));
    const auto* parties = std::get_if<Parties>(&relues);
    Exiger(parties != nullptr && parties->size() == 1);
    if (!Officielle(partie)) return;
    const auto rejouee = Dames::PartieJouee(parties->front());
    const auto* autre = std::get_if<Dames::Partie>(&rejouee);
    Exiger(autre != nullptr && autre->depart == partie.depart && autre->coups == partie.coups &&
           autre->resultat == partie.resultat);
    Dames::PartiePdn ecrite;
    ecrite.etiquettes = partie.etiquettes;
    for (const Dames::Etiquette& etiquette : partie.etiquettes)
        Exiger(parties->front().Valeur(etiquette.nom) == ecrite.Valeur(etiquette.nom));
}

void Verifier(const Dames::PartiePdn& lue) {
    const auto rejouee = Dames::Rejouer(lue);
    if (const auto* raison = std::get_if<std::string>(&rejouee)) {
        Exiger(Lisible(*raison));
        return;
    }
    const Dames::PartieRejouee& partie = std::get<Dames::PartieRejouee>(rejouee);
    if (partie.refus) {
        Exiger(Lisible(partie.refus->message) && partie.refus->numero >= 1);
        Exiger(partie.partie.coups.size() < lue.ligne.coups.size());
    } else {
        Exiger(partie.partie.coups.size() == lue.ligne.coups.size());
    }
    Relire(partie.partie);
}

} // namespace

// The games as read, written out, read back as the same games: comments, annotations,
// variations and all.
void RelireLArbre(const Parties& parties) {
    const auto relues = Dames::LirePdn(Dames::EcrirePdn(parties));
    const auto* arbres = std::get_if<Parties>(&relues);
    Exiger(arbres != nullptr && *arbres == parties);
}

// Any bytes as a PDN file, and as a paste. A refusal says why in words fit to show; the games
// read make the round trip whole; each replays up to its end or up to a move refused, and
// exported, it reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets = Octets(donnees, taille);
    const auto lues = Dames::LirePdn(octets);
    if (const auto* raison = std::get_if<std::string>(&lues)) Exiger(Lisible(*raison));
    else {
        RelireLArbre(std::get<Parties>(lues));
        for (const Dames::PartiePdn& partie : std::get<Parties>(lues)) Verifier(partie);
    }
    if (!Dames::RessembleAFen(octets)) return 0;
    const auto collee = Dames::LireFenOuPdn(octets);
    if (const auto* raison = std::get_if<std::string>(&collee)) {
        Exiger(!raison->empty());
        return 0;
    }
    const Parties& parties = std::get<Parties>(collee);
    Exiger(parties.size() == 1 && parties.front().ligne.coups.empty());
    Verifier(parties.front());
    return 0;
}
