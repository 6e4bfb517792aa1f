#include "app/importer.h"
#include "analysis/commun.h"
#include "game/pdn/fichiers.h"
#include "game/pdn/import.h"
#include "game/savegame/ecriture_dam.h"
#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/nom_fichier.h"
#include "rules/fen.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle importer FEN|FICHIER.pdn SORTIE.dam [--partie N]";
// Far past any file of games a player keeps.
constexpr int PartiesMax = 1000000;

// A FEN is given on the command line itself; anything else names a file.
std::variant<std::vector<Dames::PartiePdn>, std::string> LireSource(const std::string& source) {
    return Dames::RessembleAFen(source) ? Dames::LireFenOuPdn(source) : LireFichierPdn(source);
}

} // namespace

// quadrelle importer FEN|FICHIER.pdn SORTIE.dam [--partie N]: a saved game of the position a
// game of the file (the first, or the N-th) ends on, or of the FEN, the player to move.
int Importer(const std::vector<std::string>& arguments) {
    const auto ligne =
        LireLigne(arguments, {.options = {"--partie"}, .motsMin = 2, .motsMax = 2, .usage = Usage});
    if (!ligne) return 1;
    const auto lu = ligne->Nombre("--partie", 1, 1, PartiesMax, "Le numéro de la partie");
    if (const auto* message = std::get_if<std::string>(&lu)) return Refuser(*message);
    const auto numero = static_cast<std::size_t>(std::get<int>(lu));
    const std::string& source = ligne->Mots()[0];
    const auto lues = LireSource(source);
    if (const auto* erreur = std::get_if<std::string>(&lues))
        return Refuser("Impossible de lire « " + source + " » : " + *erreur);
    const auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
    if (numero > parties.size())
        return Refuser("« " + source + " » ne contient que " + std::to_string(parties.size()) +
                       " partie(s), pas de partie " + std::to_string(numero) + ".");
    const auto partie = Dames::PartieJouee(parties[numero - 1]);
    if (const auto* erreur = std::get_if<std::string>(&partie))
        return Refuser("Impossible d'importer « " + source + " » : " + *erreur);

    const PartieSauvegardee sauvegarde = PartieImportee(std::get<Dames::Partie>(partie));
    const std::string sortie = AvecExtensionDam(ligne->Mots()[1]);
    if (const auto erreur = EcrireEnEntier(sortie, TexteDam(sauvegarde)))
        return Refuser("Impossible d'écrire « " + sortie + " » : " + *erreur);
    return Imprimer({{"fichier", sortie},
                     {"fen", Dames::EcrireFen(std::get<Dames::Partie>(partie).Finale())},
                     {"plateau", PlateauJson(sauvegarde.Plateau)},
                     {"tas_joueur", sauvegarde.TasJoueur},
                     {"tas_ordi", sauvegarde.TasOrdi},
                     {"couleur_inverse", sauvegarde.CouleurInverse},
                     {"niveau", sauvegarde.Niveau}});
}
