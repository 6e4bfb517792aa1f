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
    const auto ligne =
        LireLigne(arguments, {.options = {"--generer", "--dossier", "--fils"}, .usage = Usage});
    if (!ligne) return 1;
    const auto texte = ligne->Valeur("--generer");
    if (!texte) return Refuser(Usage);
    const auto pieces = Commun::LireEntier(*texte, PiecesMin, PiecesMax, "Le nombre de pièces");
    if (const auto* message = std::get_if<std::string>(&pieces)) return Refuser(*message);
    const auto fils =
        ligne->Nombre("--fils",
                      static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                      1,
                      FilsMax,
                      "Le nombre de fils");
    if (const auto* message = std::get_if<std::string>(&fils)) return Refuser(*message);
    Finales::Commande commande;
    commande.pieces = std::get<int>(pieces);
    commande.dossier = ligne->Valeur("--dossier").value_or(Finales::DossierUtilisateur());
    commande.fils = std::get<int>(fils);
    commande.journal = [](const std::string& table) { std::cerr << table << std::endl; };
    if (const std::string erreur = Finales::GenererTables(commande); !erreur.empty())
        return Refuser(erreur);
    return 0;
}
