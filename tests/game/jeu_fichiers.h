#pragma once

#include "game/savegame/lecture_dam.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"

#include <cstdlib>
#include <string>
#include <vector>

// A headless game begun as the window begins it (white, level 1), with a folder of its own
// for its saved games. The dialogs are answered with the files the tests give.
class JeuFichiers : public JeuTest {
protected:
    DossierTemporaire dossier;

    JeuFichiers() {
        jeu.DebutPartie();
        plateforme.sons.clear();
    }

    void SauverSous(const std::string& chemin) {
        plateforme.fichiers = {chemin};
        jeu.Cliquer(jeu.MenuSauvegardersous);
    }
    void Ouvrir(const std::string& chemin) {
        plateforme.fichiers = {chemin};
        jeu.Cliquer(jeu.MenuOuvrir);
    }

    // The game in the file, as the game would read it.
    PartieSauvegardee Relue(const std::string& chemin) {
        const ResultatLecture lue = LireFichierPartie(chemin);
        if (const auto* raison = std::get_if<std::string>(&lue)) ADD_FAILURE() << *raison;
        return std::holds_alternative<PartieSauvegardee>(lue) ? std::get<PartieSauvegardee>(lue)
                                                              : PartieSauvegardee{};
    }

    // A fixture's lines, without their line ends.
    static std::vector<std::string> Lignes(const std::string& nom) {
        std::vector<std::string> lignes;
        const std::string octets = LireOctets(Fixture(nom));
        for (std::size_t debut = 0; debut < octets.size();) {
            const std::size_t fin = octets.find("\r\n", debut);
            lignes.push_back(octets.substr(debut, fin - debut));
            debut = fin + 2;
        }
        return lignes;
    }
    static void EcrireLignes(const std::string& chemin, const std::vector<std::string>& lignes) {
        std::string octets;
        for (const auto& ligne : lignes) octets += ligne + "\r\n";
        EcrireOctets(chemin, octets);
    }
};
