#include "support/commande.h"
#include "support/fichiers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

std::string Sortie(const std::string& nom) {
    return (std::filesystem::temp_directory_path() /
            ("quadrelle-" + std::to_string(::getpid()) + "-" + nom))
        .string();
}

TEST(AnalyseImage, DessineLeDamierCommeLaFenetreLeMontre) {
    const QRgb blanc = qRgb(255, 255, 255), grisFonce = qRgb(32, 32, 32);
    const QRgb marronFonce = qRgb(132, 57, 0);
    struct Cas {
        std::vector<std::string> options;
        int taille;
        std::optional<QRgb> caseVide;    // inside square 41, empty at the start
        std::optional<QRgb> pieceJoueur; // the top face of the player's man on square 61
    } cas[] = {
        {{}, 66, std::nullopt, blanc},
        {{"--taille", "40", "--uni"}, 40, marronFonce, blanc},
        {{"--uni", "--noir", "--taille", "80"}, 80, marronFonce, grisFonce},
        {{"--taille", "9", "--uni"}, 9, marronFonce, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        const std::string sortie = Sortie("depart.png");
        std::vector<std::string> arguments = {"analyse", "image", Fixture("depart.dam"), sortie};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto resultat = LancerQuadrelle(arguments);
        ASSERT_EQ(resultat.statut, 0) << resultat.erreurs;
        const QImage image(QString::fromStdString(sortie));
        std::filesystem::remove(sortie);
        const int T = c.taille, S = T - 8;
        ASSERT_EQ(image.size(), QSize(10 * T - 1, 10 * T - 1));
        if (c.caseVide) {
            EXPECT_EQ(image.pixel(T + 2, 4 * T + 2), *c.caseVide);
        } else {
            EXPECT_NE(image.pixel(T + 2, 4 * T + 2), marronFonce);
        }
        if (c.pieceJoueur) {
            EXPECT_EQ(image.pixel(T + 4 + S / 2, 6 * T + 4 + 7 * S / 16), *c.pieceJoueur);
        }
    }
}

TEST(AnalyseImage, LesNumerosNApparaissentQueSurDemande) {
    const std::string sans = Sortie("sans.png"), avec = Sortie("avec.png");
    const std::string partie = Fixture("milieu_dessin.dam");
    ASSERT_EQ(LancerQuadrelle({"analyse", "image", partie, sans, "--taille", "30"}).statut, 0);
    ASSERT_EQ(
        LancerQuadrelle({"analyse", "image", partie, avec, "--numeros", "--taille", "30"}).statut,
        0);
    const QImage a(QString::fromStdString(sans)), b(QString::fromStdString(avec));
    std::filesystem::remove(sans);
    std::filesystem::remove(avec);
    int encre = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ASSERT_EQ(b.pixel(x, y), qRgb(0, 0, 0));
                ASSERT_EQ((x / 30 + y / 30) % 2, 0) << "only on light squares";
                ++encre;
            }
    EXPECT_GT(encre, 50 * 10);
}

TEST(AnalyseImage, RefusClairDesMauvaisesEntrees) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille", "8"},
         "de 9 à 80, pas « 8 »"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille", "81"},
         "de 9 à 80, pas « 81 »"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille", "5x"}, "pas « 5x »"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille", "4294967326"},
         "pas « 4294967326 »"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille", ""}, "pas «  »"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--taille"},
         "Usage : quadrelle analyse image"},
        {{"analyse", "image", Fixture("depart.dam"), "x.png", "--gros"},
         "Usage : quadrelle analyse image"},
        {{"analyse", "image", Fixture("depart.dam")}, "Usage : quadrelle analyse image"},
        {{"analyse", "image", Fixture("endommagee.dam"), "x.png"}, "n'est pas une valeur entière"},
        {{"analyse", "image", "/pas/de/partie.dam", "x.png"}, "Fichier introuvable"},
        {{"analyse", "image", Fixture("depart.dam"), "/pas/de/dossier/x.png"},
         "Impossible d'écrire l'image « /pas/de/dossier/x.png »"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
    EXPECT_FALSE(std::filesystem::exists("x.png"));
}

// The picture goes to the file named, whatever the bytes of its name, and a write that
// fails leaves the picture already there whole, with nothing beside it.
TEST(AnalyseImage, LeFichierDeSortie) {
    DossierTemporaire dossier;
    const std::string latin1 = "caf\xE9.png";
    // QProcess passes arguments as text, which cannot hold this name: the shell's printf
    // makes its bytes, and each path still goes as one argument.
    auto dessiner = [&](const std::string& partie, const char* taille, bool plein) {
        const std::string script =
            "exec \"$0\" analyse image \"$1\" \"$2/$(printf 'caf\\351.png')\" --taille \"$3\"";
        return LancerQuadrelle({partie, dossier.chemin.string(), taille},
                               {.disquePlein = plein, .avant = {"/bin/sh", "-c", script}});
    };
    ASSERT_EQ(dessiner(Fixture("depart.dam"), "20", false).statut, 0);
    EXPECT_EQ(dossier.Contenu(), latin1);
    const std::string octets = LireOctets(dossier / latin1);
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(octets)).size(), QSize(199, 199));

    const std::string ancienne = dossier / latin1;
    const auto resultat = dessiner(Fixture("milieu.dam"), "30", true);
    EXPECT_EQ(resultat.statut, 1);
    EXPECT_EQ(LireOctets(ancienne), octets);
    EXPECT_EQ(dossier.Contenu(), latin1);
}

} // namespace
