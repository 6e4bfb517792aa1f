/*
 * Checks an index of games built from PDN files against a second count, kept in plain maps and
 * made by replaying the same files. RelevePdn replays the games and hands each one to Relever;
 * Comparer then asks the index about each position recorded that way. Both sides number the games
 * in the order they are read, so they have to go through the same sorted list of files. That
 * comparison serves for an index just built and for one written and read back, while the later
 * tests turn to progress, stopping and refused files.
 */
#include "explorer/construction.h"
#include "game/pdn/fichiers.h"
#include "rules/fen.h"
#include "rules/notation.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// What the games played from a position, counted apart from the index: by FEN and by the move
// as written, each game once.
struct Tenu {
    // Wins and losses are those of the side to move, and derniere is the number of the latest game
    // with the move. The three results can add up to less than parties, since a game may have no
    // result.
    std::uint32_t parties = 0, gains = 0, nulles = 0, pertes = 0, derniere = 0;
    bool operator==(const Tenu&) const = default;
};
struct Releve {
    std::map<std::string, std::uint32_t> parties;
    std::map<std::string, std::map<std::string, Tenu>> coups;
    // The index is asked by Position and not by FEN, so one is kept for each FEN met.
    std::map<std::string, Dames::Position> positions;
    std::uint32_t nombre = 0;
};

void Tenir(Tenu& tenu, const std::string& resultat, Dames::Camp trait, std::uint32_t numero) {
    ++tenu.parties;
    const bool blancGagne = resultat == "2-0", noirGagne = resultat == "0-2";
    // After a 0-2, a move by White adds to pertes and a move by Black to gains. A result other
    // than 2-0, 1-1 or 0-2 adds to none of the three.
    if (resultat == "1-1") ++tenu.nulles;
    else if ((blancGagne && trait == Dames::Camp::Blanc) ||
             (noirGagne && trait == Dames::Camp::Noir))
        ++tenu.gains;
    else if (blancGagne || noirGagne) ++tenu.pertes;
    tenu.derniere = numero;
}

void Relever(Releve& releve, const Dames::Partie& partie) {
    const std::uint32_t numero = ++releve.nombre;
    std::set<std::string> vus;
    Dames::Position position = partie.depart;
    // There is one more position than moves: a game of 3 moves, under the limit, gives k from 0 to
    // 3. The position reached at PliesIndexes is still counted, but not the move played from it.
    for (std::size_t k = 0; k <= partie.coups.size() && k <= Explorateur::PliesIndexes; ++k) {
        const std::string fen = Dames::EcrireFen(position);
        releve.positions.emplace(fen, position);
        // The set lives for one game, so a position that comes back in it counts once. It also
        // holds the moves, as the FEN, a space and the move.
        if (vus.insert(fen).second) ++releve.parties[fen];
        if (k == partie.coups.size() || k == Explorateur::PliesIndexes) break;
        // Written before the move is played, since the notation takes the position the move starts
        // from.
        const std::string coup = Dames::NoterCoupDeLaPartie(partie.coups[k], position);
        if (vus.insert(fen + " " + coup).second)
            Tenir(releve.coups[fen][coup], partie.resultat, position.trait, numero);
        position.Jouer(partie.coups[k]);
    }
}

std::vector<std::string> FichiersPdn() {
    std::vector<std::string> fichiers;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(Fixture("pdn")))
        if (entree.path().extension() == ".pdn") fichiers.push_back(entree.path().string());
    // The directory iterator gives no fixed order, and the number of each game depends on it.
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

void Comparer(const Explorateur::Index& index, const Releve& releve) {
    ASSERT_EQ(index.NombreParties(), releve.nombre);
    for (const auto& [fen, position] : releve.positions) {
        EXPECT_EQ(index.Parties(position), releve.parties.at(fen)) << fen;
        std::map<std::string, Tenu> trouves;
        for (const auto& joue : index.Coups(position))
            trouves[Dames::NoterCoupDeLaPartie(joue.coup, position)] = {joue.compte.parties,
                                                                        joue.compte.gains,
                                                                        joue.compte.nulles,
                                                                        joue.compte.pertes,
                                                                        joue.compte.derniere};
        const auto attendus = releve.coups.find(fen);
        const std::map<std::string, Tenu> aucun;
        // A position where the recorded games stop has no entry in coups, and the index must then
        // give no move at all.
        EXPECT_EQ(trouves, attendus == releve.coups.end() ? aucun : attendus->second) << fen;
    }
}

Releve RelevePdn(const std::vector<std::string>& fichiers) {
    Releve releve;
    for (const auto& fichier : fichiers) {
        const auto lues = LireFichierPdn(fichier);
        // EXPECT and not ASSERT, which can only be used in a function returning void.
        EXPECT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) << fichier;
        if (!std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) continue;
        for (const auto& lue : std::get<std::vector<Dames::PartiePdn>>(lues)) {
            // A game that cannot be replayed takes no number here, so the totals agree only if the
            // index leaves out the same ones.
            const auto rejouee = Dames::Rejouer(lue);
            if (const auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee))
                Relever(releve, partie->partie);
        }
    }
    return releve;
}

// The master games of the fixtures and the others, added file by file: every position's games
// and each move's games, results and last game, as a replay of the games counts them.
TEST(Explorateur, CompteCommeUnRejeuDesParties) {
    const auto fichiers = FichiersPdn();
    ASSERT_GE(fichiers.size(), 3u);
    Explorateur::Index index;
    for (const auto& fichier : fichiers)
        ASSERT_FALSE(Explorateur::AjouterFichier(index, fichier, {})) << fichier;
    const Releve releve = RelevePdn(fichiers);
    // Keeps the comparison from passing on next to nothing.
    EXPECT_GT(releve.positions.size(), 100u);
    Comparer(index, releve);
    EXPECT_EQ(index.Parties(Dames::Position{}), 0u);
    EXPECT_TRUE(index.Coups(Dames::Position{}).empty());
}

