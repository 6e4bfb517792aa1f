#include "proprietes.h"
#include "protocols/cases_texte.h"
#include "protocols/hub_texte.h"

namespace {

// A value as the engine writes it (ValeurHub) reads back as itself.
void RelireValeur(const std::string& valeur) {
    const auto relue = Protocoles::LireLigneHub("error message=" + Protocoles::ValeurHub(valeur));
    Exiger(relue.commande == "error" && relue.Valeur("message") == valeur);
}

// A position in the Hub letters, then moves in the Hub form, each played before the next: a
// position read is written back letter for letter, a move read is legal and written then
// read again it is the same move.
void Placer(const Protocoles::LigneHub& ligne) {
    const auto texte = ligne.Valeur("pos");
    Dames::Position position = Dames::PositionDeDepart();
    if (texte) {
        const auto lue = Protocoles::LirePosition(*texte, Protocoles::AlphabetHub);
        if (const auto* raison = std::get_if<std::string>(&lue)) {
            Exiger(!raison->empty());
            return;
        }
        position = std::get<Dames::Position>(lue);
        Exiger(Protocoles::EcrirePosition(position, Protocoles::AlphabetHub) == *texte);
    }
    PourChaqueMorceau(ligne.Valeur("moves").value_or(""), ' ', [&](std::string_view mot) {
        const auto lu = Protocoles::LireCoupHub(mot, position);
        const auto* coup = std::get_if<Dames::Coup>(&lu);
        if (coup == nullptr) return;
        const auto relu = Protocoles::LireCoupHub(Protocoles::NoterCoupHub(*coup), position);
        const auto* autre = std::get_if<Dames::Coup>(&relu);
        Exiger(autre != nullptr && *autre == *coup);
        position.Jouer(*coup);
    });
}

} // namespace

// Any bytes as the lines an interface sends: the values of each line survive being written
// back, and its pos=... and moves=... are read as a position and the moves played since.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    PourChaqueMorceau(Octets(donnees, taille), '\n', [](std::string_view texte) {
        const Protocoles::LigneHub ligne = Protocoles::LireLigneHub(texte);
        for (const auto& [cle, valeur] : ligne.valeurs) RelireValeur(valeur);
        Placer(ligne);
    });
    return 0;
}
