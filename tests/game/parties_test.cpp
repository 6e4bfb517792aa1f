#include "display/affichage.h"
#include "game/board/passerelle.h"
#include "game/input/souris.h"
#include "platform/headless/plateforme_sans_ecran.h"
#include "rules/generation.h"
#include "support/coups_acceptes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

// Notes when a crowning finds its side's pile empty: from then on that side's men and kings
// no longer add up to twenty with its pile. "Dame" sounds before the cell is written and
// before the pile gives up its piece, and only one side ever waits for its crowning.
class PlateformePartie : public PlateformeSansEcran {
public:
    const TFeuilleDamier* jeu = nullptr;
    bool tasVideJoueur = false;
    bool tasVideOrdi = false;

    void JouerSon(const std::string& nom) override {
        PlateformeSansEcran::JouerSon(nom);
        if (nom != Son::Dame || jeu == nullptr) return;
        for (int carre = 1; carre <= 9; ++carre)
            if (jeu->Plateau[carre] == PionJoueur && jeu->TasJoueur == 0) tasVideJoueur = true;
        for (int carre = 90; carre <= 98; ++carre)
            if (jeu->Plateau[carre] == PionOrdi && jeu->TasOrdi == 0) tasVideOrdi = true;
    }
};

void VerifierPosition(const TFeuilleDamier& jeu, const PlateformePartie& plateforme) {
    int pions[5] = {};
    for (int carre = 0; carre < NbCases; ++carre) {
        const std::uint8_t code = jeu.Plateau[carre];
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        if (foncee) {
            ASSERT_TRUE(code <= DameOrdi || code == CaseQuittee) << int(code) << " on " << carre;
        } else {
            ASSERT_EQ(code, HorsJeu) << carre;
        }
        if (code >= PionJoueur && code <= DameOrdi) ++pions[code];
    }
    ASSERT_LE(jeu.TasJoueur, 20);
    ASSERT_LE(jeu.TasOrdi, 20);
    if (!plateforme.tasVideJoueur) {
        ASSERT_EQ(pions[PionJoueur] + 2 * pions[DameJoueur] + jeu.TasJoueur, 20);
    }
    if (!plateforme.tasVideOrdi) {
        ASSERT_EQ(pions[PionOrdi] + 2 * pions[DameOrdi] + jeu.TasOrdi, 20);
    }
}

// The record follows the board: its moves, played from where it began, are each a move of the
// game's rules (or the computer's fallback step, which may pass over a capture) and lead to
// the position on the board, the player to move.
void VerifierFeuille(const TFeuilleDamier& jeu, int& secours) {
    secours = 0;
    ASSERT_TRUE(jeu.Feuille.Tenue);
    Dames::Position position = jeu.Feuille.Depart;
    for (const TCoupNote& note : jeu.Feuille.Coups) {
        Dames::ListeCoups legaux;
        Dames::GenererCoups(position, Dames::Regles::Classiques, legaux);
        const bool legal = std::find(legaux.begin(), legaux.end(), note.Coup) != legaux.end();
        if (!legal) {
            ASSERT_FALSE(note.Coup.EstPrise()) << note.Texte;
            ++secours;
        }
        position.Jouer(note.Coup);
    }
    ASSERT_EQ(position, jeu.Feuille.Actuelle);
    const Dames::Camp joueur = Dames::CampDuJoueur(jeu.CouleurInverse);
    ASSERT_EQ(Dames::PositionDuPlateau(jeu.Plateau, jeu.CouleurInverse, joueur), position);
}

struct Bilan {
    int tours = 0;
    int secours = 0; // moves of the record that the rules do not list, at the last turn
    std::string fin;
};

