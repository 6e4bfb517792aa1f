#include "endgames/tables.h"

#include "common/dossiers.h"

#include <cstdlib>
#include <regex>

namespace Finales {

std::optional<Materiel> MaterielDuNom(const std::string& nom) {
    static const std::regex Forme(R"(p(\d)d(\d)_p(\d)d(\d)\.qfin)");
    std::smatch parties;
    if (!std::regex_match(nom, parties, Forme)) return std::nullopt;
    Materiel materiel;
    materiel.pions[0] = std::stoi(parties[1]);
    materiel.dames[0] = std::stoi(parties[2]);
    materiel.pions[1] = std::stoi(parties[3]);
    materiel.dames[1] = std::stoi(parties[4]);
    if (materiel.pions[0] + materiel.dames[0] == 0 || materiel.pions[1] + materiel.dames[1] == 0)
        return std::nullopt;
    return materiel;
}

std::size_t Tables::Case(const Materiel& materiel) {
    return static_cast<std::size_t>(
        ((materiel.pions[0] * Base + materiel.dames[0]) * Base + materiel.pions[1]) * Base +
        materiel.dames[1]);
}

void Tables::Charger(const std::vector<std::filesystem::path>& dossiers) {
    for (const auto& dossier : dossiers) {
        std::error_code erreur;
        for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur)) {
            const std::string nom = entree.path().filename().string();
            const auto materiel = MaterielDuNom(nom);
            if (!materiel || materiel->Pieces() >= Base || parMateriel_[Case(*materiel)]) continue;
            auto ouvert = FichierTable::Ouvrir(entree.path(), *materiel);
            if (auto* message = std::get_if<std::string>(&ouvert)) {
                messages_.push_back(*message + " Elle est ignorée.");
                continue;
            }
            fichiers_.push_back(std::move(std::get<0>(ouvert)));
            parMateriel_[Case(*materiel)] = fichiers_.back().get();
            piecesMax_ = std::max(piecesMax_, materiel->Pieces());
        }
    }
}

std::optional<Valeur> Tables::Sonder(const Dames::Position& position) const {
    if (Dames::Compter(position.Occupees()) > piecesMax_) return std::nullopt;
    const Dames::Position vue = Normaliser(position);
    const FichierTable* fichier = parMateriel_[Case(MaterielDe(vue))];
    if (!fichier) return std::nullopt;
    return fichier->Lire(fichier->Index().Indice(vue));
}

std::filesystem::path DossierUtilisateur() { return Commun::DossierUtilisateur() / "finales"; }

std::vector<std::filesystem::path> DossiersStandard() {
    std::vector<std::filesystem::path> dossiers;
    for (const auto& dossier : Commun::DossiersDuProgramme())
        dossiers.push_back(dossier / "finales");
    dossiers.push_back(DossierUtilisateur());
    return dossiers;
}

const Tables& TablesCommunes() {
    static const Tables tables = [] {
        Tables chargees;
        chargees.Charger(DossiersStandard());
        return chargees;
    }();
    return tables;
}

} // namespace Finales
