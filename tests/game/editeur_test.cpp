#include "rules/fen.h"
#include "rules/outils.h"
#include "support/jeu_test.h"

namespace {

using P = TPieceEditee;

TEditeur Edite(std::initializer_list<std::pair<int, P>> pieces, Dames::Camp trait) {
    TEditeur editeur;
    editeur.Trait = trait;
    for (const auto& [numero, piece] : pieces) {
        editeur.Piece = piece;
        editeur.Cliquer(numero);
    }
    return editeur;
}

// A FEN typed: read in any of its forms and written back plainly; a text the reader refuses
// leaves the position as it was, with the reader's reason.
TEST(Editeur, UneFenTapee) {
    const struct {
        const char* tapee;
        const char* fen;
    } cas[] = {
        {"B:W31-33:BK1", "B:W31,32,33:BK1"},
        {"W:B19:W32", "W:W32:B19"},
        {"", nullptr},
        {"W:W51:B1", nullptr},
        {"X:W32:B1", nullptr},
        {"W:W32,32:B1", nullptr},
        {"W:W3:B40", nullptr},
    };
    for (const auto& c : cas) {
        TEditeur editeur = Edite({{32, P::PionBlanc}, {19, P::PionNoir}}, Dames::Camp::Blanc);
        editeur.Cliquer(45);
        editeur.Saisir(c.tapee);
        if (c.fen) {
            EXPECT_EQ(editeur.Fen, c.fen) << c.tapee;
            EXPECT_EQ(editeur.RefusFen, "") << c.tapee;
            continue;
        }
        EXPECT_EQ(editeur.Fen, "W:W32:B19,45") << c.tapee;
        const auto lue = Dames::LireFen(c.tapee);
        ASSERT_TRUE(std::holds_alternative<std::string>(lue)) << c.tapee;
        EXPECT_EQ(editeur.RefusFen, std::get<std::string>(lue));
        EXPECT_FALSE(editeur.RefusFen.empty());
    }
}

// The FEN of the position set, and why no game could reach it.
TEST(Editeur, LaFenEtCeQuiEstRefuse) {
    struct Cas {
        const char* quoi;
        TEditeur editeur;
        const char* fen;
        const char* raison;
    } cas[] = {
        {"a man and a king, Black to move",
         Edite({{32, P::PionBlanc}, {19, P::DameNoire}}, Dames::Camp::Noir),
         "B:W32:BK19",
         ""},
        {"a king on its side's crowning row is a king",
         Edite({{3, P::DameBlanche}, {48, P::DameNoire}}, Dames::Camp::Blanc),
         "W:WK3:BK48",
         ""},
        {"a White man on row 1",
         Edite({{3, P::PionBlanc}}, Dames::Camp::Blanc),
         "W:W3:B",
         "Le pion de la case 3 est déjà sur la rangée où il devient dame."},
        {"a Black man on row 10",
         Edite({{48, P::PionNoir}}, Dames::Camp::Blanc),
         "W:W:B48",
         "Le pion de la case 48 est déjà sur la rangée où il devient dame."},
        {"a man on the other side's crowning row is fine",
         Edite({{48, P::PionBlanc}, {3, P::PionNoir}}, Dames::Camp::Blanc),
         "W:W48:B3",
         ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.editeur.Fen, c.fen) << c.quoi;
        EXPECT_EQ(c.editeur.Raison, c.raison) << c.quoi;
        EXPECT_EQ(c.editeur.Position().has_value(), c.raison[0] == '\0') << c.quoi;
    }
    TEditeur plein;
    plein.Poser(Dames::PositionDeDepart());
    plein.Piece = P::PionBlanc;
    plein.Cliquer(25);
    EXPECT_EQ(plein.Raison, "Les Blancs ont 21 pièces, 20 au plus.");
    EXPECT_FALSE(plein.Position());
}

// A click puts the piece chosen, takes it off again, or puts another in its place.
TEST(Editeur, UnClicPoseEnleveOuRemplace) {
    TEditeur editeur;
    editeur.Piece = P::PionNoir;
    editeur.Cliquer(23);
    EXPECT_EQ(editeur.Cases[23], P::PionNoir);
    editeur.Piece = P::DameBlanche;
    editeur.Cliquer(23);
    EXPECT_EQ(editeur.Cases[23], P::DameBlanche);
    editeur.Cliquer(23);
    EXPECT_EQ(editeur.Cases[23], P::Aucune);
    editeur.Cliquer(24);
    editeur.Piece = P::Aucune;
    editeur.Cliquer(24);
    EXPECT_EQ(editeur.Cases[24], P::Aucune);
    for (int horsDuDamier : {0, 51}) editeur.Cliquer(horsDuDamier);
    EXPECT_EQ(editeur.Fen, "W:W:B");
}

class Edition : public JeuTest {
protected:
    Edition() { jeu.DebutPartie(); }
};

// The editor opens on the game's position; the position set is played as an imported one,
// the player on the side to move, or analysed.
TEST_F(Edition, LaPositionEditeeSeJoueOuSAnalyse) {
    jeu.Cliquer(jeu.MenuEditer);
    ASSERT_TRUE(jeu.Editeur.Visible);
    EXPECT_EQ(jeu.Editeur.Fen, Dames::EcrireFen(Dames::PositionDeDepart()));
    jeu.ViderEditeur(false);
    jeu.ChoisirPieceEditee(P::PionBlanc);
    jeu.CliquerEditeur(2);
    jeu.JouerEdition(false);
    EXPECT_TRUE(jeu.Editeur.Visible) << "refused: a man on its crowning row";
    EXPECT_EQ(jeu.Feuille.Depart, Dames::PositionDeDepart());

    jeu.CliquerEditeur(2);
    jeu.CliquerEditeur(33);
    jeu.ChoisirPieceEditee(P::DameNoire);
    jeu.CliquerEditeur(18);
    jeu.ChoisirTraitEdite(Dames::Camp::Noir);
    jeu.JouerEdition(false);
    EXPECT_FALSE(jeu.Editeur.Visible);
    EXPECT_EQ(jeu.Feuille.Depart, Fen("B:W33:BK18"));
    EXPECT_TRUE(jeu.CouleurInverse);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_FALSE(jeu.MenuAnalyse.Checked);

    jeu.Analyse.Limites = {.profondeur = 2};
    jeu.Cliquer(jeu.MenuEditer);
    EXPECT_EQ(jeu.Editeur.Fen, "B:W33:BK18");
    jeu.ChoisirTraitEdite(Dames::Camp::Blanc);
    plateforme.reponses = {Reponse::Oui};
    jeu.JouerEdition(true);
    EXPECT_EQ(jeu.Feuille.Depart, Fen("W:W33:BK18"));
    EXPECT_TRUE(jeu.MenuAnalyse.Checked);
    EXPECT_EQ(jeu.Analyse.Position, Fen("W:W33:BK18"));
}

} // namespace
