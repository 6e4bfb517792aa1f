#include "game/feuille_match.h"

#include "rules/generation.h"
#include "rules/notation.h"

#include <bit>
#include <optional>
#include <utility>

namespace {

using namespace Dames;

// The rules crown a man as its move ends, the game as the other side's turn begins: a man of
// the side that has just moved standing on its far row is a king already.
Position Couronnee(Position position) {
    const Camp camp = Adversaire(position.trait);
    position.dames |= position.De(camp) & RangeesDames[Indice(camp)];
    return position;
}

// A move that the rules do not list, told by the board: the square the piece left, the one it
// reached, the pieces gone; the computer's fallback step, which may pass over a capture, is
// one. Nothing when no single piece of that side has moved.
std::optional<TCoupNote> CoupConstate(const Position& avant, const Position& apres) {
    const Camp camp = avant.trait;
    const Bitboard quittees = avant.De(camp) & ~apres.De(camp);
    const Bitboard atteintes = apres.De(camp) & ~avant.De(camp);
    if (Compter(quittees) != 1 || Compter(atteintes) != 1) return std::nullopt;
    TCoupNote note;
    note.Coup.prises = avant.De(Adversaire(camp)) & ~apres.De(Adversaire(camp));
    note.Coup.depart = static_cast<std::uint8_t>(std::countr_zero(quittees));
    note.Coup.arrivee = static_cast<std::uint8_t>(std::countr_zero(atteintes));
    note.Texte = NoterCoup(note.Coup, ListeCoups());
    return note;
}

std::optional<TCoupNote> Reconnaitre(const Position& avant, const Position& apres) {
    ListeCoups legaux;
    GenererCoups(avant, Regles::Classiques, legaux);
    for (const Coup& coup : legaux) {
        Position joue = avant;
        joue.Jouer(coup);
        if (joue == apres) return TCoupNote{coup, NoterCoup(coup, legaux)};
    }
    return CoupConstate(avant, apres);
}

} // namespace

void TFeuilleMatch::Commencer(const Position& position) {
    Depart = Couronnee(position);
    Coups.clear();
    Actuelle = Depart;
    Tenue = true;
}

bool TFeuilleMatch::Noter(const Position& apres) {
    if (!Tenue || apres.trait == Actuelle.trait) return false;
    const Position couronnee = Couronnee(apres);
    std::optional<TCoupNote> coup = Reconnaitre(Actuelle, couronnee);
    Tenue = coup.has_value();
    if (!Tenue) return false;
    Coups.push_back(std::move(*coup));
    Actuelle = couronnee;
    return true;
}

std::vector<TLigneFeuille> LignesFeuille(const TFeuilleMatch& feuille) {
    std::vector<TLigneFeuille> lignes;
    bool blanc = feuille.Depart.trait == Camp::Blanc;
    for (const TCoupNote& coup : feuille.Coups) {
        if (blanc) lignes.push_back({static_cast<int>(lignes.size()) + 1, coup.Texte, {}});
        else if (lignes.empty()) lignes.push_back({1, "...", coup.Texte});
        else lignes.back().Noirs = coup.Texte;
        blanc = !blanc;
    }
    return lignes;
}

TFeuilleMatch FeuilleDeLaPartie(const Partie& partie) {
    TFeuilleMatch feuille;
    feuille.Commencer(partie.depart);
    for (const Coup& coup : partie.coups) {
        feuille.Coups.push_back({coup, NoterCoupDeLaPartie(coup, feuille.Actuelle)});
        feuille.Actuelle.Jouer(coup);
    }
    return feuille;
}

Partie PartieDeLaFeuille(const TFeuilleMatch& feuille) {
    Partie partie;
    partie.depart = feuille.Depart;
    for (const TCoupNote& coup : feuille.Coups) partie.coups.push_back(coup.Coup);
    return partie;
}

Dames::Position PositionApres(const TFeuilleMatch& feuille, std::size_t coups) {
    Dames::Position position = feuille.Depart;
    for (std::size_t k = 0; k < coups && k < feuille.Coups.size(); ++k)
        position.Jouer(feuille.Coups[k].Coup);
    return position;
}
