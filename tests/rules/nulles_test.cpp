#include "rules/nulles.h"
#include "rules/outils.h"

namespace {

using namespace Dames;

// Where the walk may take a lone king.
enum class Roi { Libre, SurDiagonale, HorsDiagonale };

bool SurLaGrandeDiagonale(int bit) {
    for (int n : {46, 41, 37, 32, 28, 23, 19, 14, 10, 5})
        if (BitDeCase(n) == bit) return true;
    return false;
}

// Plays king moves that take nothing, offer nothing and lead to no position seen before,
// the first legal one each time, a lone king kept where it is asked to go.
void MarcherEnDames(SuiviNulle& partie, int plies, Roi roi = Roi::Libre) {
    for (int ply = 0; ply < plies; ++ply) {
        const Position& position = partie.Actuelle();
        ListeCoups coups;
        GenererCoups(position, Regles::Officielles, coups);
        const bool seul = Compter(position.De(position.trait)) == 1;
        const Coup* choisi = nullptr;
        for (const Coup& coup : coups) {
            if (coup.EstPrise() || !(position.dames & Bit(coup.depart))) continue;
            if (seul && roi != Roi::Libre &&
                SurLaGrandeDiagonale(coup.arrivee) != (roi == Roi::SurDiagonale))
                continue;
            Position apres = position;
            apres.Jouer(coup);
            ListeCoups reponses;
            GenererCoups(apres, Regles::Officielles, reponses);
            if (!reponses.EstVide() && reponses[0].EstPrise()) continue;
            if (std::count(partie.Historique().begin(), partie.Historique().end(), apres)) continue;
            choisi = &coup;
            break;
        }
        ASSERT_NE(choisi, nullptr) << "no quiet king move in " << EcrireFen(position);
        partie.Jouer(*choisi);
    }
}

void JouerNotes(SuiviNulle& partie, std::initializer_list<const char*> notes) {
    for (const char* note : notes) {
        const auto lu = LireCoup(note, partie.Actuelle(), Regles::Officielles);
        ASSERT_TRUE(std::holds_alternative<Coup>(lu)) << note;
        partie.Jouer(std::get<Coup>(lu));
    }
}

// Each draw comes on the ply its rule says, not one before.
TEST(DamesNulles, ChaqueRegleSurSonCoup) {
    struct Cas {
        const char* quoi;
        const char* fen;
        int plies;
        Roi roi;
        Nulle nulle;
    } cas[] = {
        {"25 moves each, kings only", "W:WK46,K50:BK1,K5", 50, Roi::Libre, Nulle::VingtCinqCoups},
        {"three kings against one, off the long diagonal",
         "W:WK47,K48,K49:BK3",
         32,
         Roi::HorsDiagonale,
         Nulle::SeizeCoups},
        {"three kings against one that holds the long diagonal",
         "W:WK47,K48,K49:BK5",
         10,
         Roi::SurDiagonale,
         Nulle::SeizeCoups},
        {"a king and two men against one",
         "W:WK49,31,32:BK3",
         32,
         Roi::HorsDiagonale,
         Nulle::SeizeCoups},
        {"two kings against one", "W:WK47,K49:BK3", 10, Roi::Libre, Nulle::CinqCoups},
        {"a king and a man against one", "W:WK49,31:BK3", 10, Roi::Libre, Nulle::CinqCoups},
    };
    for (const Cas& c : cas) {
        SuiviNulle partie(Fen(c.fen));
        MarcherEnDames(partie, c.plies - 1, c.roi);
        EXPECT_EQ(partie.Etat(), Nulle::Aucune) << c.quoi;
        MarcherEnDames(partie, 1, c.roi);
        EXPECT_EQ(partie.Etat(), c.nulle) << c.quoi;
    }
}

// Moves the piece of the side to move that stood on one of these two squares to the other.
void Deplacer(SuiviNulle& partie, Bitboard deuxCases) {
    ListeCoups coups;
    GenererCoups(partie.Actuelle(), Regles::Officielles, coups);
    for (const Coup& coup : coups)
        if ((Bit(coup.depart) | Bit(coup.arrivee)) == deuxCases) return partie.Jouer(coup);
    ADD_FAILURE() << "no such move in " << EcrireFen(partie.Actuelle());
}

// A position a third time with the same side to move: a king move of each side there and
// back, twice. A man move then starts the counts again.
TEST(DamesNulles, RepetitionEtRemiseAZero) {
    const Position depart = Fen("W:WK46,K50,35:BK1,K5,16");
    SuiviNulle partie(depart);
    MarcherEnDames(partie, 2);
    const Position milieu = partie.Historique()[1];
    const Bitboard blanc = depart.De(Camp::Blanc) ^ milieu.De(Camp::Blanc);
    const Bitboard noir = milieu.De(Camp::Noir) ^ partie.Actuelle().De(Camp::Noir);
    for (int fois = 0; fois < 2; ++fois) {
        Deplacer(partie, blanc);
        Deplacer(partie, noir);
        EXPECT_EQ(partie.Actuelle(), depart);
        if (fois == 0) {
            EXPECT_EQ(partie.Etat(), Nulle::Aucune);
            Deplacer(partie, blanc);
            Deplacer(partie, noir);
        }
    }
    EXPECT_EQ(partie.Historique().size(), 8u);
    EXPECT_EQ(partie.Etat(), Nulle::Repetition);
    JouerNotes(partie, {"35-30"});
    EXPECT_EQ(partie.Etat(), Nulle::Aucune);
    EXPECT_TRUE(partie.Historique().empty());
}

TEST(DamesNulles, FinalesParLeMateriel) {
    struct Cas {
        const char* fen;
        Finale finale;
    } cas[] = {
        {"W:WK47,K48,K49:BK3", Finale::Seize},
        {"B:WK49,31,32:BK3", Finale::Seize},
        {"W:WK47,K48:BK3", Finale::Cinq},
        {"W:WK3:BK47", Finale::Cinq},
        {"W:W31,32,33:BK3", Finale::Aucune},
        {"W:WK47,K48,K49,K50:BK3", Finale::Aucune},
        {"W:WK47,K48,K49:B3", Finale::Aucune},
        {"W:WK47,K48:BK3,K4", Finale::Aucune},
    };
    for (const Cas& c : cas) EXPECT_EQ(FinaleDe(Fen(c.fen)), c.finale) << c.fen;
}

} // namespace
