#include "exercises/collection.h"
#include "common/dossiers.h"
#include "rules/fen.h"
#include "rules/notation.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace Exercices {

namespace {

constexpr std::uint64_t SommeDepart = 0xcbf29ce484222325;
constexpr std::string_view Somme = "somme ";
constexpr int ProfondeurMax = 64;

std::uint64_t Sommer(std::uint64_t somme, const std::string& ligne) {
    for (const char c : ligne + '\n') {
        somme ^= static_cast<unsigned char>(c);
        somme *= 0x100000001b3;
    }
    return somme;
}

std::vector<std::string> Champs(const std::string& ligne) {
    std::vector<std::string> champs(1);
    for (const char c : ligne) {
        if (c == '\t') champs.emplace_back();
        else champs.back() += c;
    }
    return champs;
}

std::optional<int> Entier(const std::string& texte, int minimum, int maximum) {
    int valeur = 0;
    const auto [fin, faute] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (faute != std::errc() || fin != texte.data() + texte.size() || valeur < minimum ||
        valeur > maximum)
        return std::nullopt;
    return valeur;
}

std::optional<Motif> LireMotif(const std::string& texte) {
    for (const Motif motif : {Motif::Pieces, Motif::Dame, Motif::Finale})
        if (texte == NomDe(motif)) return motif;
    return std::nullopt;
}

std::variant<std::vector<Dames::Coup>, std::string> LireSolution(const std::string& texte,
                                                                 Dames::Position position) {
    std::vector<Dames::Coup> solution;
    std::istringstream mots(texte);
    for (std::string mot; mots >> mot;) {
        const auto lu = Dames::LireCoup(mot, position, Dames::Regles::Officielles);
        if (const auto* erreur = std::get_if<std::string>(&lu))
            return "le coup « " + mot + " » : " + *erreur;
        solution.push_back(std::get<Dames::Coup>(lu));
        position.Jouer(solution.back());
    }
    if (solution.empty()) return std::string("une solution sans coup");
    return solution;
}

} // namespace

std::variant<Exercice, std::string> Collection::LireLigne(const std::string& ligne) {
    const auto champs = Champs(ligne);
    if (champs.size() != 6) return std::string("il faut six champs séparés par des tabulations");
    Exercice exercice;
    const auto id = Entier(champs[0], 1, 1'000'000'000);
    if (!id) return "le numéro « " + champs[0] + " » n'en est pas un";
    exercice.id = *id;
    const auto position = Dames::LireFen(champs[1]);
    if (const auto* erreur = std::get_if<std::string>(&position)) return *erreur;
    exercice.position = std::get<Dames::Position>(position);
    const auto difficulte = Entier(champs[2], DifficulteMin, DifficulteMax);
    if (!difficulte) return "la difficulté « " + champs[2] + " » n'est pas de 1 à 5";
    exercice.difficulte = *difficulte;
    const auto profondeur = Entier(champs[3], 1, ProfondeurMax);
    if (!profondeur) return "la profondeur « " + champs[3] + " » n'est pas de 1 à 64";
    exercice.profondeur = *profondeur;
    const auto motif = LireMotif(champs[4]);
    if (!motif) return "le motif « " + champs[4] + " » n'est ni pieces, ni dame, ni finale";
    exercice.motif = *motif;
    auto solution = LireSolution(champs[5], exercice.position);
    if (const auto* erreur = std::get_if<std::string>(&solution)) return *erreur;
    exercice.solution = std::move(std::get<std::vector<Dames::Coup>>(solution));
    return exercice;
}

std::string Collection::EcrireLigne(const Exercice& exercice) {
    std::string coups;
    for (const std::string& coup : NoterSolution(exercice))
        coups += (coups.empty() ? "" : " ") + coup;
    return std::to_string(exercice.id) + '\t' + Dames::EcrireFen(exercice.position) + '\t' +
           std::to_string(exercice.difficulte) + '\t' + std::to_string(exercice.profondeur) + '\t' +
           NomDe(exercice.motif) + '\t' + coups;
}

bool Collection::Ecrire(const std::filesystem::path& chemin,
                        const std::vector<Exercice>& exercices) {
    std::ofstream fichier(chemin, std::ios::trunc);
    std::uint64_t somme = Sommer(SommeDepart, EnteteCollection);
    fichier << EnteteCollection << '\n';
    for (const Exercice& exercice : exercices) {
        const std::string ligne = EcrireLigne(exercice);
        somme = Sommer(somme, ligne);
        fichier << ligne << '\n';
    }
    std::ostringstream hex;
    hex << std::hex << somme;
    fichier << Somme << hex.str() << '\n';
    fichier.close();
    return static_cast<bool>(fichier);
}

std::variant<Collection, std::string> Collection::Lire(const std::filesystem::path& chemin) {
    const std::string nom = "Les exercices « " + chemin.filename().string() + " »";
    std::ifstream fichier(chemin);
    if (!fichier) return nom + " ne s'ouvrent pas.";
    std::string ligne;
    if (!std::getline(fichier, ligne) || ligne != EnteteCollection)
        return nom + " ne sont pas des exercices de cette version.";
    std::uint64_t somme = Sommer(SommeDepart, ligne);
    Collection collection;
    std::set<int> ids;
    for (int numero = 2; std::getline(fichier, ligne); ++numero) {
        if (ligne.starts_with(Somme)) {
            std::uint64_t attendue = 0;
            const auto [fin, faute] = std::from_chars(
                ligne.data() + Somme.size(), ligne.data() + ligne.size(), attendue, 16);
            if (faute != std::errc() || fin != ligne.data() + ligne.size() || attendue != somme ||
                fichier.peek() != EOF)
                return nom + " sont endommagés (somme de contrôle).";
            return collection;
        }
        somme = Sommer(somme, ligne);
        auto lu = LireLigne(ligne);
        if (const auto* erreur = std::get_if<std::string>(&lu))
            return nom + " sont endommagés, ligne " + std::to_string(numero) + " : " + *erreur +
                   ".";
        auto& exercice = std::get<Exercice>(lu);
        if (!ids.insert(exercice.id).second)
            return nom + " sont endommagés, ligne " + std::to_string(numero) + " : le numéro " +
                   std::to_string(exercice.id) + " est déjà pris.";
        collection.exercices_.push_back(std::move(exercice));
    }
    return nom + " sont tronqués.";
}

const Exercice* Collection::Trouver(int id) const {
    for (const Exercice& exercice : exercices_)
        if (exercice.id == id) return &exercice;
    return nullptr;
}

std::variant<Collection, std::string> CollectionDuProgramme() {
    for (const auto& dossier : Commun::DossiersDuProgramme()) {
        const auto chemin = dossier / "exercices/exercices.txt";
        if (std::filesystem::exists(chemin)) return Collection::Lire(chemin);
    }
    return std::string("Les exercices du programme sont introuvables (exercices/exercices.txt).");
}

} // namespace Exercices
