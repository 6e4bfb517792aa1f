#include "savegame/partie_lue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// The lines of a game saved at once after a new game with white at level 1.
std::vector<std::string> LignesActuelles() {
    std::vector<std::string> lignes = {"Fichier de sauvegarde", "Quadrelle v.2 \xA9 Tarvel "};
    for (int carre = 0; carre < 100; ++carre) {
        const int ligne = carre / 10;
        const bool foncee = (carre % 10 + ligne) % 2 == 1;
        lignes.push_back(!foncee ? "255" : ligne <= 3 ? "2" : ligne >= 6 ? "1" : "0");
    }
    for (const char* fin : {"C'est \xE0 vous de jouer...", "0", "0", "COULEURINVERSE=false",
                            "niveau=1"})
        lignes.push_back(fin);
    return lignes;
}

std::vector<std::string> LignesAnciennes() {
    std::vector<std::string> lignes(22, "entete");
    for (int carre = 0; carre < 100; ++carre) {
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        lignes.push_back(!foncee ? "5" : carre == 45 ? "2 " : "Zero ");
    }
    lignes.resize(145, "ignore");
    for (const char* fin : {"Zero ", "3", "Noir ", "2"}) lignes.push_back(fin);
    return lignes;
}

std::string Joindre(const std::vector<std::string>& lignes, const char* fin = "\r\n") {
    std::string texte;
    for (const auto& ligne : lignes) texte += ligne + fin;
    return texte;
}

const PartieLue& Lue(const ResultatLecture& resultat) {
    if (auto* raison = std::get_if<std::string>(&resultat)) ADD_FAILURE() << *raison;
    return std::get<PartieLue>(resultat);
}

TEST(LectureDam, DispositionActuelle) {
    for (const char* fin : {"\r\n", "\n"}) {
        const ResultatLecture resultat = LirePartie(Joindre(LignesActuelles(), fin));
        const PartieLue& partie = Lue(resultat);
        EXPECT_EQ(partie.Plateau[0], HorsJeu);
        EXPECT_EQ(partie.Plateau[1], PionOrdi);
        EXPECT_EQ(partie.Plateau[61], PionJoueur);
        EXPECT_EQ(partie.Plateau[45], Vide);
        EXPECT_EQ(partie.Message, "C'est à vous de jouer...");
        EXPECT_EQ(partie.TasJoueur, 0);
        EXPECT_FALSE(partie.CouleurInverse);
        EXPECT_EQ(partie.Niveau, 1);
    }
}

TEST(LectureDam, ValeursDeLaDispositionActuelle) {
    struct Cas {
        int ligne;
        const char* texte;
        bool inverse;
        int niveau;
        std::uint8_t case45;
    } cas[] = {
        {106, "COULEURINVERSE=true", true, 1, Vide},
        {106, "COULEURINVERSE=TRUE", false, 1, Vide}, // only the exact text gives black
        {107, "niveau=31", false, 3, Vide},           // only the 8th character counts
        {50, "10", false, 1, CaseQuittee},            // marks are kept
        {50, "260", false, 1, DameOrdi},              // the low 8 bits of the number
    };
    for (const Cas& c : cas) {
        auto lignes = LignesActuelles();
        lignes[c.ligne - 1] = c.texte;
        const ResultatLecture resultat = LirePartie(Joindre(lignes));
        const PartieLue& partie = Lue(resultat);
        EXPECT_EQ(partie.CouleurInverse, c.inverse) << c.texte;
        EXPECT_EQ(partie.Niveau, c.niveau) << c.texte;
        EXPECT_EQ(partie.Plateau[47], c.case45) << c.texte;
    }
}

TEST(LectureDam, AncienneDisposition) {
    const ResultatLecture resultat = LirePartie(Joindre(LignesAnciennes()));
    const PartieLue& partie = Lue(resultat);
    EXPECT_EQ(partie.Plateau[0], HorsJeu);
    EXPECT_EQ(partie.Plateau[45], PionOrdi);
    EXPECT_EQ(partie.Plateau[56], Vide);
    EXPECT_FALSE(partie.Message);
    EXPECT_EQ(partie.TasJoueur, 0);
    EXPECT_EQ(partie.TasOrdi, 3);
    EXPECT_TRUE(partie.CouleurInverse);
    EXPECT_EQ(partie.Niveau, 2);
}

TEST(LectureDam, UnFichierEndommageEstRefuseAvecSaRaison) {
    struct Cas {
        int ligne;
        const char* texte;
        const char* raison;
    } cas[] = {
        {50, "", "'' n'est pas une valeur entière correcte"},
        {50, "deux", "'deux' n'est pas une valeur entière correcte"},
        {104, "1.5", "'1.5' n'est pas une valeur entière correcte"},
        {107, "niveau=", "'' n'est pas une valeur entière correcte"},
        {50, "7", "Partie endommagée : la case 47 contient le code 7."},
        {3, "0", "Partie endommagée : la case 0 contient le code 0."},
        {50, "255", "Partie endommagée : la case 47 contient le code 255."},
        {104, "21", "Partie endommagée : un tas de pièces prises dépasse 20."},
        {107, "niveau=5", "Partie endommagée : le niveau 5 n'existe pas."},
    };
    for (const Cas& c : cas) {
        auto lignes = LignesActuelles();
        lignes[c.ligne - 1] = c.texte;
        const ResultatLecture resultat = LirePartie(Joindre(lignes));
        ASSERT_TRUE(std::holds_alternative<std::string>(resultat)) << c.texte;
        EXPECT_EQ(std::get<std::string>(resultat), c.raison);
    }
}

TEST(LectureDam, FichiersTronquesVidesOuAbsents) {
    auto lignes = LignesActuelles();
    lignes.resize(60);
    EXPECT_EQ(std::get<std::string>(LirePartie(Joindre(lignes))),
              "'' n'est pas une valeur entière correcte");
    EXPECT_EQ(std::get<std::string>(LirePartie("")), "'' n'est pas une valeur entière correcte");
    EXPECT_EQ(std::get<std::string>(LireFichierPartie("/pas/de/partie.dam")),
              "Fichier introuvable");
}

TEST(LectureDam, LesFixturesSeLisent) {
    const std::string dossier = std::getenv("QUADRELLE_FIXTURES");
    const ResultatLecture resultat = LireFichierPartie(dossier + "/depart.dam");
    EXPECT_EQ(Lue(resultat).Plateau, Lue(LirePartie(Joindre(LignesActuelles()))).Plateau);
}

} // namespace
