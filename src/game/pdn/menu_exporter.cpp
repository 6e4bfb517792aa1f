#include "game/feuille_damier.h"
#include "game/pdn/export.h"
#include "game/pdn/fichiers.h"
#include "game/savegame/nom_fichier.h"
#include "study/score.h"

namespace {

// The saved game's name with the PDN extension for its own, else the usual name.
std::string NomPropose(const std::string& nomFichier) {
    if (nomFichier.empty()) return Traduire(Texte::NomPdnPropose);
    const std::string sansDam =
        FinitParDam(nomFichier) ? nomFichier.substr(0, nomFichier.rfind('.')) : nomFichier;
    return sansDam + "." + Texte::ExtensionPdn;
}

} // namespace

// "Exporter la partie (PDN)..." writes the game so far from its record, as draughts programs
// read it. As a save, only while it is the player's turn, and in full or not at all; the game
// is no more saved for it, a PDN file being no saved game.
void TFeuilleDamier::MenuExporterClick(TMenuItem*) {
    if (!TourJoueur) {
        Demander(TypeBoite::Information, Texte::ExportHorsTour, Boutons::OK);
        return;
    }
    if (!Feuille.Tenue) {
        Demander(TypeBoite::Erreur, Texte::ExportSansFeuille, Boutons::OK);
        return;
    }
    DialogueExporter.FileName = NomPropose(NomFichier);
    if (!ChoisirFichier(DialogueExporter)) return;
    const std::string fichier = AvecExtension(DialogueExporter.FileName, ".pdn");
    const std::string cadence = Pendule.Active() ? TexteCadence(Pendule.Cadence()) : "";
    const TJoueursPartie joueurs{
        plateforme_.NomJoueur(), Niveau, ForceExpert, CouleurInverse, DateDuJour(), cadence};
    Dames::PartiePdn partie = PdnExporte(Feuille, joueurs, Importee);
    // A reviewed game is written with its marks and scores.
    Etude::AnnoterPartie(partie, CoupsDeLaRevue());
    if (const auto raison = EcrireFichierPdn(fichier, partie))
        ErreurFichier(Texte::ExportImpossible, fichier, *raison);
}
