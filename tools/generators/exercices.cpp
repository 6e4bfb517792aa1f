// The collection of exercises: self-play games examined, the exercises found written to a
// journal as they come (a run stopped takes up from it), then gathered into the collection;
// or the collection checked again, each exercise's line, and with --a-fond its searches.
//   quadrelle_exercices --journal J [--parties N] [--graine G] [--fils F] [--sortie FICHIER]
//   quadrelle_exercices --verifier FICHIER [--a-fond] [--fils F]

#include "common/ligne_commande.h"
#include "endgames/tables.h"
#include "exercises/collection.h"
#include "exercises/generation.h"
#include "exercises/verification.h"

#include <atomic>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The line is read and the settings checked before the mode is chosen. --verifier shares an atomic
// counter between threads that check a finished collection, while --journal generates exercises
// into the journal and, if --sortie is given, reads that journal back and gathers it. Both modes
// report refusals and failures through Refuser.
constexpr const char* Usage =
    "Usage : quadrelle_exercices --journal JOURNAL [--parties N] [--graine G] [--fils F] "
    "[--sortie FICHIER]\n"
    "        quadrelle_exercices --verifier FICHIER [--a-fond] [--fils F]";
// Upper bound of --fils in both modes, since LireReglages runs before the mode is chosen.
constexpr int FilsMax = 64;

// Returns 2 so that callers can write return Refuser(...); Verifier keeps 1 for a collection that
// was read but has exercises in fault.
int Refuser(const std::string& message) {
    std::cerr << message << '\n';
    return 2;
}

int Verifier(const std::string& chemin, bool aFond, int fils) {
    auto lue = Exercices::Collection::Lire(chemin);
    if (const auto* erreur = std::get_if<std::string>(&lue)) return Refuser(*erreur);
    const auto& tous = std::get<Exercices::Collection>(lue).Tous();
    const Finales::Tables* tables = &Finales::TablesCommunes();
    std::atomic<std::size_t> suivant = 0;
    std::mutex verrou;
    // Keyed by exercise id, so the report comes out in id order whichever thread finishes first.
    std::map<int, std::string> fautes;
    {
        // The jthreads join when this block ends, so fautes is complete and can be read below
        // without the lock.
        std::vector<std::jthread> travailleurs;
        for (int f = 0; f < fils; ++f)
            travailleurs.emplace_back([&] {
                // Each thread builds its own engine and searcher; only the tables, the exercises,
                // the counter and the faults are shared.
                Expert::Moteur moteur(16);
                moteur.UtiliserLivre(nullptr);
                Exercices::Chercheur chercheur(moteur, tables, {});
                // The atomic increment hands each index to one thread. With 3 exercises and 2
                // threads, indexes 0, 1 and 2 are checked, then each thread draws 3 or 4 and
                // stops.
                for (std::size_t k; (k = suivant++) < tous.size();) {
                    const auto faute = aFond ? Exercices::VerifierAFond(tous[k], chercheur, tables)
                                             : Exercices::VerifierLigne(tous[k], tables);
                    // Taken after the check, so the long work runs in parallel and only the write
                    // to the map waits.
                    const std::lock_guard garde(verrou);
                    if (faute) fautes[tous[k].id] = *faute;
                }
            });
    }
    for (const auto& [id, faute] : fautes) std::cout << "exercice " << id << " : " << faute << '\n';
    std::cout << tous.size() << " exercices vérifiés" << (aFond ? " à fond" : "") << ", "
              << fautes.size() << " en faute.\n";
    return fautes.empty() ? 0 : 1;
}

// The settings of a run read from the line, or why they are refused.
std::variant<Exercices::ReglagesGeneration, std::string>
LireReglages(const Commun::LigneCommande& ligne) {
    Exercices::ReglagesGeneration reglages;
    const auto parties = ligne.Nombre<std::uint64_t>("--parties", reglages.parties, 1, 10'000'000);
    const auto graine = ligne.Nombre<std::uint64_t>("--graine", reglages.graine, 1, UINT64_MAX);
    const auto fils = ligne.Nombre("--fils", reglages.fils, 1, FilsMax);
    // get_if gives null for a value that was read, so the first refusal in this order is returned.
    // Past the loop, the std::get calls below cannot throw.
    for (const std::string* refus : {std::get_if<std::string>(&parties),
                                     std::get_if<std::string>(&graine),
                                     std::get_if<std::string>(&fils)})
        if (refus) return *refus;
    reglages.parties = std::get<std::uint64_t>(parties);
    reglages.graine = std::get<std::uint64_t>(graine);
    reglages.fils = std::get<int>(fils);
    return reglages;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto lue = Commun::LigneCommande::Lire(
        {argv + 1, argv + argc},
        {.options = {"--journal", "--sortie", "--verifier", "--parties", "--graine", "--fils"},
         .drapeaux = {"--a-fond"},
         .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&lue)) return Refuser(*refus);
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    const auto lus = LireReglages(ligne);
    if (const auto* refus = std::get_if<std::string>(&lus)) return Refuser(*refus);
    const Exercices::ReglagesGeneration reglages = std::get<Exercices::ReglagesGeneration>(lus);
    // An option left out and one given an empty value both become the empty string, and are
    // treated alike below.
    const std::string journal = ligne.Valeur("--journal").value_or("");
    const std::string sortie = ligne.Valeur("--sortie").value_or("");
    const std::string verifier = ligne.Valeur("--verifier").value_or("");
    const bool aFond = ligne.A("--a-fond");
    // Takes precedence over --journal and --sortie, which are then ignored.
    if (!verifier.empty()) return Verifier(verifier, aFond, reglages.fils);
    if (journal.empty()) return Refuser(Usage);
    // The carriage return redraws one progress line on the error stream; the newline after the
    // call ends it.
    const auto erreur = Exercices::Generer(reglages, journal, [](const auto& a) {
        std::cerr << "\r" << a.parties << " parties, " << a.positions << " positions, " << a.trouves
                  << " exercices, " << static_cast<long>(a.ecoule.count()) << " s" << std::flush;
    });
    std::cerr << '\n';
    if (erreur) return Refuser(*erreur);
    if (sortie.empty()) return 0;
    // Read back from the file rather than kept from the run, so exercises journaled by an earlier,
    // stopped run are gathered too.
    auto lu = Exercices::LireJournal(journal);
    if (const auto* message = std::get_if<std::string>(&lu)) return Refuser(*message);
    const auto exercices = Exercices::Rassembler(std::get<Exercices::Journal>(lu));
    if (!Exercices::Collection::Ecrire(sortie, exercices))
        return Refuser("Impossible d'écrire « " + sortie + " ».");
    std::cerr << exercices.size() << " exercices écrits dans " << sortie << '\n';
    return 0;
}
