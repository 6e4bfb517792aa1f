#include "game/board/passerelle.h"
#include "game/input/saisie.h"

#include <span>

namespace {

constexpr std::uint8_t PJ = PionJoueur, DJ = DameJoueur, PO = PionOrdi, DO = DameOrdi;
const std::string BoiteNulle = "Partie nulle !\nVoulez vous rejouer ?";

class NiveauExpert : public Saisie {
protected:
    // The position of these pieces, with this side to move.
    Dames::Position PositionDe(const Cases& pieces, Dames::Camp trait) {
        const auto position = Dames::PositionDuPlateau(::Position(jeu, pieces), false, trait);
        EXPECT_TRUE(position.has_value());
        return *position;
    }
};

// The shuttle below, its positions with the player to move after the computer's plies.
Cases Navette(const Cases& fixes, int joueur, int ordi) {
    Cases pieces = fixes;
    pieces.push_back({joueur, DJ});
    pieces.push_back({ordi, DO});
    return pieces;
}
const std::pair<int, int> PliesNavette[] = {
    {72, 1}, {72, 12}, {61, 12}, {61, 1}, {72, 1}, {72, 12}, {61, 12}, {61, 1}, {72, 1}, {72, 12}};

// Kings shuttling: the player's king between 72 and 61 after coming from 83, the computer's
// between 1 and 12; the men stand aside. The player's ninth ply repeats a position a third
// time, which draws the game under the official rules only.
TEST_F(NiveauExpert, LaTroisiemeRepetitionFinitLaPartieAuNiveauExpert) {
    const Cases fixes = {{96, PJ}, {3, PO}};
    auto avec = [&](int joueur, int ordi) { return Navette(fixes, joueur, ordi); };
    const std::span plies = std::span(PliesNavette).first(8);
    for (int niveau : {3, 4}) {
        SCOPED_TRACE(niveau);
        TFeuilleMatch feuille;
        feuille.Commencer(PositionDe(avec(83, 1), Dames::Camp::Blanc));
        for (std::size_t k = 0; k < plies.size(); ++k) {
            const auto trait = k % 2 == 0 ? Dames::Camp::Noir : Dames::Camp::Blanc;
            ASSERT_TRUE(feuille.Noter(PositionDe(avec(plies[k].first, plies[k].second), trait)));
        }
        jeu.Niveau = static_cast<std::uint8_t>(niveau);
        jeu.Feuille = feuille;
        Commencer(avec(61, 1));
        ASSERT_TRUE(jeu.TourJoueur);
        plateforme.reponses = {Reponse::Oui};
        ASSERT_EQ(GlisserPiece(jeu, 61, 72), Glisse::Jouee);
        EXPECT_EQ(TextesBoites(),
                  niveau == 4 ? std::vector<std::string>{BoiteNulle} : std::vector<std::string>{});
    }
}

// The computer's capture at the expert level takes the most, and shows as a classic one:
// its landing squares marked as left, the pieces on the player's pile, its end framed.
TEST_F(NiveauExpert, LOrdinateurPrendLePlus) {
    jeu.ReinitialiserPartie();
    jeu.Feuille.Commencer(
        PositionDe({{23, PO}, {32, PJ}, {34, PJ}, {56, PJ}, {90, PJ}}, Dames::Camp::Noir));
    jeu.Niveau = 4;
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Prise);
    EXPECT_EQ(jeu.Plateau[67], PO);
    EXPECT_EQ(jeu.Plateau[34], Vide);
    EXPECT_EQ(jeu.Plateau[56], Vide);
    EXPECT_EQ(jeu.Plateau[32], PJ);
    EXPECT_EQ(jeu.Plateau[23], CaseQuittee);
    EXPECT_EQ(jeu.Plateau[45], CaseQuittee);
    EXPECT_EQ(jeu.TasJoueur, 2);
    EXPECT_EQ(jeu.CaseArriveeOrdi, 67);
    EXPECT_TRUE(jeu.TourJoueur);
}

// In the window the computer's turn hands the window back at once: the board takes no move
// until the search's word comes, and then the move is played, unless a new game has begun.
TEST_F(NiveauExpert, LeTourRendLaMainALaFenetreJusquALaReponse) {
    plateforme.attendreRecherches = false;
    for (bool nouvelle : {false, true}) {
        SCOPED_TRACE(nouvelle ? "a new game meanwhile" : "the answer played");
        jeu.ReinitialiserPartie();
        jeu.Feuille.Commencer(
            PositionDe({{23, PO}, {32, PJ}, {34, PJ}, {56, PJ}, {90, PJ}}, Dames::Camp::Noir));
        jeu.Niveau = 4;
        jeu.TourOrdinateur();
        ASSERT_TRUE(jeu.ExpertPense());
        EXPECT_FALSE(jeu.TourJoueur);
        EXPECT_FALSE(jeu.ImageDessin.Enabled);
        EXPECT_EQ(jeu.Plateau[23], PO);
        if (nouvelle) jeu.ReinitialiserPartie();
        const TPlateau avant = jeu.Plateau;
        jeu.Moteur.Service->Attendre();
        plateforme.TraiterMessages();
        EXPECT_FALSE(jeu.ExpertPense());
        if (nouvelle) {
            EXPECT_EQ(jeu.Plateau, avant);
            EXPECT_EQ(jeu.TasJoueur, 0);
            continue;
        }
        EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Prise);
        EXPECT_EQ(jeu.Plateau[67], PO);
        EXPECT_EQ(jeu.TasJoueur, 2);
        EXPECT_TRUE(jeu.TourJoueur);
    }
}