// Plays one whole game at the fast speed, the player's side choosing among its legal moves
// by a little generator started from the germe, and checks the position at every turn: the
// moves that the rules allow there are those that the game accepts.
void JouerPartie(int niveau, bool noirs, unsigned germe, Bilan& bilan) {
    constexpr int ToursMax = 400;
    PlateformePartie plateforme;
    plateforme.reponses = {Reponse::Non, Reponse::Oui}; // no new game, then close
    // Drawn as the window draws it: every square and pile the game reaches.
    TAffichage affichage;
    TFeuilleDamier jeu(plateforme, affichage);
    plateforme.jeu = &jeu;
    TMenuItem* niveaux[] = {&jeu.Menuniveau1, &jeu.Menuniveau2, &jeu.Menuniveau3};
    jeu.Cocher(*niveaux[niveau - 1]);
    jeu.CouleurInverse = noirs;
    jeu.Vitesse = 0;
    jeu.DebutPartie();
    std::uint32_t hasard = germe;
    int rafle = 0;
    JugeDesCoups juge;
    TPlateau debutTour{};
    std::vector<Coup> joues;
    while (!jeu.Fermee && bilan.tours < ToursMax) {
        if (!jeu.TourJoueur) {
            // The computer did not hand the turn back: the watchdog's ticks end the game.
            for (int tic = 0; tic < 6 && !jeu.Fermee; ++tic) jeu.Minuterie1Timer();
            continue;
        }
        VerifierPosition(jeu, plateforme);
        if (rafle == 0) {
            debutTour = jeu.Plateau;
            joues.clear();
            VerifierFeuille(jeu, bilan.secours);
        }
        auto coups = CoupsLegaux(jeu.Plateau, rafle);
        ASSERT_FALSE(coups.empty()) << "the player's turn began without a move to play";
        std::sort(coups.begin(), coups.end());
        ASSERT_EQ(coups, juge.CoupsAcceptes(debutTour, joues)) << "the rules and the game differ";
        hasard = hasard * 1103515245u + 12345u;
        const auto [origine, arrivee] = coups[(hasard >> 16) % coups.size()];
        const Suite suite = JouerCoup(jeu.Plateau, {origine, arrivee});
        ASSERT_EQ(GlisserPiece(jeu, origine, arrivee), Glisse::Jouee)
            << origine << " -> " << arrivee << " refused";
        // A capture that can go on keeps the turn, on the board the rules leave.
        ASSERT_EQ(jeu.MainPassee, suite.rafle == 0) << origine << " -> " << arrivee;
        if (suite.rafle != 0) {
            ASSERT_EQ(jeu.Plateau, suite.plateau) << origine << " -> " << arrivee;
        }
        rafle = suite.rafle;
        joues.emplace_back(origine, arrivee);
        ++bilan.tours;
    }
    ASSERT_TRUE(jeu.Fermee) << "no end after " << ToursMax << " moves of the player";
    VerifierPosition(jeu, plateforme);
    ASSERT_FALSE(plateforme.boites.empty());
    bilan.fin = plateforme.boites.front().texte;
}

// How many games of each level and colour: 9 by default; QUADRELLE_PARTIES=N asks for N
// (167 gives the long run of a thousand games).
unsigned GermesDemandes() {
    const char* valeur = std::getenv("QUADRELLE_PARTIES");
    const long n = valeur != nullptr ? std::strtol(valeur, nullptr, 10) : 0;
    return n > 0 ? static_cast<unsigned>(n) : 9;
}

// Whole games from the first move to the end, at each level and with each colour.
TEST(Parties, ChaquePartieVaJusquAuBoutSansFaute) {
    const unsigned Germes = GermesDemandes();
    int gagnees = 0, perdues = 0;
    long coups = 0;
    int secours = 0;
    for (int niveau = 1; niveau <= 3; ++niveau) {
        for (bool noirs : {false, true}) {
            for (unsigned germe = 1; germe <= Germes; ++germe) {
                SCOPED_TRACE("level " + std::to_string(niveau) + (noirs ? ", black" : ", white") +
                             ", germe " + std::to_string(germe));
                Bilan bilan;
                JouerPartie(niveau, noirs, germe, bilan);
                if (HasFatalFailure()) return;
                // No game of draughts ends in a handful of moves from the starting position.
                EXPECT_GE(bilan.tours, 10);
                coups += bilan.tours;
                secours += bilan.secours;
                if (bilan.fin.starts_with(Texte::Gagne)) ++gagnees;
                else if (bilan.fin.starts_with(Texte::Perdu)) ++perdues;
                else ADD_FAILURE() << "unexpected box: " << bilan.fin;
            }
        }
    }
    EXPECT_EQ(gagnees + perdues, 3 * 2 * Germes);
    RecordProperty("gagnees", gagnees);
    RecordProperty("perdues", perdues);
    std::cout << 3 * 2 * Germes << " parties, " << coups << " coups du joueur, " << gagnees
              << " gagnées, " << perdues << " perdues, " << secours
              << " coups de secours de l'ordinateur notés\n";
}

} // namespace
