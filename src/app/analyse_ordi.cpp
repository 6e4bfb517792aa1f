#include "analysis/commun.h"

#include <chrono>

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse ordi FICHIER.dam [--niveau N]";

const char* NomFin(TFinTour fin) {
    switch (fin) {
    case TFinTour::Gagne: return "gagne";
    case TFinTour::Prise: return "prise";
    case TFinTour::Pas: return "pas";
    case TFinTour::SecoursPion: return "secours_pion";
    case TFinTour::SecoursDame: return "secours_dame";
    case TFinTour::Aucun: return "aucun";
    case TFinTour::Interrompu: return "interrompu";
    }
    return "";
}

nlohmann::json NotesJson(const TFeuilleDamier& jeu) {
    nlohmann::json notes = nlohmann::json::array();
    for (int carre = PremiereCase; carre <= DerniereCase; ++carre) {
        const auto& n = jeu.NotesCoups[carre];
        notes.push_back({n[1], n[2], n[3], n[4]});
    }
    return notes;
}

} // namespace

// quadrelle analyse ordi FICHIER.dam [--niveau N]: the computer's turn on a saved position,
// played as the game would at the fast speed.
int AnalyserOrdi(const std::vector<std::string>& arguments) {
    const auto ligne =
        LireLigne(arguments, {.options = {"--niveau"}, .motsMin = 1, .motsMax = 1, .usage = Usage});
    if (!ligne) return 1;
    // 0: the saved game's own level.
    const auto niveau = ligne->Nombre("--niveau", 0, 1, 3, "Le niveau");
    if (const auto* message = std::get_if<std::string>(&niveau)) return Refuser(*message);
    const std::string& fichier = ligne->Mots()[0];
    auto partie = LirePourAnalyse(fichier);
    if (!partie) return 1;
    if (std::get<int>(niveau) > 0)
        partie->Niveau = static_cast<std::uint8_t>(std::get<int>(niveau));

    PlateformeAnalyse plateforme;
    TFeuilleDamier jeu(plateforme);
    plateforme.jeu = &jeu;
    jeu.PoserPartie(*partie, fichier);
    jeu.Vitesse = 0;
    jeu.TourOrdinateur();
    // The search alone: the first drawing of a run makes the pictures of the board and of
    // the window, which takes many times longer.
    const std::chrono::duration<double, std::milli> duree = jeu.DureeRecherche;

    nlohmann::json resultat = TracesJson(jeu, plateforme);
    resultat["notes"] = NotesJson(jeu);
    resultat["choix"] = jeu.CaseChoisie ? nlohmann::json{jeu.CaseChoisie, jeu.DirectionChoisie}
                                        : nlohmann::json(nullptr);
    resultat["fin"] = NomFin(jeu.FinTourOrdi);
    resultat["plateau"] = PlateauJson(jeu.Plateau);
    resultat["tas_joueur"] = jeu.TasJoueur;
    resultat["tas_ordi"] = jeu.TasOrdi;
    resultat["duree_ms"] = duree.count();
    return Imprimer(resultat);
}
