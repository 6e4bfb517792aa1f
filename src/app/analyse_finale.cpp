#include "analysis/commun.h"
#include "endgames/coups.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse finale FEN";

} // namespace

// quadrelle analyse finale FEN: the value of the position from the endgame tables, for the side
// to move, and a move that keeps it; status 1 when no table holds it.
int AnalyserFinale(const std::vector<std::string>& arguments) {
    const auto ligne = LireLigne(arguments, {.motsMin = 1, .motsMax = 1, .usage = Usage});
    if (!ligne) return 1;
    const auto lue = Dames::LireFen(ligne->Mots()[0]);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const Dames::Position& position = std::get<Dames::Position>(lue);
    const Finales::Tables& tables = Finales::TablesCommunes();
    for (const std::string& message : tables.Messages()) Refuser(message);
    const auto jugement = Finales::Juger(position, tables);
    const int pieces = Dames::Compter(position.Occupees());
    if (!jugement)
        return Refuser("Les tables de finales ne contiennent pas cette position (" +
                       std::to_string(pieces) + " pièces).");
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    nlohmann::json coup = nullptr;
    if (!jugement->coups.empty()) coup = Dames::NoterCoup(jugement->coups.front(), legaux);
    return Imprimer({{"fen", Dames::EcrireFen(position)},
                     {"valeur", Finales::NomDe(jugement->valeur)},
                     {"pieces", pieces},
                     {"coup", coup}});
}
