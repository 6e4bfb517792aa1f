/*
 * Checks that reading a PDN file yields either its games or a reason in French, and that writing
 * games and reading them back loses nothing. Both results travel in a variant, so a test looks at
 * which alternative it holds before using it. Files are made in a temporary directory, while the
 * games to copy come from a fixture, pass through PartieJouee, are written, and are then read and
 * replayed once more.
 */
#include "game/pdn/fichiers.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Reduces the variant to one string so that the table can compare every outcome alike: a file that
// is accepted gives "(lu)", which matches none of the expected reasons.
std::string Raison(const std::string& chemin) {
    const auto lues = LireFichierPdn(chemin);
    const auto* raison = std::get_if<std::string>(&lues);
    return raison ? *raison : "(lu)";
}

// A file that cannot hold games is refused with the reason, as a saved game would be.
TEST(FichierPdn, CeQuiNEstPasUnFichierDePartiesEstRefuse) {
    DossierTemporaire dossier;
    const std::string enorme = dossier / "enorme.pdn";
    EcrireOctets(enorme, "");
    // Growing the empty file sets its size without the test building 50 MiB in memory: 50 << 20 is
    // 52,428,800 bytes, the figure the message must quote.
    std::filesystem::resize_file(enorme, 50 << 20);
    const std::string image = dossier / "image.pdn";
    EcrireOctets(image, "\x89PNG\r\n\x1A\n");
    const std::string vide = dossier / "vide.pdn";
    EcrireOctets(vide, "");
    struct Cas {
        std::string chemin;
        const char* raison;
    } cas[] = {
        {"/pas/de/parties.pdn", "Fichier introuvable"},
        {dossier.chemin.string(), "Ce n'est pas un fichier"},
        {enorme,
         "Le fichier fait 50,0 Mo (52\u00A0428\u00A0800 octets) : des parties PDN en font bien "
         "moins (4 Mo au plus, soit 4\u00A0194\u00A0304 octets)."},
        {image, "Ligne 2 : l'octet 0x1A n'a pas sa place dans un texte ; ce n'est pas du PDN."},
        {vide, "Le texte est vide : ni position FEN ni partie PDN."},
    };
    for (const Cas& c : cas) EXPECT_EQ(Raison(c.chemin), c.raison) << c.chemin;
}

// The games written read back as the same games; a file that cannot be written is left as
// it was.
TEST(FichierPdn, EcritPuisRelu) {
    DossierTemporaire dossier;
    const auto lues = LireFichierPdn(Fixture("pdn/plusieurs.pdn"));
    ASSERT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(lues));
    std::vector<Dames::Partie> parties;
    // A game whose moves cannot be replayed comes back as the other alternative and is left out;
    // two of the fixture's games must remain.
    for (const auto& lue : std::get<std::vector<Dames::PartiePdn>>(lues))
        if (auto partie = Dames::PartieJouee(lue); std::holds_alternative<Dames::Partie>(partie))
            parties.push_back(std::get<Dames::Partie>(partie));
    ASSERT_EQ(parties.size(), 2u);

    const std::string sortie = dossier / "sortie.pdn";
    EXPECT_EQ(EcrireFichierPdn(sortie, parties), std::nullopt);
    const auto relues = LireFichierPdn(sortie);
    ASSERT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(relues));
    std::vector<Dames::Partie> rejouees;
    // Here std::get is used without a check: a written game that no longer replays throws and
    // fails the test instead of being skipped.
    for (const auto& relue : std::get<std::vector<Dames::PartiePdn>>(relues))
        rejouees.push_back(std::get<Dames::Partie>(Dames::PartieJouee(relue)));
    ASSERT_EQ(rejouees.size(), 2u);
    for (std::size_t k = 0; k < parties.size(); ++k) {
        EXPECT_EQ(rejouees[k].coups, parties[k].coups);
        EXPECT_EQ(rejouees[k].resultat, parties[k].resultat);
    }

    // The directory itself serves as a path that cannot be written. The listing that follows also
    // shows that neither call left a stray file beside sortie.pdn.
    EXPECT_EQ(EcrireFichierPdn(dossier.chemin.string(), parties), "Ce n'est pas un fichier");
    EXPECT_EQ(dossier.Contenu(), "sortie.pdn");
}

} // namespace
