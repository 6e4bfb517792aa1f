#include "support/application_gui.h"

#include <QGuiApplication>

void AssurerApplicationGui() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nom[] = "quadrelle_tests";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}
