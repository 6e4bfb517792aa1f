/*
 * Plumbing shared by the analysis commands: they read their arguments and saved game through it,
 * run the game on a platform without a screen, then turn the board and the platform's record into
 * JSON. Results go to stdout and refusals to stderr, so a program reading the output gets JSON or
 * nothing. The functions that return an int give the exit status, which a command can return as it
 * is.
 */
#include "analysis/commun.h"

#include <cmath>
#include <iostream>

Reponse PlateformeAnalyse::BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) {
    const Reponse reponse = PlateformeSansEcran::BoiteMessage(type, texte, boutons);
    // A box with OK alone asks nothing, so the game goes on. Any other one sets Fermee through
    // jeu, which the command must have set before the game runs.
    if (boutons == Boutons::OK) return reponse;
    jeu->Fermee = true;
    return Reponse::Non;
}

std::optional<PartieSauvegardee> LirePourAnalyse(const std::string& chemin) {
    ResultatLecture lu = LireFichierPartie(chemin);
    if (auto* raison = std::get_if<std::string>(&lu)) {
        std::cerr << "Impossible de lire la partie « " << chemin << " » : " << *raison << '\n';
        return std::nullopt;
    }
    return std::get<PartieSauvegardee>(std::move(lu));
}

nlohmann::json PlateauJson(const TPlateau& plateau) {
    return nlohmann::json(std::vector<int>(plateau.begin(), plateau.end()));
}

nlohmann::json TracesJson(const TFeuilleDamier& jeu, const PlateformeSansEcran& plateforme) {
    nlohmann::json messages = nlohmann::json::array();
    for (const auto& boite : plateforme.boites) messages.push_back(boite.texte);
    return {
        {"sons", plateforme.sons}, {"messages", messages}, {"panneau", jeu.PanelMessage.Caption}};
}

nlohmann::json FinJson(const PlateformeSansEcran& plateforme) {
    // The boxes are searched in order and the first that opens with either text decides; later
    // ones are not looked at.
    for (const auto& boite : plateforme.boites) {
        if (boite.texte.starts_with(Texte::Perdu)) return "perdu";
        if (boite.texte.starts_with(Texte::Gagne)) return "gagne";
    }
    return nullptr;
}

int Imprimer(const nlohmann::json& resultat) { return ImprimerLigne(resultat.dump()); }

nlohmann::json NoeudsParSeconde(std::uint64_t noeuds, std::chrono::duration<double> duree) {
    // A zero duration would make the division below meaningless. Otherwise 5000 nodes in 0.25 s
    // give 20000.
    if (duree.count() <= 0) return nullptr;
    return std::llround(static_cast<double>(noeuds) / duree.count());
}

int ImprimerLigne(const std::string& ligne) {
    // The flush makes a write error show in the stream's state now, while the exit status can
    // still tell of it.
    std::cout << ligne << '\n' << std::flush;
    // A full disk or a closed output loses the result: whoever reads it must know.
    if (!std::cout) return Refuser("Impossible d'écrire le résultat sur la sortie standard.");
    return 0;
}

std::optional<Commun::LigneCommande> LireLigne(const std::vector<std::string>& arguments,
                                               const Commun::Grammaire& grammaire) {
    auto lue = Commun::LigneCommande::Lire(arguments, grammaire);
    if (const auto* refus = std::get_if<std::string>(&lue)) {
        // The status Refuser returns is dropped: the caller sees the empty optional and returns 1
        // itself.
        Refuser(*refus);
        return std::nullopt;
    }
    return std::get<Commun::LigneCommande>(std::move(lue));
}

int Refuser(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}
