#include "endgames/fichier.h"
#include "endgames/tables.h"
#include "rules/outils.h"
#include "support/fichiers.h"

#include <zlib.h>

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

// The bytes with the index's offsets of the blocks replaced, its CRC and the header's made
// right again: a file made to pass both checksums.
std::string Fabriquer(std::string octets, const std::vector<std::uint64_t>& debuts) {
    auto poser = [&](std::size_t ou, std::uint64_t valeur, int taille) {
        for (int k = 0; k < taille; ++k)
            octets[ou + static_cast<std::size_t>(k)] = static_cast<char>(valeur >> (8 * k));
    };
    auto crc = [&](std::size_t debut, std::size_t taille) {
        return crc32(
            0, reinterpret_cast<const Bytef*>(octets.data() + debut), static_cast<uInt>(taille));
    };
    for (std::size_t b = 0; b < debuts.size(); ++b) poser(40 + 8 * b, debuts[b], 8);
    const std::size_t tailleIndex = 8 * debuts.size() + 4 * (debuts.size() - 1);
    poser(32, crc(40, tailleIndex), 4);
    poser(36, crc(0, 36), 4);
    return octets;
}

// An index whose checksums are right but whose offsets are not is refused before any block
// is read: none is read past the end of the file. The two kings against one have 4 blocks,
// the data after 96 bytes.
TEST(FichierFinales, UnIndexFabriqueEstRefuse) {
    const std::string nom = "p0d2_p0d1.qfin";
    const std::string sain = LireOctets(Livree(nom).string());
    const std::uint64_t donnees = sain.size() - 96;
    std::vector<std::uint64_t> debuts;
    for (std::size_t b = 0; b <= 4; ++b) {
        std::uint64_t debut = 0;
        for (int k = 7; k >= 0; --k)
            debut = (debut << 8) |
                    static_cast<std::uint8_t>(sain[40 + 8 * b + static_cast<std::size_t>(k)]);
        debuts.push_back(debut);
    }
    ASSERT_EQ(debuts.back(), donnees);
    const struct {
        const char* quoi;
        std::vector<std::uint64_t> debuts;
        const char* raison;
    } cas[] = {
        {"the first block ends far past the file",
         {0, std::uint64_t{1} << 30, debuts[2], debuts[3], donnees},
         "endommagée (index)"},
        {"a block ends just past the file",
         {0, debuts[1], donnees + 1, debuts[3], donnees},
         "endommagée (index)"},
        {"the last block ends past the file",
         {0, debuts[1], debuts[2], debuts[3], donnees + 8},
         "est tronquée"},
        {"a block longer than any block can be", {0, 0, 0, 0, donnees}, "endommagée (index)"},
        {"the offsets go back",
         {0, debuts[2], debuts[1], debuts[3], donnees},
         "endommagée (index)"},
    };
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        EcrireOctets(dossier / nom, Fabriquer(sain, c.debuts));
        Finales::Tables tables;
        tables.Charger({dossier.chemin});
        ASSERT_EQ(tables.Messages().size(), 1u) << c.quoi;
        EXPECT_NE(tables.Messages()[0].find(c.raison), std::string::npos)
            << c.quoi << " : " << tables.Messages()[0];
        EXPECT_EQ(tables.Nombre(), 0u) << c.quoi;
    }
    // The same made again with the true offsets is the sound file.
    EXPECT_EQ(Fabriquer(sain, debuts), sain);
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
