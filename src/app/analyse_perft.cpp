#include "analysis/commun.h"
#include "app/regles_analyse.h"
#include "rules/fen.h"
#include "rules/perft.h"

#include <chrono>
#include <numeric>

namespace {

constexpr const char* Usage =
    "Usage : quadrelle analyse perft FEN N [--regles officielles|classiques]";
// Far past any wait: each ply multiplies the time by about six, and perft(11) of the opening
// position already takes some ten seconds.
constexpr int ProfondeurMax = 20;

} // namespace

// quadrelle analyse perft FEN N [--regles officielles|classiques]: the number of positions
// after 1..N plies from the position, the standard check of a move generator, and its speed
// over all of them. Nothing is drawn, so no window system is started.
int AnalyserPerft(const std::vector<std::string>& arguments) {
    const auto ligne =
        LireLigne(arguments, {.options = {"--regles"}, .motsMin = 2, .motsMax = 2, .usage = Usage});
    if (!ligne) return 1;
    const Dames::NomRegles* regles = &Dames::LesRegles[0];
    if (const auto nom = ligne->Valeur("--regles")) {
        const auto lues = LireRegles(*nom);
        if (const auto* message = std::get_if<std::string>(&lues)) return Refuser(*message);
        regles = std::get<const Dames::NomRegles*>(lues);
    }
    const auto lue = Dames::LireFen(ligne->Mots()[0]);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const auto profondeur = Commun::LireEntier(ligne->Mots()[1], 1, ProfondeurMax, "La profondeur");
    if (const auto* message = std::get_if<std::string>(&profondeur)) return Refuser(*message);

    const Dames::Position& position = std::get<Dames::Position>(lue);
    const auto debut = std::chrono::steady_clock::now();
    const auto comptes = Dames::Perft(position, regles->regles, std::get<int>(profondeur));
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    const auto noeuds = std::accumulate(comptes.begin(), comptes.end(), std::uint64_t{0});
    return Imprimer({{"fen", Dames::EcrireFen(position)},
                     {"regles", regles->nom},
                     {"comptes", comptes},
                     {"noeuds_par_seconde", NoeudsParSeconde(noeuds, duree)}});
}
