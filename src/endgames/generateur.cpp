/*
 * Builds the endgame tables from two pieces up to the number asked for, smaller ones first, since
 * captures lead to them. For each material and its inverse, the pair is either read back from the
 * folder or made by retrograde analysis, added to the shared Connues, checked, written and logged.
 * Connues carries finished tables from one step to the next. The first failure ends the run with
 * its message, and files already written stay for a later run.
 */
#include "endgames/generateur.h"
#include "endgames/fichier.h"
#include "endgames/retrograde.h"
#include "endgames/verification.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace Finales {

namespace {

std::filesystem::path Chemin(const Commande& commande, const Materiel& materiel) {
    return commande.dossier / (Nom(materiel) + ExtensionTable);
}

// The table already in the folder, whole in memory, if its file is sound.
bool Reprendre(const Commande& commande, const Materiel& materiel, Connues& connues) {
    if (!std::filesystem::exists(Chemin(commande, materiel))) return false;
    auto ouvert = FichierTable::Ouvrir(Chemin(commande, materiel), materiel);
    if (auto* message = std::get_if<std::string>(&ouvert)) {
        commande.journal(*message + " Elle est refaite.");
        return false;
    }
    // The file can pass its opening and still fail here; the table is then remade as if it were
    // absent.
    auto valeurs = std::get<0>(ouvert)->Tout();
    if (!valeurs) return false;
    connues.Ajouter(std::move(*valeurs));
    return true;
}

std::string Ligne(const Valeurs& table, const Bilan& bilan, double secondes,
                  std::uintmax_t octets) {
    char texte[256];
    std::snprintf(texte,
                  sizeof texte,
                  "%-10s %12llu positions : %llu gains, %llu nulles, %llu pertes ; "
                  "%d passes, %.1f s, %llu octets",
                  Nom(table.Mat()).c_str(),
                  static_cast<unsigned long long>(bilan.positions),
                  static_cast<unsigned long long>(bilan.gains),
                  static_cast<unsigned long long>(bilan.nulles),
                  static_cast<unsigned long long>(bilan.pertes),
                  bilan.passes,
                  secondes,
                  static_cast<unsigned long long>(octets));
    return texte;
}

std::string Faire(const Commande& commande, const Materiel& materiel, Connues& connues) {
    const auto debut = std::chrono::steady_clock::now();
    std::vector<Bilan> bilans;
    std::vector<Valeurs> tables = Retrograder(materiel, connues, commande.fils, bilans);
    // Both tables go in before either is checked: a quiet move passes the turn, so the moves of
    // one lead into the other.
    for (auto& table : tables) connues.Ajouter(std::move(table));
    const std::vector<Materiel> faits = {materiel, materiel.Inverse()};
    // A material equal to its inverse yields one table and one Bilan, so the second entry of faits
    // is then left alone.
    for (std::size_t k = 0; k < bilans.size(); ++k) {
        const Valeurs& table = *connues.Trouver(faits[k]);
        // The check comes before the write, so that a table at odds with its moves leaves no file
        // to be taken up later.
        if (const auto fautes = Verifier(table, connues, commande.fils); fautes != 0)
            return "La table " + Nom(faits[k]) + " contredit ses coups en " +
                   std::to_string(fautes) + " positions.";
        if (std::string erreur = EcrireTable(table, Chemin(commande, faits[k])); !erreur.empty())
            return erreur;
        // Counted from the start of the pair, so the second line includes the time of the first.
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        commande.journal(Ligne(table,
                               bilans[k],
                               duree.count(),
                               std::filesystem::file_size(Chemin(commande, faits[k]))));
    }
    return {};
}

} // namespace

std::string GenererTables(const Commande& commande) {
    std::error_code erreur;
    std::filesystem::create_directories(commande.dossier, erreur);
    if (erreur) return "Impossible de créer le dossier « " + commande.dossier.string() + " ».";
    Connues connues;
    for (int pieces = 2; pieces <= commande.pieces; ++pieces) {
        for (const Materiel& materiel : MaterielsDe(pieces)) {
            // MaterielsDe lists a material and its inverse apart; whichever comes second was
            // handled with the first.
            if (connues.Trouver(materiel)) continue;
            // A crowning leads to one man fewer: of the largest tables, those of two men
            // fewer are done with; the smaller ones serve every capture.
            if (pieces == commande.pieces)
                connues.Oublier(pieces, materiel.pions[0] + materiel.pions[1] - 2);
            // Both halves must be read back: Faire makes them together, so one missing file means
            // both are made again.
            if (Reprendre(commande, materiel, connues) &&
                Reprendre(commande, materiel.Inverse(), connues))
                continue;
            std::string faute;
            try {
                faute = Faire(commande, materiel, connues);
            } catch (const std::exception& manque) {
                faute = manque.what();
            }
            if (!faute.empty()) return faute;
        }
    }
    return {};
}

} // namespace Finales
