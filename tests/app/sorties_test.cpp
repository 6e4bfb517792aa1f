#include "support/commande.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

namespace {

// What every command writes: its result (JSON, or the FEN line) on stdout and nothing else,
// not even Qt's notes on a missing runtime folder; and when it cannot be written, a failure.
TEST(SortiesDesAnalyses, RienQueLeResultatEtUnEchecQuandIlSePerd) {
    DossierTemporaire dossier;
    struct Cas {
        std::vector<std::string> arguments;
        bool resultat; // printed on stdout; the picture goes to its file
    } cas[] = {
        {{"analyse", "fen", Fixture("depart.dam")}, true},
        {{"analyse", "prises", Fixture("depart.dam")}, true},
        {{"analyse", "ordi", Fixture("milieu.dam")}, true},
        {{"analyse", "joueur", Fixture("depart.dam"), "61", "50"}, true},
        {{"analyse", "sauver", Fixture("depart.dam"), dossier / "s.dam"}, true},
        {{"analyse", "image", Fixture("depart.dam"), dossier / "i.png", "--taille", "20"}, false},
        {{"analyse", "pdn", Fixture("pdn/plusieurs.pdn"), "--exporter", dossier / "p.pdn"}, true},
        {{"importer", "W:W31-50:B1-20", dossier / "f.dam"}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments[1]);
        const auto seule = LancerQuadrelle(c.arguments, {.sansDossierExecution = true});
        EXPECT_EQ(seule.statut, 0);
        EXPECT_EQ(seule.erreurs, "");
        EXPECT_EQ(seule.sortie.empty(), !c.resultat);
        if (!c.resultat) continue;
        for (auto perdue : {Lancement::Sortie::Pleine, Lancement::Sortie::Fermee}) {
            const auto resultat = LancerQuadrelle(c.arguments, {.sortie = perdue});
            EXPECT_EQ(resultat.statut, 1) << static_cast<int>(perdue);
            EXPECT_EQ(resultat.erreurs,
                      "Impossible d'écrire le résultat sur la sortie standard.\n");
        }
    }
}

} // namespace
