/*
 * Turns the game's record into a PDN game with its tags, and gives today's date in the form those
 * tags use. The moves come from the record; the rules, names, date and cadence come from the
 * caller.
 */
#include "game/pdn/export.h"

#include "game/pdn/import.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr const char* Evenement = QT_TRANSLATE_NOOP("Quadrelle", "Partie contre l'ordinateur");
// Not a game of a tournament's round.
constexpr const char* HorsRonde = "-";

} // namespace

Dames::Partie PartieExportee(const TFeuilleMatch& feuille, const TJoueursPartie& joueurs) {
    Dames::Partie partie = PartieDeLaFeuille(feuille);
    partie.regles = joueurs.Regles;
    const std::string ordinateur = NomOrdinateur(joueurs.Niveau);
    partie.etiquettes = {
        {"Event", Traduire(Evenement)}, {"Date", joueurs.Date}, {"Round", HorsRonde}};
    // The player has White unless JoueurNoir is set; the computer takes the other side.
    const std::string& blancs = joueurs.JoueurNoir ? ordinateur : joueurs.Joueur;
    const std::string& noirs = joueurs.JoueurNoir ? joueurs.Joueur : ordinateur;
    // A name unknown is left to the writer, which writes it "?".
    if (!blancs.empty()) partie.etiquettes.push_back({"White", blancs});
    if (!noirs.empty()) partie.etiquettes.push_back({"Black", noirs});
    // Without a clock the tag is left out, not written empty.
    if (!joueurs.Cadence.empty()) partie.etiquettes.push_back({"TimeControl", joueurs.Cadence});
    return partie;
}

std::string DateDuJour() {
    const std::time_t maintenant =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&maintenant, &local);
    // Ten characters and the final null fit, as in "2026.12.15".
    char date[16];
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);
    return date;
}
