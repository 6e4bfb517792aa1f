/*
 * Builds saved games line by line in the two layouts the reader knows, 107 lines for the current
 * one and 149 for the old one, then damages them to see what LirePartie and LireFichierPartie
 * answer. Both return a variant holding either the game or the French reason for refusing it. The
 * usual path is a list of lines, one line changed, Joindre to make the text, then the reader, with
 * Lue taking the game out. Line numbers in the cases count from 1, while the lists count from 0.
 */
#include "game/savegame/lecture_dam.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The lines of a game saved at once after a new game with white at level 1.
std::vector<std::string> LignesActuelles() {
    std::vector<std::string> lignes = {"Fichier de sauvegarde", "Quadrelle v.2 \xA9 Tarvel "};
    for (int carre = 0; carre < 100; ++carre) {
        const int ligne = carre / 10;
        // A square is dark when column plus row is odd: 61 gives 1 + 6 = 7, dark, and row 6 gives
        // it the player's man. Light squares hold 255, off the board.
        const bool foncee = (carre % 10 + ligne) % 2 == 1;
        lignes.push_back(!foncee ? "255" : ligne <= 3 ? "2" : ligne >= 6 ? "1" : "0");
    }
    for (const char* fin :
         {"C'est \xE0 vous de jouer...", "0", "0", "COULEURINVERSE=false", "niveau=1"})
        lignes.push_back(fin);
    return lignes;
}

std::vector<std::string> LignesAnciennes() {
    std::vector<std::string> lignes(22, "entete");
    for (int carre = 0; carre < 100; ++carre) {
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        lignes.push_back(!foncee ? "5" : carre == 45 ? "2 " : "Zero ");
    }
    lignes.resize(145, "ignore");
    for (const char* fin : {"Zero ", "3", "Noir ", "2"}) lignes.push_back(fin);
    return lignes;
}

// The line end follows the last line too; the truncation test takes it off to check that it is
// optional.
std::string Joindre(const std::vector<std::string>& lignes, const char* fin = "\r\n") {
    std::string texte;
    for (const auto& ligne : lignes) texte += ligne + fin;
    return texte;
}

// On a refusal the reason is recorded first, then std::get throws and ends the test. The reference
// points into the argument, so the result must outlive it: callers keep it in a variable or use it
// within the same statement.
const PartieSauvegardee& Lue(const ResultatLecture& resultat) {
    if (auto* raison = std::get_if<std::string>(&resultat)) ADD_FAILURE() << *raison;
    return std::get<PartieSauvegardee>(resultat);
}

TEST(LectureDam, DispositionActuelle) {
    for (const char* fin : {"\r\n", "\n"}) {
        const ResultatLecture resultat = LirePartie(Joindre(LignesActuelles(), fin));
        const PartieSauvegardee& partie = Lue(resultat);
        EXPECT_EQ(partie.Plateau[0], HorsJeu);
        EXPECT_EQ(partie.Plateau[1], PionOrdi);
        EXPECT_EQ(partie.Plateau[61], PionJoueur);
        EXPECT_EQ(partie.Plateau[45], Vide);
        // The byte E0 of the file comes back as the UTF-8 "à".
        EXPECT_EQ(partie.Message, "C'est à vous de jouer...");
        EXPECT_EQ(partie.TasJoueur, 0);
        EXPECT_FALSE(partie.CouleurInverse);
        EXPECT_EQ(partie.Niveau, 1);
    }
}

