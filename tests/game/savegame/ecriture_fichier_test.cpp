/*
 * Replaces files in temporary folders with EcrireEnEntier, which gives std::nullopt when the text
 * is written and a French reason when it is not. The tests then look at what is on disk: contents,
 * permissions, links and the names left in the folder. Failures come from real permissions, a pipe
 * and a size limit, and the umask, signal handler and limit changed on the way are put back.
 */
#include "game/savegame/ecriture_fichier.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
mode_t Mode(const std::string& chemin) {
    struct stat etat {};
    ::stat(chemin.c_str(), &etat);
    return etat.st_mode & 07777;
}

TEST(EcritureFichier, UnNouveauFichierEtUnFichierRemplace) {
    DossierTemporaire dossier;
    const std::string nouveau = dossier / "nouveau.dam";
    // The umask belongs to the whole process: fixed here, it makes 0666 less 022 give 0644
    // whatever the environment, and it is then put back.
    const mode_t masque = ::umask(022);
    EXPECT_EQ(EcrireEnEntier(nouveau, "premier"), std::nullopt);
    ::umask(masque);
    EXPECT_EQ(LireOctets(nouveau), "premier");
    EXPECT_EQ(Mode(nouveau), 0644u); // as any new file, through the umask

    // A file replaced keeps its permissions; nothing is left beside it.
    ::chmod(nouveau.c_str(), 0640);
    EXPECT_EQ(EcrireEnEntier(nouveau, "second"), std::nullopt);
    EXPECT_EQ(LireOctets(nouveau), "second");
    EXPECT_EQ(Mode(nouveau), 0640u);
    EXPECT_EQ(dossier.Contenu(), "nouveau.dam");
}

TEST(EcritureFichier, UnLienResteUnLien) {
    DossierTemporaire dossier;
    const std::string cible = dossier / "cible.dam", lien = dossier / "lien.dam";
    EcrireOctets(cible, "avant");
    fs::create_symlink("cible.dam", lien);
    // Renaming a new file over the path given would replace the link itself; the text has to reach
    // cible.dam instead.
    EXPECT_EQ(EcrireEnEntier(lien, "apres"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(LireOctets(cible), "apres");
}

// Whatever stops the writing, the file that was there stays whole and nothing is left
// beside it.
TEST(EcritureFichier, UnEchecLaisseLAncienFichierIntact) {
    DossierTemporaire dossier;
    const std::string ferme = dossier / "ferme";
    fs::create_directory(ferme);
    const std::string dansFerme = ferme + "/partie.dam";
    EcrireOctets(dansFerme, "ancienne partie");
    fs::permissions(ferme, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string lectureSeule = dossier / "lecture_seule.dam";
    EcrireOctets(lectureSeule, "ancienne partie");
    // The folder would still let another file be renamed over this one, so the refusal has to come
    // from the file's own permissions.
    fs::permissions(lectureSeule, fs::perms::owner_read);
    const std::string tube = dossier / "tube.dam";
    ::mkfifo(tube.c_str(), 0600);
    struct Cas {
        std::string chemin;
        const char* raison;
    } cas[] = {
        {dansFerme, "Accès au fichier refusé"},
        {lectureSeule, "Accès au fichier refusé"},
        {dossier / "absent/partie.dam", "Dossier introuvable"},
        {dossier.chemin.string(), "Ce n'est pas un fichier"},
        {tube, "Ce n'est pas un fichier"},
    };
    // Root passes over permission bits, so the refusals of access can be expected only once those
    // bits apply.
    const SansPassePartout permissions;
    ASSERT_TRUE(permissions.PermissionsAppliquees());
    for (const Cas& c : cas) EXPECT_EQ(EcrireEnEntier(c.chemin, "nouvelle"), c.raison) << c.chemin;
    EXPECT_EQ(LireOctets(dansFerme), "ancienne partie");
    EXPECT_EQ(LireOctets(lectureSeule), "ancienne partie");
    EXPECT_EQ(dossier.Contenu(), "ferme lecture_seule.dam tube.dam");
    EXPECT_EQ(fs::directory_iterator(ferme)->path().filename(), "partie.dam");
}

// A disk that fills up in the middle of the writing, as a size limit makes it.
TEST(EcritureFichier, UnDisquePleinLaisseLAncienFichierIntact) {
    DossierTemporaire dossier;
    const std::string partie = dossier / "partie.dam";
    EcrireOctets(partie, "ancienne partie");
    // Going past the size limit raises SIGXFSZ, which by default ends the process; once ignored,
    // the write fails with an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    // Only the soft limit drops to 100 bytes; keeping the hard one lets the old limit be set again
    // without privilege.
    const rlimit petite{100, limite.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &petite);
    const auto raison = EcrireEnEntier(partie, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(raison, "Erreur E/S 27");
    EXPECT_EQ(LireOctets(partie), "ancienne partie");
    EXPECT_EQ(dossier.Contenu(), "partie.dam");
}

} // namespace
