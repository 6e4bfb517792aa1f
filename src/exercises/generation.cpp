/*
 * Plays numbered games on several threads, searches their positions for exercises and appends the
 * results to a journal. Generer first reads that journal, then each thread draws a game number,
 * examines the game with engines of its own and hands the whole result to Consigner. The threads
 * share a Partage, guarded by its mutex, and an atomic counter of game numbers. Rassembler turns a
 * journal into the numbered collection, in game order whatever order the games finished in.
 */
#include "exercises/generation.h"
#include "endgames/tables.h"
#include "exercises/collection.h"
#include "exercises/parties.h"
#include "expert/hachage.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace Exercices {

namespace {

constexpr std::string_view Fin = "partie ";
constexpr std::size_t TableJoueurMo = 2;
constexpr std::size_t TableChercheurMo = 16;

std::optional<std::uint64_t> Nombre(std::string_view texte) {
    std::uint64_t valeur = 0;
    const auto [fin, faute] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // The whole text must be a number: "12x" stops short of the end and is refused, as are an
    // empty text and a value beyond 64 bits.
    if (faute != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
    return valeur;
}

// "N<TAB>POSITIONS" after "partie ", or "N<TAB>exercise".
std::optional<std::pair<std::uint64_t, std::string>> Couper(std::string_view ligne) {
    // Only the first tab splits, so an exercise keeps the tabs between its own fields.
    const auto tab = ligne.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const auto numero = Nombre(ligne.substr(0, tab));
    if (!numero) return std::nullopt;
    return std::pair{*numero, std::string(ligne.substr(tab + 1))};
}

struct Partage {
    std::mutex verrou;
    std::ofstream sortie;
    AvancementGeneration avancement;
    std::chrono::steady_clock::time_point debut = std::chrono::steady_clock::now();
    std::optional<std::string> erreur;
};

void Consigner(Partage& partage, std::uint64_t numero, const Journal::Partie& partie,
               const std::function<void(const AvancementGeneration&)>& montrer) {
    // One lock covers the whole game, so its lines stay together in the file and montrer is never
    // called by two threads at once.
    const std::lock_guard garde(partage.verrou);
    for (const Exercice& exercice : partie.exercices)
        partage.sortie << numero << '\t' << Collection::EcrireLigne(exercice) << '\n';
    // The closing line goes last and is flushed: LireJournal leaves out a game that lacks it, and
    // Generer then plays that game again.
    partage.sortie << Fin << numero << '\t' << partie.positions << '\n' << std::flush;
    if (!partage.sortie) partage.erreur = "Le disque a refusé le journal.";
    ++partage.avancement.parties;
    partage.avancement.positions += partie.positions;
    partage.avancement.trouves += partie.exercices.size();
    // The time covers this run alone, though the counts beside it include the earlier ones.
    partage.avancement.ecoule = std::chrono::steady_clock::now() - partage.debut;
    if (montrer) montrer(partage.avancement);
}

Journal::Partie Examiner(const ReglagesGeneration& reglages, std::uint64_t numero,
                         Expert::Moteur& joueur, Chercheur& chercheur) {
    Journal::Partie partie;
    const auto positions = PositionsDeLaPartie(reglages.graine, numero, joueur);
    partie.positions = positions.size();
    for (std::size_t k = 0; k < positions.size(); ++k) {
        auto examen = chercheur.Examiner(positions[k]);
        if (auto* exercice = std::get_if<Exercice>(&examen)) {
            exercice->id = static_cast<int>(k + 1);
            partie.exercices.push_back(std::move(*exercice));
        }
    }
    return partie;
}

} // namespace

std::variant<Journal, std::string> LireJournal(const std::filesystem::path& chemin) {
    Journal journal;
    std::ifstream fichier(chemin);
    // A journal that does not open counts as empty, which lets a first run start.
    if (!fichier) return journal;
    std::map<std::uint64_t, std::vector<Exercice>> enCours;
    std::string ligne;
    for (int numero = 1; std::getline(fichier, ligne); ++numero) {
        const bool fin = ligne.starts_with(Fin);
        const auto coupee = Couper(fin ? std::string_view(ligne).substr(Fin.size()) : ligne);
        const auto positions = coupee && fin ? Nombre(coupee->second) : std::nullopt;
        if (!coupee || (fin && !positions)) {
            // The last line of a run cut short may be half written.
            if (fichier.peek() == EOF) break;
            return "Le journal « " + chemin.string() + " » est endommagé, ligne " +
                   std::to_string(numero) + ".";
        }
        if (fin) {
            // A game with no exercise lines gets an empty list here and still counts as done.
            journal.parties[coupee->first] = {*positions, std::move(enCours[coupee->first])};
            enCours.erase(coupee->first);
            continue;
        }
        auto exercice = Collection::LireLigne(coupee->second);
        if (const auto* erreur = std::get_if<std::string>(&exercice))
            return "Le journal « " + chemin.string() + " » est endommagé, ligne " +
                   std::to_string(numero) + " : " + *erreur + ".";
        enCours[coupee->first].push_back(std::move(std::get<Exercice>(exercice)));
    }
    return journal;
}

std::optional<std::string>
Generer(const ReglagesGeneration& reglages, const std::filesystem::path& chemin,
        const std::function<void(const AvancementGeneration&)>& montrer) {
    auto lu = LireJournal(chemin);
    if (const auto* erreur = std::get_if<std::string>(&lu)) return *erreur;
    const Journal& deja = std::get<Journal>(lu);
    Partage partage;
    for (const auto& [numero, partie] : deja.parties) {
        ++partage.avancement.parties;
        partage.avancement.positions += partie.positions;
        partage.avancement.trouves += partie.exercices.size();
    }
    partage.sortie.open(chemin, std::ios::app);
    if (!partage.sortie) return "Le journal « " + chemin.string() + " » ne s'ouvre pas.";
    std::atomic<std::uint64_t> suivante = 0;
    const Finales::Tables* tables = &Finales::TablesCommunes();
    {
        // The jthreads join when this vector is destroyed, at the end of the inner block, so
        // erreur is read below with no thread still running.
        std::vector<std::jthread> fils;
        for (int f = 0; f < reglages.fils; ++f)
            fils.emplace_back([&] {
                Expert::Moteur joueur(TableJoueurMo);
                Expert::Moteur moteur(TableChercheurMo);
                moteur.UtiliserLivre(nullptr);
                Chercheur chercheur(moteur, tables, reglages.chercheur);
                // Each draw hands out a different number: with parties at 3 the games are 0, 1 and
                // 2, and a thread that draws 3 or more ends.
                for (std::uint64_t n; (n = suivante++) < reglages.parties;) {
                    if (deja.parties.contains(n)) continue;
                    Consigner(partage, n, Examiner(reglages, n, joueur, chercheur), montrer);
                    // Consigner has released the mutex by now, so it can be taken again. After an
                    // error the counter jumps to the end: the other threads finish their current
                    // game and start no more.
                    const std::lock_guard garde(partage.verrou);
                    if (partage.erreur) suivante = reglages.parties;
                }
            });
    }
    return partage.erreur;
}

std::vector<Exercice> Rassembler(const Journal& journal) {
    std::vector<Exercice> collection;
    std::set<std::uint64_t> vues;
    for (const auto& [numero, partie] : journal.parties)
        for (const Exercice& exercice : partie.exercices) {
            // The map runs in game order, so of two exercises with the same key the earlier game's
            // is kept.
            if (!vues.insert(Expert::Cle(exercice.position)).second) continue;
            collection.push_back(exercice);
            collection.back().id = static_cast<int>(collection.size());
        }
    return collection;
}

} // namespace Exercices
