#include "game/feuille_damier.h"
#include "game/journal/journal.h"
#include "game/pdn/export.h"
#include "rules/rafles.h"
#include "study/score.h"

#include <cstdint>
#include <limits>
#include <string_view>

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
    const Dames::Regles regles =
        EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
    Dames::Partie jouee = PartieExportee(Feuille,
                                         {plateforme_.NomJoueur(),
                                          Niveau,
                                          Moteur.Force,
                                          CouleurInverse,
                                          Journal.Date(),
                                          cadence,
                                          regles});
    jouee.resultat = resultat.value_or(Journal.Resultat());
    Dames::Effort sansFin(std::numeric_limits<std::uint64_t>::max());
    Dames::PartiePdn partie = *Dames::PartieEcrite(jouee, sansFin);
    const std::vector<Etude::CoupRevu> revus = CoupsDeLaRevue();
    // Who marked the moves, which tells "Mes parties" that the game was reviewed.
    if (!revus.empty()) {
        partie.etiquettes.push_back({"Annotator", Texte::Titre});
        Etude::AnnoterPartie(partie, revus);
    }
    const auto raison = Journal.Ecrire(partie);
    if (!raison || Journal.Signale) return;
    Journal.Signale = true;
    ErreurFichier(JournalImpossible, Journal.Fichier().string(), *raison);
}

// The result as PDN writes it, White's first: the end of game told from the player's side.
std::string TFeuilleDamier::ResultatDeLIssue(const char* issue) const {
    // By their words: each file may hold its own copy of a text, at its own address.
    const std::string_view dite(issue);
    if (dite == Texte::Nulle) return "1-1";
    const bool blancsGagnent = (dite == Texte::Gagne) != CouleurInverse;
    return blancsGagnent ? "2-0" : "0-2";
}
