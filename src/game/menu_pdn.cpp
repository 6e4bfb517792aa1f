#include "game/feuille_damier.h"
#include "game/pdn/export.h"
#include "game/pdn/fichiers.h"
#include "game/pdn/import.h"
#include "game/savegame/nom_fichier.h"
#include "rules/pdn.h"
#include "rules/rafles.h"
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

// Importing a game or a position, from a file or the clipboard. As when a saved game is
// opened, what is read is replayed and checked whole before the game in progress is touched;
// the player is asked about an unsaved game only then, for a game that can be played: a text
// refused, or a choice cancelled, leaves that game exactly as it was, unsaved if it was.
void TFeuilleDamier::MenuImporterClick(TMenuItem*) {
    if (!ChoisirFichier(DialogueImporter)) return;
    const std::string chemin = DialogueImporter.FileName;
    const auto partie = PartieAImporter(LireFichierPdn(chemin), [&](const std::string& raison) {
        ErreurFichier(Texte::ImportImpossible, chemin, raison);
    });
    if (partie && !ConfirmerSansSauvegarde()) ImporterPartie(partie->Jouee, chemin, &partie->Lue);
}

void TFeuilleDamier::MenuCollerClick(TMenuItem*) {
    const auto partie = PartieAImporter(
        Dames::LireFenOuPdn(plateforme_.PressePapiers()), [&](const std::string& raison) {
            Demander(TypeBoite::Erreur,
                     Traduire(Texte::PressePapiersImpossible) + "\n" + Traduire(raison.c_str()),
                     Boutons::OK);
        });
    if (partie && !ConfirmerSansSauvegarde()) ImporterPartie(partie->Jouee, {}, &partie->Lue);
}

// The game read, or the one the player chooses among several, replayed to its end; nothing
// when the player cancels or the game is refused, which refuser has told the player.
std::optional<TPartieImportee> TFeuilleDamier::PartieAImporter(
    const std::variant<std::vector<Dames::PartiePdn>, std::string>& lues,
    const std::function<void(const std::string&)>& refuser) {
    if (const auto* raison = std::get_if<std::string>(&lues)) {
        refuser(*raison);
        return std::nullopt;
    }
    const auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
    const std::optional<std::size_t> choisie = ChoisirPartiePdn(parties);
    if (!choisie) return std::nullopt;
    Dames::Effort effort(EffortDImport);
    auto jouee = Dames::PartieJouee(parties[*choisie], effort);
    if (const auto* raison = std::get_if<std::string>(&jouee)) {
        // Among several, the player is told which game it was.
        refuser(parties.size() == 1 ? *raison
                                    : Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Partie %1 : %2"),
                                               {std::to_string(*choisie + 1), *raison}));
        return std::nullopt;
    }
    return TPartieImportee{parties[*choisie], std::get<Dames::Partie>(std::move(jouee))};
}

std::optional<std::size_t>
TFeuilleDamier::ChoisirPartiePdn(const std::vector<Dames::PartiePdn>& parties) {
    if (parties.size() == 1) return 0;
    std::vector<std::string> titres;
    for (std::size_t k = 0; k < parties.size(); ++k)
        titres.push_back(TitrePartie(k + 1, parties[k]));
    const std::optional<std::size_t> choisie =
        ChoisirDansLaListe(Traduire(Texte::ChoixPartie), titres);
    if (choisie && *choisie >= parties.size()) return std::nullopt;
    return choisie;
}

// The game goes on from the final position with the player on the side to move, the board
// turned when that side is the computer's in a new game; its record goes on from the moves
// imported. The level stays the player's choice, and the game is not saved anywhere yet.
void TFeuilleDamier::ImporterPartie(const Dames::Partie& partie, const std::string& fichier,
                                    const Dames::PartiePdn* lue) {
    PartieSauvegardee position = PartieImportee(partie);
    position.Niveau = Niveau;
    PoserPartie(position, {});
    NomImporte = fichier;
    if (lue) Importee = TPartieImportee{*lue, partie};
    EnteteImporte = EnteteDePartie(partie);
    MettreTitre();
    Feuille = FeuilleDeLaPartie(partie);
    MontrerFeuille();
    PartieModifiee = true;
    DebutTourJoueur();
}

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
    const std::string cadence =
        Horloge.Pendule.Active() ? TexteCadence(Horloge.Pendule.Cadence()) : "";
    const TJoueursPartie joueurs{plateforme_.NomJoueur(),
                                 Niveau,
                                 Moteur.Force,
                                 CouleurInverse,
                                 DateDuJour(),
                                 cadence,
                                 EstExpert() ? Dames::Regles::Officielles
                                             : Dames::Regles::Classiques};
    // A reviewed game is written with its marks and scores.
    Dames::PartiePdn partie = PdnExporte(Feuille, joueurs, Importee);
    Etude::AnnoterPartie(partie, CoupsDeLaRevue());
    if (const auto raison = EcrireFichierPdn(fichier, partie))
        ErreurFichier(Texte::ExportImpossible, fichier, *raison);
}