TEST(LectureDam, ValeursDeLaDispositionActuelle) {
    struct Cas {
        int ligne;
        const char* texte;
        bool inverse;
        int niveau;
        std::uint8_t case45;
    } cas[] = {
        {106, "COULEURINVERSE=true", true, 1, Vide},
        {106, "COULEURINVERSE=TRUE", false, 1, Vide}, // only the exact text gives black
        {107, "niveau=31", false, 3, Vide},           // only the 8th character counts
        {50, "10", false, 1, CaseQuittee},            // marks are kept
        {50, "260", false, 1, DameOrdi},              // the low 8 bits of the number
    };
    // One line is changed in a fresh copy for each case, so the other values must stay at their
    // defaults. For 260, 260 - 256 = 4 is the code kept.
    for (const Cas& c : cas) {
        auto lignes = LignesActuelles();
        lignes[c.ligne - 1] = c.texte;
        const ResultatLecture resultat = LirePartie(Joindre(lignes));
        const PartieSauvegardee& partie = Lue(resultat);
        EXPECT_EQ(partie.CouleurInverse, c.inverse) << c.texte;
        EXPECT_EQ(partie.Niveau, c.niveau) << c.texte;
        EXPECT_EQ(partie.Plateau[47], c.case45) << c.texte;
    }
}

TEST(LectureDam, AncienneDisposition) {
    const ResultatLecture resultat = LirePartie(Joindre(LignesAnciennes()));
    const PartieSauvegardee& partie = Lue(resultat);
    EXPECT_EQ(partie.Plateau[0], HorsJeu);
    EXPECT_EQ(partie.Plateau[45], PionOrdi);
    EXPECT_EQ(partie.Plateau[56], Vide);
    // This layout has no message line, so the optional stays empty rather than holding an empty
    // text.
    EXPECT_FALSE(partie.Message);
    EXPECT_EQ(partie.TasJoueur, 0);
    EXPECT_EQ(partie.TasOrdi, 3);
    EXPECT_TRUE(partie.CouleurInverse);
    EXPECT_EQ(partie.Niveau, 2);
}

// Both directions of the board rule are tried: a light square refuses 0 and a dark one refuses
// 255. A carriage return inside a line does not split it, since it is quoted as "?" with the rest
// of the line.
TEST(LectureDam, UnFichierEndommageEstRefuseAvecSaRaison) {
    struct Cas {
        int ligne;
        std::string texte;
        const char* raison;
    } cas[] = {
        {50, "", "Ligne 50 : '' n'est pas une valeur entière correcte"},
        {50, "deux", "Ligne 50 : 'deux' n'est pas une valeur entière correcte"},
        {104, "1.5", "Ligne 104 : '1.5' n'est pas une valeur entière correcte"},
        {107, "niveau=", "Ligne 107 : '' n'est pas une valeur entière correcte"},
        {50, "7", "Ligne 50 : la case 47 ne peut pas contenir le code 7"},
        {3, "0", "Ligne 3 : la case 0 ne peut pas contenir le code 0"},
        {50, "255", "Ligne 50 : la case 47 ne peut pas contenir le code 255"},
        // The code as written, not the 7 of its low 8 bits.
        {50, "263", "Ligne 50 : la case 47 ne peut pas contenir le code 263"},
        {104,
         "21",
         "Ligne 104 : un tas de pièces prises ne peut pas compter 21 pièces (20 au plus)"},
        {105,
         "277",
         "Ligne 105 : un tas de pièces prises ne peut pas compter 277 pièces (20 au plus)"},
        {107, "niveau=5", "Ligne 107 : le niveau 5 n'existe pas (1, 2, 3 ou 4)"},
        // Quoted in the game's own characters; a control character is never echoed.
        {50, "\xE9t\xE9", "Ligne 50 : 'été' n'est pas une valeur entière correcte"},
        {50, "\x1B[2J\r7\x07", "Ligne 50 : '?[2J?7?' n'est pas une valeur entière correcte"},
        // A huge line is quoted in part only.
        {50,
         std::string(100000, '9'),
         "Ligne 50 : '9999999999999999999999999999999999999999…' n'est pas une valeur entière "
         "correcte"},
    };
    for (const Cas& c : cas) {
        auto lignes = LignesActuelles();
        lignes[c.ligne - 1] = c.texte;
        const ResultatLecture resultat = LirePartie(Joindre(lignes));
        // Checked before std::get, so that a damaged file accepted by mistake is reported with the
        // reason expected instead of an exception.
        ASSERT_TRUE(std::holds_alternative<std::string>(resultat)) << c.raison;
        EXPECT_EQ(std::get<std::string>(resultat), c.raison);
    }
}

