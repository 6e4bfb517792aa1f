/*
 * Checks that positions written to a file come back the same, that an interrupted run can be taken
 * up again, and that a damaged file is refused with its exact message. Partie makes up the games,
 * Ouvrir gives a writer that appends them with Ajouter, and Valider makes them count in the
 * header; Lire then reads the whole file back. Each writer lives in its own block, so it is
 * destroyed before the file is reopened or read.
 */
#include "learning/donnees.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

namespace {

using Apprentissage::Echantillon;
using Apprentissage::EcrivainDonnees;
using Apprentissage::Issue;

// The positions need not follow from real moves: they all use the opening position, and the parity
// of k changes the kings and the side to move, so neighbours differ in more than their ply. With 3
// positions, plies 0 and 2 have no king and White to move, ply 1 has one king and Black to move.
std::vector<Echantillon> Partie(std::uint32_t numero, Issue issue, int positions) {
    std::vector<Echantillon> partie;
    Dames::Position position = Dames::PositionDeDepart();
    for (int k = 0; k < positions; ++k) {
        // Now and then a king, on White's lowest square.
        position.dames = k % 2 ? position.pieces[0] & -position.pieces[0] : 0;
        position.trait = k % 2 ? Dames::Camp::Noir : Dames::Camp::Blanc;
        partie.push_back({position, numero, issue, static_cast<std::uint16_t>(k)});
    }
    return partie;
}

EcrivainDonnees Ouvrir(const std::string& chemin) {
    auto ouvert = EcrivainDonnees::Ouvrir(chemin, 9, 1000);
    // ADD_FAILURE records the error without returning, so after a failed opening std::get throws
    // and ends the test.
    if (auto* erreur = std::get_if<std::string>(&ouvert)) ADD_FAILURE() << *erreur;
    return std::move(std::get<EcrivainDonnees>(ouvert));
}

std::vector<Echantillon> Lire(const std::string& chemin) {
    auto lus = Apprentissage::LireDonnees(chemin);
    if (auto* erreur = std::get_if<std::string>(&lus)) ADD_FAILURE() << *erreur;
    auto* echantillons = std::get_if<std::vector<Echantillon>>(&lus);
    // A failed read gives an empty list, which the caller's size check then stops on.
    return echantillons ? *echantillons : std::vector<Echantillon>{};
}

bool Egaux(const Echantillon& a, const Echantillon& b) {
    return a.position == b.position && a.partie == b.partie && a.issue == b.issue && a.ply == b.ply;
}

// A run stopped after its last header and taken up again gives the file of one run: what it
// wrote past the header goes, the games go on from there.
TEST(Donnees, UneSuiteReprendApresLaDernierePartieEntiere) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "parties.qpar";
    std::vector<Echantillon> attendus;
    {
        auto donnees = Ouvrir(chemin);
        for (auto issue : {Issue::GainBlanc, Issue::Nulle}) {
            // The number is the count of positions so far, so the two games are numbered 0 and 3;
            // the header still counts 2 games.
            const auto partie = Partie(static_cast<std::uint32_t>(attendus.size()), issue, 3);
            ASSERT_TRUE(donnees.Ajouter(partie));
            attendus.insert(attendus.end(), partie.begin(), partie.end());
        }
        ASSERT_TRUE(donnees.Valider());
        // Written, never counted in a header: lost with the run.
        ASSERT_TRUE(donnees.Ajouter(Partie(7, Issue::GainNoir, 4)));
    }
    {
        auto donnees = Ouvrir(chemin);
        EXPECT_EQ(donnees.Entete().parties, 2u);
        EXPECT_EQ(donnees.Entete().graine, 9u);
        const auto partie = Partie(2, Issue::GainNoir, 2);
        ASSERT_TRUE(donnees.Ajouter(partie));
        ASSERT_TRUE(donnees.Valider());
        attendus.insert(attendus.end(), partie.begin(), partie.end());
    }
    const auto lus = Lire(chemin);
    ASSERT_EQ(lus.size(), attendus.size());
    for (std::size_t k = 0; k < lus.size(); ++k) EXPECT_TRUE(Egaux(lus[k], attendus[k])) << k;
}

TEST(Donnees, UnFichierQuiNEnEstPasUnEstRefuse) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "parties.qpar";
    {
        auto donnees = Ouvrir(chemin);
        ASSERT_TRUE(donnees.Ajouter(Partie(0, Issue::Nulle, 2)));
        ASSERT_TRUE(donnees.Valider());
    }
    const std::string bon = LireOctets(chemin);
    const auto change = [&](std::size_t ou, char valeur) {
        std::string octets = bon;
        octets[ou] = valeur;
        return octets;
    };
    struct Cas {
        const char* quoi;
        std::string octets;
        std::string message;
    };
    const std::string nom = "« " + chemin + " »";
    // Records of 32 bytes follow the header, and the messages count positions from 1: offset 32 +
    // 29 past the header is byte 29 of the second record, hence position 2, while offset 12 lies
    // in the first.
    const std::vector<Cas> cas = {
        {"un texte", "bonjour", nom + " n'est pas un fichier de positions de Quadrelle."},
        {"une autre version",
         change(4, 7),
         nom + " est d'une autre version du format des positions."},
        {"tronqué",
         bon.substr(0, bon.size() - 1),
         nom + " est tronqué : il annonce plus de positions qu'il n'en contient."},
        {"un résultat hors des trois",
         change(Apprentissage::TailleEnteteDonnees + 32 + 29, 3),
         nom + " est abîmé : la position 2 n'en est pas une."},
        {"une pièce des deux camps",
         change(Apprentissage::TailleEnteteDonnees + 12, 2),
         nom + " est abîmé : la position 1 n'en est pas une."},
    };
    for (const Cas& c : cas) {
        EcrireOctets(chemin, c.octets);
        const auto lus = Apprentissage::LireDonnees(chemin);
        ASSERT_TRUE(std::holds_alternative<std::string>(lus)) << c.quoi;
        EXPECT_EQ(std::get<std::string>(lus), c.message) << c.quoi;
    }
}

} // namespace
