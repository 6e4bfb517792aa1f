#include "proprietes.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <algorithm>

namespace {

bool Legal(const Dames::Coup& coup, const Dames::Position& position, Dames::Regles regles) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, regles, legaux);
    return std::find(legaux.begin(), legaux.end(), coup) != legaux.end();
}

// Under one set of rules: a move read is legal, and written as players write it, it reads
// back as itself.
void LireSous(std::string_view texte, const Dames::Position& position, Dames::Regles regles) {
    const auto lu = Dames::LireCoup(texte, position, regles);
    if (const auto* raison = std::get_if<std::string>(&lu)) {
        Exiger(!raison->empty());
        return;
    }
    const Dames::Coup& coup = std::get<Dames::Coup>(lu);
    Exiger(Legal(coup, position, regles));
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, regles, legaux);
    const auto relu = Dames::LireCoup(Dames::NoterCoup(coup, legaux), position, regles);
    const auto* autre = std::get_if<Dames::Coup>(&relu);
    Exiger(autre != nullptr && *autre == coup);
}

// A move of a game of either rules, which the game then plays. One the official rules allow
// reads back as itself when written as the game writes it.
void LireDeLaPartie(std::string_view texte, Dames::Position& position) {
    const auto lu = Dames::LireCoupDeLaPartie(texte, position);
    const auto* coup = std::get_if<Dames::Coup>(&lu);
    if (coup == nullptr) return;
    const bool officiel = Legal(*coup, position, Dames::Regles::Officielles);
    Exiger(officiel || Legal(*coup, position, Dames::Regles::Classiques));
    if (officiel) {
        const auto relu =
            Dames::LireCoupDeLaPartie(Dames::NoterCoupDeLaPartie(*coup, position), position);
        const auto* autre = std::get_if<Dames::Coup>(&relu);
        Exiger(autre != nullptr && *autre == *coup);
    }
    position.Jouer(*coup);
}

} // namespace

// A FEN on the first line (or the opening position when it is none), then a move a line, each
// read under either rules and the game's way; a move the game reads is played before the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::string_view texte = Octets(donnees, taille);
    const auto fen = Dames::LireFen(texte.substr(0, texte.find('\n')));
    Dames::Position position = Dames::PositionDeDepart();
    if (const auto* lue = std::get_if<Dames::Position>(&fen)) {
        position = *lue;
        texte.remove_prefix(std::min(texte.size(), texte.find('\n')));
    }
    PourChaqueMorceau(texte, '\n', [&](std::string_view ligne) {
        for (Dames::Regles regles : {Dames::Regles::Officielles, Dames::Regles::Classiques})
            LireSous(ligne, position, regles);
        LireDeLaPartie(ligne, position);
    });
    return 0;
}