// A new game chosen while the expert thinks: the search stops, and the new game is left as
// it begins, whenever the message comes.
TEST_F(NiveauExpert, UneNouvellePartiePendantLaRecherche) {
    PlateformeSansEcran autre;
    TFeuilleDamier reference(autre);
    reference.DebutPartie();
    auto preparer = [&] {
        jeu.ReinitialiserPartie();
        jeu.PoserPositionDepart();
        jeu.Niveau = 4;
        jeu.Vitesse = 0;
        plateforme.messages.clear();
    };
    preparer();
    const int avant = plateforme.pompes;
    const auto debut = std::chrono::steady_clock::now();
    jeu.TourOrdinateur();
    const auto duree = std::chrono::steady_clock::now() - debut;
    const int pompes = plateforme.pompes - avant;
    ASSERT_GT(pompes, 20);
    // The interrupted turns think at the slow speed, three times as long: a busy machine may
    // pump less in a second than it did in the fast turn above, and the message must still
    // come during the search.
    for (int n : {1, 5, pompes / 4, pompes / 2}) {
        SCOPED_TRACE(n);
        preparer();
        jeu.Vitesse = static_cast<uint8_t>(jeu.Lente1.Tag);
        jeu.Cocher(jeu.Menuniveau4);
        bool nouvelle = false;
        ApresPompes(n, [&] {
            NouvellePartieParLeMenu();
            nouvelle = true;
        });
        const auto debutInterrompu = std::chrono::steady_clock::now();
        jeu.TourOrdinateur();
        ASSERT_TRUE(nouvelle);
        EXPECT_LT(std::chrono::steady_clock::now() - debutInterrompu, duree);
        EXPECT_EQ(jeu.Plateau, reference.Plateau);
        EXPECT_EQ(jeu.TasJoueur, 0);
        EXPECT_EQ(jeu.TasOrdi, 0);
        EXPECT_TRUE(jeu.TourJoueur);
        EXPECT_FALSE(jeu.ProgressBar1.Visible);
        EXPECT_FALSE(jeu.ExpertPense());
        EXPECT_TRUE(plateforme.sons.empty());
        EXPECT_TRUE(plateforme.casesDessinees.empty());
    }
}

// The draw offered: accepted in a level position or one seen a third time, refused in a
// position the computer wins, and then the game goes on. Board squares: 61 is 31, 38 is 20,
// 5 is 3, 96 is 49.
TEST_F(NiveauExpert, LaNulleProposee) {
    const Cases avance = {{96, PJ}, {3, PO}, {5, PO}}; // the computer has a man more
    // Kings on both sides make a single man more nearly level to the expert's judgement: it
    // refuses with three more.
    const Cases loin = {{96, PJ}, {3, PO}, {5, PO}, {7, PO}, {9, PO}};
    struct Cas {
        const char* raison;
        int niveau;
        Cases pieces;
        int plies; // of the shuttle noted before
        bool acceptee;
    } cas[] = {
        {"kings face to face, level 3", 3, {{61, DJ}, {38, DO}}, 0, true},
        {"kings face to face, expert", 4, {{61, DJ}, {38, DO}}, 0, true},
        {"a man against five",
         3,
         {{96, PJ}, {1, PO}, {3, PO}, {5, PO}, {7, PO}, {9, PO}},
         0,
         false},
        {"three men more, expert", 4, Navette(loin, 72, 12), 0, false},
        {"a man more, the position seen a third time", 3, Navette(avance, 72, 12), 10, true},
        // The endgame tables know better than the search: a king more is only a draw here,
        // and a man against a king is lost.
        {"two kings against one, drawn in the tables", 4, {{61, DJ}, {38, DO}, {5, DO}}, 0, true},
        {"a man against a king, lost in the tables", 4, {{96, PJ}, {5, DO}}, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        TFeuilleMatch feuille;
        if (c.plies > 0) {
            feuille.Commencer(PositionDe(Navette(avance, 83, 1), Dames::Camp::Blanc));
            for (int k = 0; k < c.plies; ++k) {
                const auto [joueur, ordi] = PliesNavette[k];
                const auto trait = k % 2 == 0 ? Dames::Camp::Noir : Dames::Camp::Blanc;
                ASSERT_TRUE(feuille.Noter(PositionDe(Navette(avance, joueur, ordi), trait)));
            }
        } else {
            feuille.Commencer(PositionDe(c.pieces, Dames::Camp::Blanc));
        }
        jeu.Niveau = static_cast<std::uint8_t>(c.niveau);
        jeu.Feuille = feuille;
        Commencer(c.pieces);
        const TPlateau avant = jeu.Plateau;
        plateforme.reponses = {Reponse::Oui};
        const std::uint32_t partie = jeu.NumeroPartie;
        jeu.Cliquer(jeu.MenuProposerNulle);
        EXPECT_EQ(
            TextesBoites(),
            std::vector<std::string>{c.acceptee ? BoiteNulle : "L'ordinateur refuse la nulle."});
        // Refused, the game goes on where it was; accepted, a new one has begun.
        EXPECT_EQ(jeu.NumeroPartie != partie, c.acceptee);
        if (!c.acceptee) {
            EXPECT_EQ(jeu.Plateau, avant);
        }
        EXPECT_TRUE(jeu.TourJoueur);
    }
}

// The one-second watchdog counts the computer's turn: the seconds the player spent before
// offering a draw do not make the search on its behalf a computer that found no move.
TEST_F(NiveauExpert, LaNulleProposeeApresUneLongueReflexion) {
    jeu.Niveau = 3;
    Commencer({{61, DJ}, {38, DO}});
    jeu.CompteurMinuterie = 6;
    bool tic = false;
    ApresPompes(1, [&] {
        jeu.Minuterie1Timer();
        tic = true;
    });
    plateforme.reponses = {Reponse::Oui};
    jeu.Cliquer(jeu.MenuProposerNulle);
    EXPECT_TRUE(tic);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{BoiteNulle});
}

