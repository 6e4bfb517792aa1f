#include "endgames/fichier.h"
#include "endgames/generateur.h"
#include "endgames/tables.h"
#include "endgames/verification.h"
#include "rules/outils.h"
#include "support/fichiers.h"

namespace {

// The tables the program comes with, beside it in the build tree.
std::filesystem::path Livrees() {
    return std::filesystem::path(VariableDeTest("QUADRELLE_EXE")).parent_path() / "finales";
}

// The tables of up to three pieces made again here are, byte for byte, those the program
// comes with: the making is deterministic and the files were made by it. A second run finds
// them all done and writes nothing.
TEST(GenerationFinales, RefaitLesTablesLivrees) {
    DossierTemporaire dossier;
    Finales::Commande commande;
    commande.pieces = 3;
    commande.dossier = dossier.chemin;
    commande.fils = 2;
    std::vector<std::string> journal;
    commande.journal = [&](const std::string& ligne) { journal.push_back(ligne); };
    ASSERT_EQ(Finales::GenererTables(commande), "");
    EXPECT_EQ(journal.size(), 16u);
    for (const auto& entree : std::filesystem::directory_iterator(dossier.chemin))
        EXPECT_EQ(LireOctets(entree.path().string()),
                  LireOctets((Livrees() / entree.path().filename()).string()))
            << entree.path().filename();
    journal.clear();
    ASSERT_EQ(Finales::GenererTables(commande), "");
    EXPECT_TRUE(journal.empty());
}

// The check pass finds a single value changed: one position of two kings against one said
// lost, where its moves say otherwise.
TEST(GenerationFinales, LaVerificationTrouveUneValeurFausse) {
    Finales::Connues connues;
    for (const char* nom : {"p0d1_p0d1", "p0d2_p0d1", "p0d1_p0d2"}) {
        const auto materiel = Finales::MaterielDuNom(std::string(nom) + ".qfin");
        auto ouvert =
            Finales::FichierTable::Ouvrir(Livrees() / (std::string(nom) + ".qfin"), *materiel);
        ASSERT_EQ(ouvert.index(), 0u) << std::get<1>(ouvert);
        connues.Ajouter(*std::get<0>(ouvert)->Tout());
    }
    Finales::Materiel deuxContreUne;
    deuxContreUne.dames[0] = 2;
    deuxContreUne.dames[1] = 1;
    Finales::Valeurs table = *connues.Trouver(deuxContreUne);
    ASSERT_EQ(Finales::Verifier(table, connues, 2), 0u);
    const std::uint64_t i = table.Index().Indice(Fen("W:WK46,K37:BK3"));
    ASSERT_EQ(table.Lire(i), Finales::Valeur::Nulle);
    table.Ecrire(i, Finales::Valeur::Perte);
    connues.Ajouter(table);
    EXPECT_GE(Finales::Verifier(*connues.Trouver(deuxContreUne), connues, 2), 1u);
}

} // namespace
