#include "proprietes.h"
#include "protocols/dxp_messages.h"

#include <algorithm>

namespace {

// A move of the line in the game's position: one it finds legal goes back on the line as
// the same squares and pieces taken, in whatever order they came.
void Jouer(const Protocoles::CoupDxp& recu, Dames::Position& position) {
    const auto coup = Protocoles::CoupLegal(recu, position);
    if (!coup) return;
    Protocoles::CoupDxp envoye = Protocoles::VersDxp(*coup, recu.secondes);
    Protocoles::CoupDxp attendu = recu;
    std::sort(envoye.prises.begin(), envoye.prises.end());
    std::sort(attendu.prises.begin(), attendu.prises.end());
    Exiger(envoye == attendu);
    position.Jouer(*coup);
}

} // namespace

// Any bytes as what a peer sends, one message before each NUL as the line splits them. A
// refusal says why in printable ASCII, fit for the log; a message read is written back as the
// same message; a game request sets the position that the moves which follow are played on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    Dames::Position position = Dames::PositionDeDepart();
    PourChaqueMorceau(Octets(donnees, taille), '\0', [&](std::string_view texte) {
        const auto lu = Protocoles::LireMessage(texte);
        if (const auto* raison = std::get_if<std::string>(&lu)) {
            Exiger(Imprimable(*raison));
            return;
        }
        const Protocoles::MessageDxp& message = std::get<Protocoles::MessageDxp>(lu);
        const auto relu = Protocoles::LireMessage(Protocoles::EcrireMessage(message));
        const auto* autre = std::get_if<Protocoles::MessageDxp>(&relu);
        Exiger(autre != nullptr && *autre == message);
        if (const auto* demande = std::get_if<Protocoles::DemandePartie>(&message))
            position = demande->depart.value_or(Dames::PositionDeDepart());
        else if (const auto* coup = std::get_if<Protocoles::CoupDxp>(&message))
            Jouer(*coup, position);
    });
    return 0;
}
