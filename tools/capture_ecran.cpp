// Takes a picture of the whole X screen, as a player sees it, menus and boxes included:
//   capture_ecran SORTIE.png   (or .ppm)
#include "common/ligne_commande.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <iostream>

int main(int argc, char* argv[]) {
    const auto lue = Commun::LigneCommande::Lire(
        {argv + 1, argv + argc},
        {.motsMin = 1, .motsMax = 1, .usage = "Usage : capture_ecran SORTIE.png"});
    if (const auto* refus = std::get_if<std::string>(&lue)) {
        std::cerr << *refus << '\n';
        return 1;
    }
    const std::string sortie = std::get<Commun::LigneCommande>(lue).Mots()[0];
    QGuiApplication application(argc, argv);
    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(0);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(sortie.c_str()))) {
        std::cerr << "Capture impossible : " << sortie << '\n';
        return 1;
    }
    return 0;
}
