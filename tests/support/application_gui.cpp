#include "support/application_gui.h"

#include <QApplication>

namespace {

QApplication* Application = nullptr;

} // namespace

void AssurerApplicationGui() {
    if (QCoreApplication::instance()) return;
    // Also when the test program is run by hand, outside ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "quadrelle_tests";
    static char* argv[] = {nom, nullptr};
    Application = new QApplication(argc, argv);
}

void TerminerApplicationGui() {
    delete Application;
    Application = nullptr;
}
