#include "support/application_gui.h"

#include <QApplication>

void AssurerApplicationGui() {
    if (QCoreApplication::instance()) return;
    // Also when the test program is run by hand, outside ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "quadrelle_tests";
    static char* argv[] = {nom, nullptr};
    // Never destroyed: a widgets application torn down after main() crashes in Qt's exit.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}
