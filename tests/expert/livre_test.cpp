#include "expert/livre.h"
#include "expert/moteur.h"
#include "rules/outils.h"
#include "support/fichiers.h"

#include <cstdio>
#include <set>

namespace {

// A book file as the generator writes it: the lines, then their FNV-1a sum.
std::string Livre(const std::vector<std::string>& lignes) {
    std::uint64_t somme = 0xcbf29ce484222325;
    std::string texte;
    for (const std::string& ligne : lignes) {
        for (const char c : ligne + '\n') {
            somme ^= static_cast<unsigned char>(c);
            somme *= 0x100000001b3;
        }
        texte += ligne + '\n';
    }
    char fin[32];
    std::snprintf(fin, sizeof fin, "somme %016llx\n", static_cast<unsigned long long>(somme));
    return texte + fin;
}

const std::vector<std::string> Depart = {"quadrelle-livre 1",
                                         "W:W31-50:B1-20 32-28 20 33-28 15 34-29 4",
                                         "B:W28,31,33-50:B1-20 19-23 -3"};

// A book damaged in any way is refused with its reason.
TEST(Livre, UnLivreAbimeEstRefuse) {
    struct Cas {
        const char* quoi;
        std::string texte;
        std::string raison;
    } cas[] = {
        {"another format", Livre({"quadrelle-livre 2", Depart[1]}), "n'est pas un livre"},
        {"a changed score",
         [] {
             std::string texte = Livre(Depart);
             texte[texte.find(" 20 ") + 1] = '9';
             return texte;
         }(),
         "somme de contrôle"},
        {"no sum at its end", Livre(Depart).substr(0, Livre(Depart).find("somme")), "tronqué"},
        {"a move that is not legal there", Livre({Depart[0], "W:W31-50:B1-20 32-23 5"}), "ligne 2"},
        {"a score that is no number",
         Livre({Depart[0], "W:W31-50:B1-20 32-28 bien"}),
         "n'est pas un nombre"},
        {"a position without a move", Livre({Depart[0], "W:W31-50:B1-20"}), "sans coup"},
        {"lines after the sum", Livre(Depart) + Depart[1] + "\n", "somme de contrôle"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        EcrireOctets(dossier / "livre.txt", c.texte);
        const auto lu = Expert::Livre::Lire(dossier / "livre.txt");
        ASSERT_EQ(lu.index(), 1u) << c.quoi;
        EXPECT_NE(std::get<1>(lu).find(c.raison), std::string::npos)
            << c.quoi << " : " << std::get<1>(lu);
    }
}

// Played from the book: games differ among the moves within its margin of the best, never a
// move it scores clearly worse; without the book, or under the game's own rules, a search.
TEST(Livre, LeMoteurJoueDuLivre) {
    DossierTemporaire dossier;
    EcrireOctets(dossier / "livre.txt", Livre(Depart));
    const auto lu = Expert::Livre::Lire(dossier / "livre.txt");
    ASSERT_EQ(lu.index(), 0u) << std::get<1>(lu);
    const Expert::Livre& livre = std::get<0>(lu);
    EXPECT_EQ(livre.Taille(), 2u);
    const Dames::Position depart = Dames::PositionDeDepart();
    Expert::Moteur moteur(1);
    moteur.UtiliserLivre(&livre);
    std::set<std::string> joues;
    Dames::ListeCoups legaux;
    Dames::GenererCoups(depart, Dames::Regles::Officielles, legaux);
    for (int partie = 0; partie < 64; ++partie) {
        const auto resultat = moteur.Chercher(depart, Dames::Regles::Officielles, {}, {});
        ASSERT_TRUE(resultat.duLivre);
        joues.insert(Dames::NoterCoup(resultat.coup, legaux));
    }
    EXPECT_EQ(joues, (std::set<std::string>{"32-28", "33-28"}));
    const auto classique =
        moteur.Chercher(depart, Dames::Regles::Classiques, {}, {.profondeur = 2});
    EXPECT_FALSE(classique.duLivre);
    moteur.UtiliserLivre(nullptr);
    const auto cherche = moteur.Chercher(depart, Dames::Regles::Officielles, {}, {.profondeur = 2});
    EXPECT_FALSE(cherche.duLivre);
    EXPECT_EQ(cherche.dernier.profondeur, 2);
}

} // namespace
