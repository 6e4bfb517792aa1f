#include "expert/poids.h"

#include <gtest/gtest.h>

namespace {

using Octets = std::vector<unsigned char>;

std::vector<std::int16_t> Exemple() {
    std::vector<std::int16_t> poids(Expert::NbPoidsAppris);
    for (std::size_t k = 0; k < poids.size(); ++k)
        poids[k] = static_cast<std::int16_t>(static_cast<int>(k % 2001) - 1000);
    return poids;
}

std::string Erreur(const Octets& octets) {
    const auto lus = Expert::LirePoids(octets);
    const auto* erreur = std::get_if<std::string>(&lus);
    return erreur ? *erreur : "";
}

// The file built into this program matches its layout: the expert plays with its weights.
TEST(Poids, LesPoidsIntegresSeChargent) {
    EXPECT_EQ(Expert::ErreurPoidsIntegres(), "");
    EXPECT_NE(Expert::PoidsIntegres(), nullptr);
}

TEST(Poids, UnFichierEcritSeRelitTelQuel) {
    const auto poids = Exemple();
    const auto lus = Expert::LirePoids(Expert::EcrirePoids(poids));
    ASSERT_TRUE(std::holds_alternative<std::vector<std::int16_t>>(lus))
        << Erreur(Expert::EcrirePoids(poids));
    EXPECT_EQ(std::get<std::vector<std::int16_t>>(lus), poids);
}

// Each way a file can fail to match is refused with its reason, never read wrong.
TEST(Poids, UnFichierQuiNeCorrespondPasEstRefuse) {
    const Octets bon = Expert::EcrirePoids(Exemple());
    const auto change = [&](std::size_t ou, unsigned char valeur) {
        Octets octets = bon;
        octets[ou] = valeur;
        return octets;
    };
    struct Cas {
        const char* quoi;
        Octets octets;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"vide", {}, "Ce n'est pas un fichier de poids de Quadrelle."},
        {"une autre signature", change(0, 'X'), "Ce n'est pas un fichier de poids de Quadrelle."},
        {"une autre version",
         change(4, 2),
         "Le fichier de poids est de la version 2, ce programme lit la version 1."},
        {"d'autres régions",
         change(8, static_cast<unsigned char>(bon[8] ^ 1)),
         "Le fichier de poids a été appris pour d'autres régions du damier."},
        {"tronqué",
         Octets(bon.begin(), bon.end() - 2),
         "Le fichier de poids n'a pas la taille attendue."},
        {"un poids changé",
         change(Expert::TailleEntetePoids + 100,
                static_cast<unsigned char>(bon[Expert::TailleEntetePoids + 100] ^ 4)),
         "Le fichier de poids est abîmé (somme de contrôle)."},
    };
    for (const Cas& c : cas) EXPECT_EQ(Erreur(c.octets), c.message) << c.quoi;
}

TEST(Poids, UnFichierAbsentEstNomme) {
    const auto lus = Expert::ChargerPoids("/pas/de/tel/fichier.bin");
    ASSERT_TRUE(std::holds_alternative<std::string>(lus));
    EXPECT_EQ(std::get<std::string>(lus),
              "Impossible de lire le fichier de poids « /pas/de/tel/fichier.bin ».");
}

} // namespace
