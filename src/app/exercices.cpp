#include "analysis/commun.h"
#include "app/protocoles.h"
#include "common/ligne_commande.h"
#include "endgames/tables.h"
#include "exercises/chercheur.h"
#include "exercises/collection.h"
#include "expert/hachage.h"
#include "game/pdn/fichiers.h"
#include "rules/fen.h"
#include "rules/notation.h"

#include <set>

namespace {

constexpr const char* Usage = "Usage : quadrelle exercices liste | depuis PARTIES.pdn";

// One line of JSON an exercise, its fields in the order a reader expects them.
int ImprimerExercice(const Exercices::Exercice& exercice) {
    nlohmann::ordered_json ligne;
    ligne["id"] = exercice.id;
    ligne["fen"] = Dames::EcrireFen(exercice.position);
    ligne["solution"] = Exercices::NoterSolution(exercice);
    ligne["difficulte"] = exercice.difficulte;
    return ImprimerLigne(ligne.dump());
}

int Lister() {
    const auto collection = Exercices::CollectionDuProgramme();
    if (const auto* erreur = std::get_if<std::string>(&collection)) return Refuser(*erreur);
    for (const auto& exercice : std::get<Exercices::Collection>(collection).Tous())
        if (const int statut = ImprimerExercice(exercice)) return statut;
    return 0;
}

// Every position of the games, each once, examined as the collection's were; the games'
// moves checked with one effort, as any reading of a file.
int Depuis(const std::string& chemin) {
    const auto lues = LireFichierPdn(chemin);
    const std::string impossible = "Impossible de lire « " + chemin + " » : ";
    if (const auto* erreur = std::get_if<std::string>(&lues)) return Refuser(impossible + *erreur);
    Expert::Moteur moteur(16);
    moteur.UtiliserLivre(nullptr);
    Exercices::Chercheur chercheur(moteur, &Finales::TablesCommunes(), {});
    Dames::Effort effort(Dames::EffortDeLecture);
    std::set<std::uint64_t> vues;
    int id = 0;
    for (const auto& lue : std::get<std::vector<Dames::PartiePdn>>(lues)) {
        const auto rejouee = Dames::Rejouer(lue, effort);
        const auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee);
        if (!partie) continue;
        Dames::Position position = partie->partie.depart;
        for (std::size_t k = 0; k <= partie->partie.coups.size(); ++k) {
            if (vues.insert(Expert::Cle(position)).second) {
                auto examen = chercheur.Examiner(position);
                if (auto* exercice = std::get_if<Exercices::Exercice>(&examen)) {
                    exercice->id = ++id;
                    if (const int statut = ImprimerExercice(*exercice)) return statut;
                }
            }
            if (k < partie->partie.coups.size()) position.Jouer(partie->partie.coups[k]);
        }
    }
    return 0;
}

} // namespace

// quadrelle exercices liste: the program's collection, a line of JSON an exercise;
// quadrelle exercices depuis PARTIES.pdn: those the finder sees in the games of a file.
int CommandeExercices(const std::vector<std::string>& arguments) {
    const auto ligne =
        Commun::LigneCommande::Lire(arguments, {.motsMin = 1, .motsMax = 2, .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&ligne)) return Refuser(*refus);
    const std::vector<std::string>& mots = std::get<Commun::LigneCommande>(ligne).Mots();
    if (mots.size() == 1 && mots[0] == "liste") return Lister();
    if (mots.size() == 2 && mots[0] == "depuis") return Depuis(mots[1]);
    return Refuser(Usage);
}
