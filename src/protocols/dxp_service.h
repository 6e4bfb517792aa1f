#pragma once

// The follower at its listening socket: one initiator at a time is served, in a thread of its
// own, and another that connects meanwhile is refused at once, so that a peer that says nothing
// keeps nobody waiting.

#include "protocols/dxp_match.h"

namespace Protocoles {

// Until the socket is interrupted, then the end of the connection being served.
void Servir(Ecoute& ecoute, Expert::Moteur& moteur, std::optional<Millisecondes> delai,
            const Journal& journal);

} // namespace Protocoles
