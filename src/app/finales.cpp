#include "analysis/commun.h"
#include "endgames/generateur.h"
#include "endgames/tables.h"

#include <iostream>
#include <thread>

namespace {

constexpr const char* Usage =
    "Usage : quadrelle finales --generer PIÈCES [--dossier DOSSIER] [--fils N]";
constexpr int PiecesMin = 2;
constexpr int PiecesMax = 5;
constexpr int FilsMax = 256;

} // namespace

// quadrelle finales --generer N [--dossier D] [--fils F]: makes the endgame tables of 2 to N
// pieces into the user's data folder (or D), a line a table as each is written; a run stopped
// goes on where it stopped.
int CommandeFinales(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2 || arguments.size() % 2 != 0 || arguments[0] != "--generer")
        return Refuser(Usage);
    const auto pieces = LireEntier(arguments[1], PiecesMin, PiecesMax, "Le nombre de pièces");
    if (const auto* message = std::get_if<std::string>(&pieces)) return Refuser(*message);
    Finales::Commande commande;
    commande.pieces = std::get<int>(pieces);
    commande.dossier = Finales::DossierUtilisateur();
    commande.fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t k = 2; k < arguments.size(); k += 2) {
        if (arguments[k] == "--dossier") {
            commande.dossier = arguments[k + 1];
        } else if (arguments[k] == "--fils") {
            const auto fils = LireEntier(arguments[k + 1], 1, FilsMax, "Le nombre de fils");
            if (const auto* message = std::get_if<std::string>(&fils)) return Refuser(*message);
            commande.fils = std::get<int>(fils);
        } else {
            return Refuser(Usage);
        }
    }
    commande.journal = [](const std::string& ligne) { std::cerr << ligne << std::endl; };
    if (const std::string erreur = Finales::GenererTables(commande); !erreur.empty())
        return Refuser(erreur);
    return 0;
}
