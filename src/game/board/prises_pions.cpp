#include "game/board/saut.h"

namespace {

// What tells the two sides' men apart; the rules of the choice are the same for both.
struct CampPion {
    int prise;                // kind of capture tested by PrisePossible
    int priseDame;            // the same, over a king only
    std::uint8_t pion;        // the man written on each landing
    std::uint8_t pionAdverse; // the enemy man of the safety test
    bool reelle;              // the computer's men also play for real, and feed the player's pile
};

constexpr CampPion Ordi{PriseOrdiSurTout, PriseOrdiSurDame, PionOrdi, PionJoueur, true};
constexpr CampPion Joueur{PriseJoueurSurTout, PriseJoueurSurDame, PionJoueur, PionOrdi, false};

// Every choice tries the directions in this order; the tables below follow it.
constexpr int Ordre[] = {Decalages[3], Decalages[4], Decalages[1], Decalages[2]};

int Rang(int d) { return d == Ordre[0] ? 0 : d == Ordre[1] ? 1 : d == Ordre[2] ? 2 : 3; }

// A later jump as (over, landing), both counted from the capturing man's square.
struct Saut {
    int dessus, arrivee;
};

// Second jumps after the first jump in each direction (order of Ordre): straight on, then
// turning one way, then the other.
constexpr Saut Deuxiemes[4][3] = {
    {{-27, -36}, {-29, -40}, {-7, 4}},
    {{-33, -44}, {-31, -40}, {-13, -4}},
    {{27, 36}, {29, 40}, {7, -4}},
    {{33, 44}, {31, 40}, {13, 4}},
};

// Third jumps after each second jump above.
constexpr Saut Troisiemes[4][3][3] = {
    {{{-45, -54}, {-47, -58}, {-25, -14}},
     {{-49, -58}, {-51, -62}, {-31, -22}},
     {{13, 22}, {15, 26}, {-5, -14}}},
    {{{-55, -66}, {-53, -62}, {-35, -26}},
     {{-49, -58}, {-51, -62}, {-29, -18}},
     {{-15, -26}, {7, 18}, {5, 14}}},
    {{{45, 54}, {25, 14}, {47, 58}},
     {{49, 58}, {51, 62}, {31, 22}},
     {{-13, -22}, {-15, -26}, {5, 14}}},
    {{{55, 66}, {53, 62}, {35, 26}},
     {{49, 58}, {51, 62}, {29, 18}},
     {{15, 26}, {-7, -18}, {-5, -14}}},
};

// The square beyond the landing (C), and the two squares beside it on the other diagonal:
// X on C's row, Y on the row of the piece jumped over.
struct Voisins {
    int c, x, y;
};
constexpr Voisins Surete[4] = {{-27, -29, -7}, {-33, -31, -13}, {27, 29, 7}, {33, 31, 13}};

class ChoixPion {
public:
    ChoixPion(const TFeuilleDamier& jeu, const CampPion& camp, int a)
        : jeu_(jeu), camp_(camp), a_(a) {}

    // The direction of the next jump, or 0 when the man has no capture. The first rule that
    // names a direction decides; the computer's man skips the rules above its level.
    int Direction() const {
        if (!Premier([&](int d) { return Possible(d); })) return 0;
        const int niveau = camp_.reelle ? jeu_.Niveau : 3;
        const bool joueur = !camp_.reelle;
        if (niveau >= 3)
            if (int sens = Premier([&](int d) { return Possible(d) && TroisSauts(d); }))
                return sens;
        if (niveau >= 2)
            if (int sens = Premier([&](int d) { return Possible(d) && DeuxSauts(d); })) return sens;
        if (niveau >= 3 || joueur)
            if (int sens = Premier([&](int d) { return Sur(d, camp_.priseDame); })) return sens;
        if (niveau >= 3) {
            if (Possible(9) && a_ > 71) return 9;
            if (Possible(11) && a_ > 69) return 11;
        }
        if (niveau >= 2) {
            if (int d = BordLateral()) return d;
            if (int sens = Premier([&](int d) { return Possible(d) && Sure(d); })) return sens;
        }
        return Premier([&](int d) { return Possible(d); });
    }

private:
    template <class Regle> static int Premier(Regle regle) {
        for (int d : Ordre)
            if (regle(d)) return d;
        return 0;
    }

    bool Sur(int d, int type) const { return jeu_.PrisePossible(a_, a_ + d, a_ + 2 * d, type); }
    bool Possible(int d) const { return Sur(d, camp_.prise); }
    // A later jump is tested from the man's own square: the board is left as it is.
    bool SautPossible(Saut s) const {
        return jeu_.PrisePossible(a_, a_ + s.dessus, a_ + s.arrivee, camp_.prise);
    }

    bool DeuxSauts(int d) const {
        for (Saut s : Deuxiemes[Rang(d)])
            if (SautPossible(s)) return true;
        return false;
    }

    bool TroisSauts(int d) const {
        for (int i = 0; i < 3; ++i) {
            if (!SautPossible(Deuxiemes[Rang(d)][i])) continue;
            for (Saut s : Troisiemes[Rang(d)][i])
                if (SautPossible(s)) return true;
        }
        return false;
    }

    // Landings on column 9 (for -9 and +11) or column 0 (for -11 and +9).
    int BordLateral() const {
        if (Possible(-9) && (a_ - 18) % 10 == 9) return -9;
        if (Possible(-11) && (a_ - 22) % 10 == 0) return -11;
        if (Possible(9) && (a_ + 18) % 10 == 0) return 9;
        if (Possible(11) && (a_ + 22) % 10 == 9) return 11;
        return 0;
    }

    bool Sure(int d) const {
        const Voisins v = Surete[Rang(d)];
        const std::uint8_t c = jeu_.LireCase(a_ + v.c);
        const std::uint8_t x = jeu_.LireCase(a_ + v.x);
        const std::uint8_t y = jeu_.LireCase(a_ + v.y);
        const std::uint8_t ennemi = camp_.pionAdverse;
        if (c == ennemi || x == ennemi || y == Vide) return false;
        // Going +9 the man may land with X empty, as long as no enemy man stands on Y.
        if (d == 9) return y != ennemi || x != Vide;
        return x != Vide;
    }

    const TFeuilleDamier& jeu_;
    const CampPion& camp_;
    int a_;
};

// Plays the jump in direction d from a, then the rest of the sequence. Stops at once when a
// handler run by the message pump has replaced or closed the game.
void Sauter(TFeuilleDamier& jeu, const CampPion& camp, int a, int d) {
    const int arrivee = a + 2 * d;
    if (!JouerSaut(jeu, camp.reelle, camp.pion, a, a + d, arrivee)) return;
    if (int suivante = ChoixPion(jeu, camp, arrivee).Direction())
        Sauter(jeu, camp, arrivee, suivante);
}

void PrendreAvecPion(TFeuilleDamier& jeu, const CampPion& camp, int a) {
    if (int d = ChoixPion(jeu, camp, a).Direction()) Sauter(jeu, camp, a, d);
}

} // namespace

void TFeuilleDamier::PrisePionOrdi(std::uint8_t carre) { PrendreAvecPion(*this, Ordi, carre); }

void TFeuilleDamier::PrisePionJoueur(std::uint8_t carre) { PrendreAvecPion(*this, Joueur, carre); }
