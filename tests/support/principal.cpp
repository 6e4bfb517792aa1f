#include "support/application_gui.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The settings, the data (the journal of games) and the home of this test program: folders of its
// own, so that tests run side by side never read or clear each other's settings. Set before
// anything reads them.
void DonnerDossiersPropres(const DossierTemporaire& dossier) {
    for (const auto& [variable, nom] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                        {"XDG_DATA_HOME", "donnees"},
                                        {"HOME", "maison"}}) {
        std::filesystem::create_directory(dossier.chemin / nom);
        ::setenv(variable, (dossier / nom).c_str(), 1);
    }
}

} // namespace

// The application goes before the program's exit: torn down among Qt's own statics at
// exit, it crashes.
int main(int argc, char* argv[]) {
    const DossierTemporaire dossier;
    DonnerDossiersPropres(dossier);
    ::testing::InitGoogleTest(&argc, argv);
    const int statut = RUN_ALL_TESTS();
    TerminerApplicationGui();
    return statut;
}
