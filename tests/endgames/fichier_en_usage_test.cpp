#include "endgames/index.h"
#include "endgames/tables.h"
#include "support/fichiers.h"
#include "support/fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

namespace {

const std::string Nom = "p0d2_p0d1.qfin";

std::filesystem::path Livrees() {
    return std::filesystem::path(VariableDeTest("QUADRELLE_EXE")).parent_path() / "finales";
}

// Loads the tables of the folder, failing rather than hang on a FIFO.
Finales::Tables ChargerSansAttendre(const std::filesystem::path& dossier,
                                    const std::filesystem::path& fifo) {
    return SansAttendreLaFifo(fifo, [&] {
        Finales::Tables tables;
        tables.Charger({dossier});
        return tables;
    });
}

// Anything but a regular file under a table's name is refused without being waited on, left
// where it is, and the other tables are loaded.
TEST(FichierFinalesNonOrdinaire, SeulUnFichierOrdinaireEstLu) {
    const struct {
        const char* quoi;
        std::function<void(const std::filesystem::path&)> faire;
    } cas[] = {
        {"a FIFO", [](const auto& chemin) { ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0); }},
        {"a folder", [](const auto& chemin) { std::filesystem::create_directory(chemin); }},
        {"a link to a device",
         [](const auto& chemin) { std::filesystem::create_symlink("/dev/zero", chemin); }},
    };
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        std::filesystem::copy_file(Livrees() / "p0d1_p0d1.qfin", dossier.chemin / "p0d1_p0d1.qfin");
        const std::filesystem::path chemin = dossier.chemin / Nom;
        c.faire(chemin);
        const Finales::Tables tables = ChargerSansAttendre(dossier.chemin, chemin);
        ASSERT_EQ(tables.Messages().size(), 1u) << c.quoi;
        EXPECT_NE(tables.Messages()[0].find("n'est pas un fichier ordinaire"), std::string::npos)
            << c.quoi << " : " << tables.Messages()[0];
        EXPECT_EQ(tables.Nombre(), 1u) << c.quoi;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(chemin))) << c.quoi;
    }
}

// A position of the two kings against one whose number falls in that block of the file.
Dames::Position DansLeBloc(std::uint64_t bloc) {
    const Finales::Indexeur index(*Finales::MaterielDuNom(Nom));
    for (std::uint64_t k = bloc * Finales::PositionsParBloc;; ++k)
        if (const auto position = index.Position(k)) return *position;
}

void Reecrire(const std::filesystem::path& chemin, const std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    ::close(fd);
}

// A table's file changed in place while it is in use, as cp or truncate do it: the blocks
// still to be read no longer match their CRCs, and the table is dropped whole, with no fault
// and no wrong value, even for the block read before. The same bytes written again change
// nothing.
TEST(FichierFinalesNonOrdinaire, UnFichierChangeEnUsageEstAbandonne) {
    const std::string sain = LireOctets((Livrees() / Nom).string());
    std::string autre = sain;
    autre[autre.size() - 3] ^= 0x10; // in the last block
    const struct {
        const char* quoi;
        std::function<void(const std::filesystem::path&)> changer;
        bool garde;
    } cas[] = {
        {"cut short", [](const auto& chemin) { std::filesystem::resize_file(chemin, 100); }, false},
        {"emptied", [](const auto& chemin) { std::filesystem::resize_file(chemin, 0); }, false},
        {"another file copied over it",
         [&](const auto& chemin) { Reecrire(chemin, autre); },
         false},
        {"the same file copied over it", [&](const auto& chemin) { Reecrire(chemin, sain); }, true},
    };
    Finales::Tables livrees;
    livrees.Charger({Livrees()});
    const Dames::Position lue = DansLeBloc(0), suivante = DansLeBloc(3);
    ASSERT_TRUE(livrees.Sonder(lue) && livrees.Sonder(suivante));
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        const std::filesystem::path chemin = dossier.chemin / Nom;
        EcrireOctets(chemin.string(), sain);
        Finales::Tables tables;
        tables.Charger({dossier.chemin});
        ASSERT_EQ(tables.Nombre(), 1u);
        ASSERT_EQ(tables.Sonder(lue), livrees.Sonder(lue));
        c.changer(chemin);
        if (c.garde) {
            EXPECT_EQ(tables.Sonder(suivante), livrees.Sonder(suivante)) << c.quoi;
            EXPECT_EQ(tables.Sonder(lue), livrees.Sonder(lue)) << c.quoi;
        } else {
            EXPECT_FALSE(tables.Sonder(suivante)) << c.quoi;
            EXPECT_FALSE(tables.Sonder(lue)) << c.quoi;
        }
    }
}

} // namespace
