#include "protocols/dxp_service.h"
#include "protocols/dxp_messages.h"

#include <atomic>
#include <thread>

namespace Protocoles {

namespace {

// The refusal fits in a socket's empty buffer: it leaves at once, or the peer is gone.
constexpr Millisecondes EnvoiRefus{1000};

void Refuser(Liaison& liaison, const Journal& journal) {
    journal("Connexion refusée : un autre initiateur est en train d'être servi.");
    liaison.Envoyer(EcrireMessage(AcceptationPartie{NomDxp, Acceptation::PasMaintenant}),
                    EnvoiRefus);
    liaison.Fermer();
}

} // namespace

void Servir(Ecoute& ecoute, Expert::Moteur& moteur, std::optional<Millisecondes> delai,
            const Journal& journal) {
    std::atomic<bool> occupe = false;
    std::thread session;
    while (!ecoute.Interrompue()) {
        auto liaison = ecoute.Accepter(Millisecondes(-1));
        if (!liaison) continue;
        if (occupe) {
            Refuser(*liaison, journal);
            continue;
        }
        if (session.joinable()) session.join();
        occupe = true;
        session = std::thread([&, servie = std::move(*liaison)]() mutable {
            journal("Un initiateur se connecte.");
            Suivre(servie, moteur, delai, journal);
            // Free before the line closes: whoever sees it close may connect again at once.
            occupe = false;
            servie.Fermer();
        });
    }
    if (session.joinable()) session.join();
}

} // namespace Protocoles
