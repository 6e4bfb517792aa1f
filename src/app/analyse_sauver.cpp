#include "analysis/commun.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse sauver ENTREE.dam SORTIE.dam";

// The text of the error box the game showed, if it showed one.
std::optional<std::string> Erreur(const PlateformeSansEcran& plateforme) {
    for (const auto& boite : plateforme.boites)
        if (boite.type == TypeBoite::Erreur) return boite.texte;
    return std::nullopt;
}

} // namespace

// quadrelle analyse sauver ENTREE.dam SORTIE.dam: opens a saved game as "&Ouvrir..." does,
// the player's turn beginning on it, then saves it as "Sauvegarder sous..." does, the two
// dialogs answered with these files.
int AnalyserSauvegarde(const std::vector<std::string>& arguments) {
    const auto ligne = LireLigne(arguments, {.motsMin = 2, .motsMax = 2, .usage = Usage});
    if (!ligne) return 1;
    PlateformeAnalyse plateforme;
    TFeuilleDamier jeu(plateforme);
    plateforme.jeu = &jeu;
    plateforme.fichiers = {ligne->Mots()[0], ligne->Mots()[1]};
    jeu.Cliquer(jeu.MenuOuvrir);
    if (const auto erreur = Erreur(plateforme)) return Refuser(*erreur);
    const nlohmann::json fin = FinJson(plateforme);
    // A game that ended as its turn began has nothing left to save.
    if (fin.is_null()) {
        jeu.Cliquer(jeu.MenuSauvegardersous);
        if (const auto erreur = Erreur(plateforme)) return Refuser(*erreur);
    }
    return Imprimer({{"plateau", PlateauJson(jeu.Plateau)},
                     {"tas_joueur", jeu.TasJoueur},
                     {"tas_ordi", jeu.TasOrdi},
                     {"fin", fin}});
}