TEST(LectureDam, LAncienneDispositionCiteSesLignesTellesQuEllesSontEcrites) {
    auto lignes = LignesAnciennes();
    lignes[22 + 45] = "7 ";
    EXPECT_EQ(std::get<std::string>(LirePartie(Joindre(lignes))),
              "Ligne 68 : la case 45 ne peut pas contenir le code 7 ");
    lignes = LignesAnciennes();
    lignes[148] = "0";
    EXPECT_EQ(std::get<std::string>(LirePartie(Joindre(lignes))),
              "Ligne 149 : le niveau 0 n'existe pas (1, 2, 3 ou 4)");
}

TEST(LectureDam, FichiersTronquesOuVides) {
    auto lignes = LignesActuelles();
    lignes.resize(60);
    EXPECT_EQ(std::get<std::string>(LirePartie(Joindre(lignes))),
              "Partie incomplète : le fichier n'a que 60 lignes sur 107");
    lignes = LignesAnciennes();
    // 148 lines would be more than enough for the current layout, yet the reason counts them out
    // of 149: the layout is not told by the number of lines alone.
    lignes.resize(148);
    EXPECT_EQ(std::get<std::string>(LirePartie(Joindre(lignes))),
              "Partie incomplète : le fichier n'a que 148 lignes sur 149");
    EXPECT_EQ(std::get<std::string>(LirePartie("")), "Le fichier est vide");
    // The last line needs no line end.
    std::string sansFin = Joindre(LignesActuelles());
    // Takes off the two characters of the final CR LF, leaving "niveau=1" as the end of the text.
    sansFin.resize(sansFin.size() - 2);
    EXPECT_TRUE(std::holds_alternative<PartieSauvegardee>(LirePartie(sansFin)));
}

// Only a regular file that can be read is read: the others are refused at once, never
// waited on.
TEST(LectureDam, CeQuiNEstPasUnFichierLisibleEstRefuse) {
    DossierTemporaire dossier;
    const std::string tube = dossier / "tube.dam";
    // No one writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const std::string illisible = dossier / "illisible.dam";
    // The contents are a valid game, so only the permissions can be the cause of the refusal.
    EcrireOctets(illisible, Joindre(LignesActuelles()));
    std::filesystem::permissions(illisible, std::filesystem::perms::none);
    const std::string enorme = dossier / "enorme.dam";
    // A valid game followed by 2 MiB of line ends: the size alone must have it refused, whatever
    // its first 107 lines say.
    EcrireOctets(enorme, Joindre(LignesActuelles()) + std::string(2 << 20, '\n'));
    struct Cas {
        std::string chemin;
        const char* raison;
    } cas[] = {
        {"/pas/de/partie.dam", "Fichier introuvable"},
        {dossier / "illisible.dam/partie.dam", "Fichier introuvable"},
        {dossier.chemin.string(), "Ce n'est pas un fichier"},
        {tube, "Ce n'est pas un fichier"},
        {"/dev/zero", "Ce n'est pas un fichier"},
        {enorme, "Ce fichier est bien trop grand pour être une partie"},
        {illisible, "Accès au fichier refusé"},
    };
    const SansPassePartout permissions;
    ASSERT_TRUE(permissions.PermissionsAppliquees());
    // Going through illisible.dam as if it were a folder counts as a file not found, and
    // /dev/zero, which never ends, must be refused by its type.
    for (const Cas& c : cas)
        EXPECT_EQ(std::get<std::string>(LireFichierPartie(c.chemin)), c.raison) << c.chemin;
}

TEST(LectureDam, LesFixturesSeLisent) {
    const std::string dossier = VariableDeTest("QUADRELLE_FIXTURES");
    const ResultatLecture resultat = LireFichierPartie(dossier + "/depart.dam");
    // Ties the lines built here to the fixture: both must give the same starting board. Only the
    // boards are compared.
    EXPECT_EQ(Lue(resultat).Plateau, Lue(LirePartie(Joindre(LignesActuelles()))).Plateau);
}

} // namespace
