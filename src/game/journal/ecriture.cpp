#include "game/feuille_damier.h"
#include "game/journal/journal.h"
#include "game/pdn/export.h"

namespace {

constexpr const char* JournalImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Le journal des parties n'a pas pu être écrit");

} // namespace

// The game as it stands goes to the journal, when the window keeps one: from its first move
// on, again after each one, with its result once it has ended (the result last written when
// none is given), and with its marks once reviewed.
void TFeuilleDamier::EcrireJournal(const std::optional<std::string>& resultat) {
    const std::string dossier = plateforme_.DossierJournal();
    if (dossier.empty() || !Feuille.Tenue || Feuille.Coups.empty()) return;
    if (!Journal.EnCours()) Journal.Commencer(dossier, DateDuJour());
    const std::string cadence =
        Horloge.Pendule.Active() ? TexteCadence(Horloge.Pendule.Cadence()) : "";
    Dames::Partie partie = PartieExportee(
        Feuille, {plateforme_.NomJoueur(), Niveau, CouleurInverse, Journal.Date(), cadence});
    partie.resultat = resultat.value_or(Journal.Resultat());
    const std::vector<Dames::NoteDeCoup> notes = NotesDeLaRevue();
    // Who marked the moves, which tells "Mes parties" that the game was reviewed.
    if (!notes.empty()) partie.etiquettes.push_back({"Annotator", Texte::Titre});
    const auto raison = Journal.Ecrire(partie, notes);
    if (!raison || Journal.Signale) return;
    Journal.Signale = true;
    ErreurFichier(JournalImpossible, Journal.Fichier().string(), *raison);
}

// The result as PDN writes it, White's first: the end of game told from the player's side.
std::string TFeuilleDamier::ResultatDeLIssue(const char* issue) const {
    if (issue == Texte::Nulle) return "1-1";
    const bool blancsGagnent = (issue == Texte::Gagne) != CouleurInverse;
    return blancsGagnent ? "2-0" : "0-2";
}
