#include "support/application_gui.h"

#include <gtest/gtest.h>

// The application goes before the program's exit: torn down among Qt's own statics at
// exit, it crashes.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const int statut = RUN_ALL_TESTS();
    TerminerApplicationGui();
    return statut;
}
