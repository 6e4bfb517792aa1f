#include "draughts/outils.h"
#include "finales/fichier.h"
#include "finales/tables.h"
#include "support/fichiers.h"

namespace {

std::filesystem::path Livree(const std::string& nom) {
    return std::filesystem::path(VariableDeTest("QUADRELLE_EXE")).parent_path() / "finales" / nom;
}

// A damaged or truncated file is refused with its reason, and the tables go on without it:
// its positions are not held, never given a wrong value. The file is two kings against one:
// a header of 40 bytes, then the index of its 4 blocks, then the blocks.
TEST(FichierFinales, UnFichierAbimeEstRefuse) {
    const std::string nom = "p0d2_p0d1.qfin";
    const std::string sain = LireOctets(Livree(nom).string());
    struct Cas {
        const char* quoi;
        std::function<void(std::string&)> abimer;
        std::string raison;
    } cas[] = {
        {"cut short", [](std::string& o) { o.resize(o.size() - 1); }, "est tronquée"},
        {"longer", [](std::string& o) { o += '\0'; }, "est tronquée"},
        {"cut in its header", [](std::string& o) { o.resize(20); }, "est tronquée"},
        {"not a table", [](std::string& o) { o[0] = 'X'; }, "n'est pas une table de finales"},
        {"a byte of the header", [](std::string& o) { o[16] ^= 1; }, "endommagée (en-tête)"},
        {"a byte of the index", [](std::string& o) { o[44] ^= 1; }, "endommagée (index)"},
        {"a byte of the last block",
         [](std::string& o) { o[o.size() - 3] ^= 0x10; },
         "endommagée (bloc 3)"},
    };
    const Dames::Position position = Fen("W:WK46,K37:BK3");
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        std::string octets = sain;
        c.abimer(octets);
        EcrireOctets(dossier / nom, octets);
        Finales::Tables tables;
        tables.Charger({dossier.chemin});
        ASSERT_EQ(tables.Messages().size(), 1u) << c.quoi;
        EXPECT_NE(tables.Messages()[0].find(c.raison), std::string::npos)
            << c.quoi << " : " << tables.Messages()[0];
        EXPECT_EQ(tables.Nombre(), 0u) << c.quoi;
        EXPECT_FALSE(tables.Sonder(position)) << c.quoi;
    }
    // The same bytes under the name of another material are refused too.
    DossierTemporaire dossier;
    EcrireOctets(dossier / "p0d1_p0d2.qfin", sain);
    Finales::Tables tables;
    tables.Charger({dossier.chemin});
    ASSERT_EQ(tables.Messages().size(), 1u);
    EXPECT_NE(tables.Messages()[0].find("ne contient pas le matériel de son nom"),
              std::string::npos);
}

// A name that is not a table's is no table; the first folder's table comes before the
// same material in the next.
TEST(FichierFinales, LesNomsEtLOrdreDesDossiers) {
    for (const char* nom : {"p0d2_p0d1.txt", "p0d0_p0d1.qfin", "p0d2p0d1.qfin", "p12d0_p0d1.qfin"})
        EXPECT_FALSE(Finales::MaterielDuNom(nom)) << nom;
    DossierTemporaire premier, second;
    std::string abime = LireOctets(Livree("p0d2_p0d1.qfin").string());
    abime[16] ^= 1;
    EcrireOctets(premier / "p0d2_p0d1.qfin", LireOctets(Livree("p0d2_p0d1.qfin").string()));
    EcrireOctets(second / "p0d2_p0d1.qfin", abime);
    Finales::Tables tables;
    tables.Charger({premier.chemin, second.chemin});
    EXPECT_TRUE(tables.Messages().empty());
    EXPECT_EQ(tables.Nombre(), 1u);
    EXPECT_EQ(tables.PiecesMax(), 3);
}

} // namespace
