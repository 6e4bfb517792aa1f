/*
 * Shows the journal as a list and carries out what the player chooses there. Each row carries its
 * index in Parties, and the choice brings that index back to find the game. AgirSurLaPartie
 * deletes from the text alone, but replays the game before exporting or opening it, so a game that
 * cannot be replayed can still be deleted.
 */
#include "game/feuille_damier.h"
#include "game/journal/lecture.h"
#include "game/pdn/export.h"
#include "game/pdn/fichiers.h"
#include "game/pdn/import.h"
#include "game/savegame/nom_fichier.h"
#include "rules/rafles.h"

namespace {

constexpr const char* Supprimer =
    QT_TRANSLATE_NOOP("Quadrelle", "Voulez-vous supprimer cette partie du journal ?");
constexpr const char* SuppressionImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "La partie n'a pas pu être supprimée du journal");
constexpr const char* PartieIllisible =
    QT_TRANSLATE_NOOP("Quadrelle", "Cette partie du journal ne peut pas être rejouée :");

} // namespace

void TFeuilleDamier::DefinirMenuMesParties() {
    MenuMesParties.Caption = QT_TRANSLATE_NOOP("Quadrelle", "&Mes parties...");
    MenuMesParties.OnClick = &TFeuilleDamier::MenuMesPartiesClick;
    MenuMesParties.ShortCut = "Ctrl+J";
    MenuMesParties.Hint =
        QT_TRANSLATE_NOOP("Quadrelle", "Toutes les parties que vous avez jouées, à revoir");
}

// The list comes back after a game is deleted or exported, until the player opens one or
// closes it; it is read again each time, as another window may have written meanwhile.
void TFeuilleDamier::MenuMesPartiesClick(TMenuItem*) {
    const std::string dossier = plateforme_.DossierJournal();
    for (;;) {
        const TJournalLu lu = LireJournal(dossier);
        std::vector<TLigneJournal> lignes;
        for (std::size_t k = 0; k < lu.Parties.size(); ++k)
            lignes.push_back(LigneDuJournal(lu.Parties[k], k));
        const std::optional<TChoixJournal> choix = MontrerMesParties(lignes, lu.Erreurs);
        // No choice means the list was closed; the bound keeps a stray index from reaching
        // Parties.
        if (!choix || choix->Ligne >= lu.Parties.size()) return;
        if (!AgirSurLaPartie(lu.Parties[choix->Ligne], choix->Action)) return;
    }
}

// True when the list is to be shown again.
bool TFeuilleDamier::AgirSurLaPartie(const TPartieDuJournal& partie, ActionJournal action) {
    if (action == ActionJournal::Supprimer) {
        if (Demander(TypeBoite::Confirmation, Traduire(Supprimer), Boutons::OuiNon) != Reponse::Oui)
            return true;
        // After a failure too the list returns, and the new reading shows what the file really
        // holds.
        if (const auto raison = SupprimerDuJournal(partie))
            ErreurFichier(SuppressionImpossible, partie.Fichier.string(), *raison);
        return true;
    }
    // A new Effort for each replay, with the same allowance as an import.
    Dames::Effort effort(EffortDImport);
    auto jouee = Dames::PartieJouee(partie.Pdn, effort);
    if (const auto* raison = std::get_if<std::string>(&jouee)) {
        Demander(TypeBoite::Erreur,
                 Traduire(PartieIllisible) + "\n" + Traduire(raison->c_str()),
                 Boutons::OK);
        return true;
    }
    const Dames::Partie& lue = std::get<Dames::Partie>(jouee);
    if (action == ActionJournal::Exporter) {
        ExporterPartieDuJournal(lue);
        return true;
    }
    // True means the player keeps the game in progress. It is asked only now, since deleting and
    // exporting leave that game alone.
    if (ConfirmerSansSauvegarde()) return false;
    // The empty name leaves the opened game tied to no file, so a later save asks where to write.
    ImporterPartie(lue, {});
    // The review begins at the first position; the player goes on from any move with
    // "Reprendre d'ici".
    if (action == ActionJournal::Revoir) MontrerCoup(0);
    return false;
}

// Writes the replayed game, not the journal's own text, and leaves the game in progress untouched.
void TFeuilleDamier::ExporterPartieDuJournal(const Dames::Partie& partie) {
    DialogueExporter.FileName = Traduire(Texte::NomPdnPropose);
    if (!ChoisirFichier(DialogueExporter)) return;
    const std::string fichier = AvecExtension(DialogueExporter.FileName, ".pdn");
    if (const auto raison = EcrireFichierPdn(fichier, {partie}))
        ErreurFichier(Texte::ExportImpossible, fichier, *raison);
}