// The advice at each level frames a piece of the player and a square it can go to, and
// changes nothing else: the move framed is then played with the mouse.
TEST_F(NiveauExpert, LeConseilMontreUnCoupPermis) {
    const Cases deuxChemins = {{63, PJ}, {52, PO}, {32, PO}, {54, PO}, {96, PJ}};
    auto encadree = [&](const TShape& cadre) {
        return (cadre.Left - 6) / T() + 10 * ((cadre.Top - 6) / T());
    };
    for (int niveau : {1, 2, 3, 4}) {
        for (bool prise : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << niveau << (prise ? ", capture" : ""));
            jeu.Niveau = static_cast<std::uint8_t>(niveau);
            if (prise) {
                jeu.Feuille.Commencer(PositionDe(deuxChemins, Dames::Camp::Blanc));
                Commencer(deuxChemins);
            } else {
                jeu.ViderPlateaux();
                jeu.PoserPositionDepart();
                Cases depart;
                for (int carre = 0; carre < NbCases; ++carre)
                    if (EstJoueur(jeu.Plateau[carre]) || EstOrdi(jeu.Plateau[carre]))
                        depart.push_back({carre, jeu.Plateau[carre]});
                jeu.Feuille.Commencer(Dames::PositionDeDepart());
                Commencer(depart);
            }
            const TPlateau avant = jeu.Plateau;
            const TFeuilleMatch feuille = jeu.Feuille;
            jeu.Cliquer(jeu.MenuConseil);
            ASSERT_TRUE(jeu.Shape1.Visible);
            ASSERT_TRUE(jeu.ShapeConseil.Visible);
            EXPECT_EQ(jeu.Plateau, avant);
            EXPECT_EQ(jeu.Feuille, feuille);
            EXPECT_TRUE(jeu.TourJoueur);
            EXPECT_TRUE(plateforme.boites.empty());
            const int depart = encadree(jeu.Shape1);
            const int arrivee = encadree(jeu.ShapeConseil);
            EXPECT_TRUE(EstJoueur(jeu.Plateau[depart]));
            EXPECT_EQ(GlisserPiece(jeu, depart, arrivee), Glisse::Jouee);
            EXPECT_TRUE(plateforme.boites.empty());
            // At the classic levels the capture may take one piece and end there.
            if (!prise || jeu.MainPassee) continue;
            // In the middle of the capture: its next jump.
            if (niveau == 4) {
                EXPECT_EQ(arrivee, 41);
            }
            jeu.Cliquer(jeu.MenuConseil);
            EXPECT_EQ(encadree(jeu.Shape1), arrivee);
            EXPECT_EQ(GlisserPiece(jeu, arrivee, encadree(jeu.ShapeConseil)), Glisse::Jouee);
            EXPECT_TRUE(jeu.MainPassee);
        }
    }
}

// The status bar names the expert's step, and follows the sub-menu during the game; the
// classic levels keep their own words.
TEST_F(NiveauExpert, LaBarreDEtatNommeLEchelon) {
    jeu.Cocher(jeu.Menuniveau4);
    jeu.DebutPartie();
    EXPECT_EQ(jeu.PanelNiveau.Caption, "Expert : Moteur entier");
    const std::pair<int, const char*> echelons[] = {
        {1, "Expert : Débutant"}, {8, "Expert : Candidat maître"}, {11, "Expert : Moteur entier"}};
    for (const auto& [echelon, texte] : echelons) {
        jeu.Cliquer(jeu.MenuForces[static_cast<std::size_t>(echelon - 1)]);
        EXPECT_EQ(jeu.PanelNiveau.Caption, texte);
    }
    plateforme.reponses = {Reponse::Oui};
    jeu.Cliquer(jeu.Menuniveau2);
    EXPECT_EQ(jeu.PanelNiveau.Caption, "Difficulté = niveau 2");
}

} // namespace