// Written and read back, the index answers the same; a damaged file is refused, saying so.
TEST(Explorateur, SonFichierSeRelitEtLesDommagesSeVoient) {
    const auto fichiers = FichiersPdn();
    Explorateur::Index index;
    for (const auto& fichier : fichiers)
        ASSERT_FALSE(Explorateur::AjouterFichier(index, fichier, {}));
    DossierTemporaire dossier;
    ASSERT_FALSE(index.Enregistrer(dossier / "index.qexp"));
    auto relu = Explorateur::Index::Charger(dossier / "index.qexp");
    // The text after << is evaluated only on failure, when relu does hold the string; otherwise
    // std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Explorateur::Index>(relu)) << std::get<std::string>(relu);
    const auto& lu = std::get<Explorateur::Index>(relu);
    Comparer(lu, RelevePdn(fichiers));
    EXPECT_EQ(lu.Libelle(1), index.Libelle(1));

    const std::string octets = LireOctets(dossier / "index.qexp");
    std::string retourne = octets;
    // Flips a single bit in the middle, leaving the length and the first bytes as they were.
    retourne[octets.size() / 2] = static_cast<char>(retourne[octets.size() / 2] ^ 0x10);
    std::string version = octets;
    version[4] = 9;
    // Changing the first four bytes would upset the checksum too, yet the message must be that of
    // a file that is no index: the signature is judged first.
    struct Cas {
        std::string octets;
        const char* message;
    } cas[] = {
        {"", "n'est pas un index"},
        {"QDAM" + octets.substr(4), "n'est pas un index"},
        {octets.substr(0, octets.size() - 3), "somme de contrôle"},
        {retourne, "somme de contrôle"},
        {octets + "x", "somme de contrôle"},
    };
    for (const Cas& c : cas) {
        EcrireOctets(dossier / "abime.qexp", c.octets);
        const auto charge = Explorateur::Index::Charger(dossier / "abime.qexp");
        ASSERT_TRUE(std::holds_alternative<std::string>(charge)) << c.message;
        EXPECT_NE(std::get<std::string>(charge).find(c.message), std::string::npos)
            << std::get<std::string>(charge);
    }
    const auto dossierPris = Explorateur::Index::Charger(dossier.chemin);
    EXPECT_TRUE(std::holds_alternative<std::string>(dossierPris));
}

// A collection of several pieces: its progress told piece by piece up to the whole file, and
// a stop heard after the first, the games added so far whole.
TEST(Explorateur, LaConstructionAvanceEtSArrete) {
    const std::string partie = LireOctets(Fixture("pdn/schwarzman_chizhov_2007.pdn"));
    std::string texte;
    int copies = 0;
    // Stops at 2,621,440 bytes or just over, and copies is then the number of times the game was
    // written.
    for (; texte.size() < (5u << 20) / 2; ++copies) texte += partie + "\n";
    DossierTemporaire dossier;
    EcrireOctets(dossier / "grand.pdn", texte);

    std::vector<Explorateur::Avancement> vus;
    Explorateur::Index entier;
    Explorateur::Avancement bilan;
    ASSERT_FALSE(Explorateur::AjouterFichier(
        entier,
        dossier / "grand.pdn",
        [&](const auto& a) {
            vus.push_back(a);
            return true;
        },
        &bilan));
    ASSERT_GE(vus.size(), 2u);
    EXPECT_EQ(vus.back().lus, texte.size());
    EXPECT_EQ(vus.back().taille, texte.size());
    EXPECT_EQ(bilan.ajoutees, static_cast<std::uint32_t>(copies));
    EXPECT_EQ(entier.NombreParties(), static_cast<std::uint32_t>(copies));
    for (std::size_t k = 1; k < vus.size(); ++k) EXPECT_GT(vus[k].lus, vus[k - 1].lus);

    Explorateur::Index arrete;
    // A stop asked for by the callback is no error: the call still returns none.
    ASSERT_FALSE(Explorateur::AjouterFichier(
        arrete, dossier / "grand.pdn", [](const auto&) { return false; }, &bilan));
    EXPECT_GT(arrete.NombreParties(), 0u);
    EXPECT_LT(arrete.NombreParties(), entier.NombreParties());
    // Each game counts once at the starting position, so equal numbers mean that no game was
    // counted without its positions.
    EXPECT_EQ(arrete.Parties(Dames::PositionDeDepart()), arrete.NombreParties());
}

// A file that is none, or no PDN, is refused, saying what it is.
TEST(Explorateur, UnFichierIllisibleEstRefuse) {
    DossierTemporaire dossier;
    // The length is given because a string made from the pointer alone would end at the first zero
    // byte.
    EcrireOctets(dossier / "binaire.pdn", std::string("\0\1\2\3", 4));
    struct Cas {
        std::string chemin;
        const char* message;
    } cas[] = {
        {dossier / "absent.pdn", "il n'existe pas"},
        {dossier.chemin.string(), "ce n'est pas un fichier"},
        {dossier / "binaire.pdn", "Impossible de lire"},
    };
    for (const Cas& c : cas) {
        Explorateur::Index index;
        const auto erreur = Explorateur::AjouterFichier(index, c.chemin, {});
        ASSERT_TRUE(erreur) << c.chemin;
        EXPECT_NE(erreur->find(c.message), std::string::npos) << *erreur;
    }
}

} // namespace
