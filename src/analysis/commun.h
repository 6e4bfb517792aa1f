#pragma once

#include "common/ligne_commande.h"
#include "game/feuille_damier.h"
#include "game/savegame/lecture_dam.h"
#include "platform/headless/plateforme_sans_ecran.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The end-of-game question ends an analysis: the window counts as closed, so no new game
// starts and no question follows. A one-button box (the capture reminder) just goes on.
class PlateformeAnalyse : public PlateformeSansEcran {
public:
    TFeuilleDamier* jeu = nullptr;

    Reponse BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) override;
};

// Reads a saved game for an analysis; on failure prints the reason on stderr.
std::optional<PartieSauvegardee> LirePourAnalyse(const std::string& chemin);

// What every analysis reports of the game and of what it asked of the platform.
nlohmann::json PlateauJson(const TPlateau& plateau);
nlohmann::json TracesJson(const TFeuilleDamier& jeu, const PlateformeSansEcran& plateforme);
// How the game ended, from the question asked at its end: "perdu", "gagne", or null.
nlohmann::json FinJson(const PlateformeSansEcran& plateforme);

// Prints one JSON object, or one line, on stdout; returns the exit status, 1 when it could
// not be written.
int Imprimer(const nlohmann::json& resultat);
// Nodes a second; null for a count too quick for the clock to time.
nlohmann::json NoeudsParSeconde(std::uint64_t noeuds, std::chrono::duration<double> duree);
int ImprimerLigne(const std::string& ligne);
// The command line of a command by its grammar; nothing when it is refused, the refusal
// printed on stderr.
std::optional<Commun::LigneCommande> LireLigne(const std::vector<std::string>& arguments,
                                               const Commun::Grammaire& grammaire);

// A French usage or error message on stderr; returns the exit status.
int Refuser(const std::string& message);
