#include "expert/livre.h"
#include "common/dossiers.h"
#include "expert/hachage.h"
#include "rules/fen.h"
#include "rules/notation.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Expert {

std::variant<Livre::Ligne, std::string> Livre::LireLigne(const std::string& ligne) {
    std::istringstream mots(ligne);
    std::string fen, coup, score;
    mots >> fen;
    const auto position = Dames::LireFen(fen);
    if (const auto* erreur = std::get_if<std::string>(&position)) return *erreur;
    std::vector<Livre::Choix> choix;
    while (mots >> coup >> score) {
        const auto lu =
            Dames::LireCoup(coup, std::get<Dames::Position>(position), Dames::Regles::Officielles);
        if (const auto* erreur = std::get_if<std::string>(&lu)) return *erreur;
        int valeur = 0;
        const auto [fin, faute] =
            std::from_chars(score.data(), score.data() + score.size(), valeur);
        if (faute != std::errc() || fin != score.data() + score.size())
            return "le score « " + score + " » n'est pas un nombre";
        choix.push_back({std::get<Dames::Coup>(lu), valeur});
    }
    if (choix.empty() || !mots.eof()) return std::string("une position sans coup");
    std::stable_sort(
        choix.begin(), choix.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return std::pair{std::get<Dames::Position>(position), choix};
}

std::uint64_t Livre::Sommer(std::uint64_t somme, const std::string& ligne) {
    for (const char c : ligne + '\n') {
        somme ^= static_cast<unsigned char>(c);
        somme *= 0x100000001b3;
    }
    return somme;
}

std::variant<Livre, std::string> Livre::Lire(const std::filesystem::path& chemin) {
    const std::string nom = "Le livre d'ouvertures « " + chemin.filename().string() + " »";
    std::ifstream fichier(chemin);
    if (!fichier) return nom + " ne s'ouvre pas.";
    std::string ligne;
    if (!std::getline(fichier, ligne) || ligne != Entete)
        return nom + " n'est pas un livre de cette version.";
    std::uint64_t somme = Sommer(SommeDepart, ligne);
    Livre livre;
    for (int numero = 2; std::getline(fichier, ligne); ++numero) {
        if (ligne.starts_with("somme ")) {
            std::uint64_t attendue = 0;
            const auto [fin, faute] =
                std::from_chars(ligne.data() + 6, ligne.data() + ligne.size(), attendue, 16);
            if (faute != std::errc() || attendue != somme || fichier.peek() != EOF)
                return nom + " est endommagé (somme de contrôle).";
            return livre;
        }
        somme = Sommer(somme, ligne);
        auto lue = LireLigne(ligne);
        if (const auto* erreur = std::get_if<std::string>(&lue))
            return nom + " est endommagé, ligne " + std::to_string(numero) + " : " + *erreur + ".";
        auto& [position, choix] = std::get<0>(lue);
        livre.positions_[Cle(position)] = std::move(choix);
    }
    return nom + " est tronqué.";
}

const std::vector<Livre::Choix>* Livre::Chercher(const Dames::Position& position) const {
    const auto trouve = positions_.find(Cle(position));
    return trouve == positions_.end() ? nullptr : &trouve->second;
}

std::optional<Livre::Choix> Livre::Choisir(const Dames::Position& position,
                                           std::mt19937& hasard) const {
    const auto* choix = Chercher(position);
    if (!choix) return std::nullopt;
    const auto bons = AuChoix(*choix);
    return bons[std::uniform_int_distribution<std::size_t>(0, bons.size() - 1)(hasard)];
}

std::span<const Livre::Choix> Livre::AuChoix(const std::vector<Choix>& choix) {
    const int seuil = choix.front().score - Marge;
    const auto bons =
        std::count_if(choix.begin(), choix.end(), [&](const Choix& c) { return c.score >= seuil; });
    return {choix.data(), static_cast<std::size_t>(bons)};
}

namespace {

// A book missing or refused leaves the engine without one: it plays on, searching.
const std::optional<Livre>& Lu() {
    static const std::optional<Livre> lu = []() -> std::optional<Livre> {
        for (const auto& dossier : Commun::DossiersDuProgramme()) {
            const auto chemin = dossier / "livre/livre.txt";
            if (!std::filesystem::exists(chemin)) continue;
            auto livre = Livre::Lire(chemin);
            if (auto* bon = std::get_if<Livre>(&livre)) return std::move(*bon);
            return std::nullopt;
        }
        return std::nullopt;
    }();
    return lu;
}

} // namespace

const Livre* LivreCommun() { return Lu() ? &*Lu() : nullptr; }

} // namespace Expert
