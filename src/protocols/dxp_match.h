#pragma once

// The two sides of a DamExchange match: the follower plays the games that the initiator asks
// for, the initiator asks for them one after the other.

#include "protocols/dxp_partie.h"

#include <string>
#include <vector>

namespace Protocoles {

inline constexpr int PortDxp = 27531;
inline constexpr const char* NomDxp = "Quadrelle";

// The follower's side of one connection: every game asked for is played and a request it cannot
// play refused, until the initiator stops, the line is cut, or no request comes in time (ten
// seconds after the connection, five minutes between games). delai: the longest wait for any
// message, requests included.
void Suivre(Liaison& liaison, Expert::Moteur& moteur, std::optional<Millisecondes> delai,
            const Journal& journal);

struct ReglagesMatch {
    int parties = 2;
    Cadence cadence;
    // Each played twice in a row, with either colour; the opening position when there is none.
    std::vector<Dames::Position> departs;
    std::optional<Millisecondes> delai;
};

struct PartieDuMatch {
    PartieDxp partie;
    Dames::Camp nous;
};

struct Match {
    std::string adversaire;
    std::vector<PartieDuMatch> parties;
    std::string interruption; // why the match stopped early, in French; empty when it did not
};

Match Initier(Liaison& liaison, Expert::Moteur& moteur, const ReglagesMatch& reglages,
              const Journal& journal);

} // namespace Protocoles
