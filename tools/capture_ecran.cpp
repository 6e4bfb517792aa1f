// Takes a picture of the whole X screen, as a player sees it, menus and boxes included:
//   capture_ecran SORTIE.png   (or .ppm)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "Usage : capture_ecran SORTIE.png\n";
        return 1;
    }
    QGuiApplication application(argc, argv);
    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(0);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "Capture impossible : " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
