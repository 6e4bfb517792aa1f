// The collection of exercises: self-play games examined, the exercises found written to a
// journal as they come (a run stopped takes up from it), then gathered into the collection;
// or the collection checked again, each exercise's line, and with --a-fond its searches.
//   quadrelle_exercices --journal J [--parties N] [--graine G] [--fils F] [--sortie FICHIER]
//   quadrelle_exercices --verifier FICHIER [--a-fond] [--fils F]

#include "endgames/tables.h"
#include "exercises/collection.h"
#include "exercises/generation.h"
#include "exercises/verification.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr const char* Usage =
    "Usage : quadrelle_exercices --journal JOURNAL [--parties N] [--graine G] [--fils F] "
    "[--sortie FICHIER]\n"
    "        quadrelle_exercices --verifier FICHIER [--a-fond] [--fils F]";
constexpr int FilsMax = 64;

std::optional<std::uint64_t> Nombre(const std::string& texte, std::uint64_t maximum) {
    std::uint64_t valeur = 0;
    const auto [fin, faute] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (faute != std::errc() || fin != texte.data() + texte.size() || valeur == 0 ||
        valeur > maximum)
        return std::nullopt;
    return valeur;
}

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
    std::map<int, std::string> fautes;
    {
        std::vector<std::jthread> travailleurs;
        for (int f = 0; f < fils; ++f)
            travailleurs.emplace_back([&] {
                Expert::Moteur moteur(16);
                moteur.UtiliserLivre(nullptr);
                Exercices::Chercheur chercheur(moteur, tables, {});
                for (std::size_t k; (k = suivant++) < tous.size();) {
                    const auto faute = aFond ? Exercices::VerifierAFond(tous[k], chercheur, tables)
                                             : Exercices::VerifierLigne(tous[k], tables);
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

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Exercices::ReglagesGeneration reglages;
    std::string journal, sortie, verifier;
    bool aFond = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& option = arguments[k];
        if (option == "--a-fond") {
            aFond = true;
            continue;
        }
        if (k + 1 == arguments.size()) return Refuser(Usage);
        const std::string& valeur = arguments[++k];
        std::optional<std::uint64_t> nombre;
        if (option == "--journal") journal = valeur;
        else if (option == "--sortie") sortie = valeur;
        else if (option == "--verifier") verifier = valeur;
        else if (option == "--parties" && (nombre = Nombre(valeur, 10'000'000)))
            reglages.parties = *nombre;
        else if (option == "--graine" && (nombre = Nombre(valeur, UINT64_MAX)))
            reglages.graine = *nombre;
        else if (option == "--fils" && (nombre = Nombre(valeur, FilsMax)))
            reglages.fils = static_cast<int>(*nombre);
        else return Refuser(Usage);
    }
    if (!verifier.empty()) return Verifier(verifier, aFond, reglages.fils);
    if (journal.empty()) return Refuser(Usage);
    const auto erreur = Exercices::Generer(reglages, journal, [](const auto& a) {
        std::cerr << "\r" << a.parties << " parties, " << a.positions << " positions, " << a.trouves
                  << " exercices, " << static_cast<long>(a.ecoule.count()) << " s" << std::flush;
    });
    std::cerr << '\n';
    if (erreur) return Refuser(*erreur);
    if (sortie.empty()) return 0;
    auto lu = Exercices::LireJournal(journal);
    if (const auto* message = std::get_if<std::string>(&lu)) return Refuser(*message);
    const auto exercices = Exercices::Rassembler(std::get<Exercices::Journal>(lu));
    if (!Exercices::Collection::Ecrire(sortie, exercices))
        return Refuser("Impossible d'écrire « " + sortie + " ».");
    std::cerr << exercices.size() << " exercices écrits dans " << sortie << '\n';
    return 0;
}
