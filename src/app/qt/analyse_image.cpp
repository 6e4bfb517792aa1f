#include "analysis/commun.h"
#include "display/affichage.h"
#include "game/savegame/ecriture_fichier.h"

#include <QBuffer>
#include <QGuiApplication>

namespace {

const char* const Usage =
    "Usage : quadrelle analyse image FICHIER.dam SORTIE.png [--taille T] [--numeros] [--uni] "
    "[--noir]";

struct OptionsImage {
    std::string partie, sortie;
    int taille = 66;
    bool numeros = false, uni = false, noir = false;
};

// Reads the arguments; on a fault, the French message to show.
std::variant<OptionsImage, std::string> LireOptions(const std::vector<std::string>& arguments) {
    const auto lue = Commun::LigneCommande::Lire(arguments,
                                                 {.options = {"--taille"},
                                                  .drapeaux = {"--numeros", "--uni", "--noir"},
                                                  .motsMin = 2,
                                                  .motsMax = 2,
                                                  .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&lue)) return *refus;
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    OptionsImage options{ligne.Mots()[0], ligne.Mots()[1]};
    const auto taille = ligne.Nombre("--taille", options.taille, 9, 80, "La taille des cases");
    if (const auto* message = std::get_if<std::string>(&taille)) return *message;
    options.taille = std::get<int>(taille);
    options.numeros = ligne.A("--numeros");
    options.uni = ligne.A("--uni");
    options.noir = ligne.A("--noir");
    return options;
}

} // namespace

// quadrelle analyse image FICHIER.dam SORTIE.png: the board of a saved position, drawn as
// the window shows it, for a diagram.
int AnalyserImage(const std::vector<std::string>& arguments) {
    const auto lues = LireOptions(arguments);
    if (const auto* message = std::get_if<std::string>(&lues)) return Refuser(*message);
    const OptionsImage& options = std::get<OptionsImage>(lues);
    auto partie = LirePourAnalyse(options.partie);
    if (!partie) return 1;
    if (options.noir) partie->CouleurInverse = true;

    // Text needs a Gui application; with no screen, the offscreen one does.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nom[] = "quadrelle";
    char* argv[] = {nom, nullptr};
    QGuiApplication application(argc, argv);

    // A client area in which the board's square has exactly the side asked for.
    PlateformeSansEcran plateforme;
    plateforme.tailleClient = {10 * options.taille + 11, 10 * options.taille + 61};
    TAffichage affichage;
    TFeuilleDamier jeu(plateforme, affichage);
    jeu.Cocher(options.uni ? jeu.MenuDamierUni : jeu.MenuDamierMarbre);
    jeu.MenuNumeroCases.Checked = options.numeros;
    jeu.PoserPartie(*partie, options.partie);

    const int cote = 10 * jeu.TailleCase - 1;
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    affichage.ImageDessin.copy(0, 0, cote, cote).save(&tampon, "PNG");
    // The file keeps the name as given, whatever its bytes, and an old one survives a
    // failed write.
    if (const auto raison = EcrireEnEntier(options.sortie, png.toStdString()))
        return Refuser("Impossible d'écrire l'image « " + options.sortie + " » : " + *raison);
    return 0;
}
