#include "game/board/saut.h"

namespace {

// What tells the two sides' kings apart.
struct CampDame {
    std::uint8_t dame; // written on each landing
    std::uint8_t pionAdverse;
    std::uint8_t dameAdverse;
    bool ordi;
};

constexpr CampDame Ordi{DameOrdi, PionJoueur, DameJoueur, true};
constexpr CampDame Joueur{DameJoueur, PionOrdi, DameOrdi, false};

// Direction codes in the order of each pass. The edge pass looks first where a landing on a
// side column is possible at all; the two others share their order.
constexpr int OrdreBord[] = {3, 4, 2, 1};
constexpr int OrdreSuite[] = {3, 4, 1, 2};

struct Prise {
    int code = 0; // 0: no capture found
    int x = 0;    // the piece taken
    int y = 0;    // the landing square
};

class ChercheDame {
public:
    ChercheDame(const TFeuilleDamier& jeu, const CampDame& camp, int p)
        : jeu_(jeu), camp_(camp), p_(p) {}

    // The first capture by the order of passes, then of directions.
    Prise Chercher() const {
        if (jeu_.Niveau >= 2) {
            for (int code : OrdreBord)
                if (Prise prise = Regarder(code, &ChercheDame::SurLeBord); prise.code) return prise;
            for (int code : OrdreSuite)
                if (Prise prise = Regarder(code, &ChercheDame::Sure); prise.code) return prise;
        }
        for (int code : OrdreSuite)
            if (Prise prise = Regarder(code, &ChercheDame::Proche); prise.code) return prise;
        return {};
    }

private:
    using Atterrissage = bool (ChercheDame::*)(int code, int y, int x) const;

    bool Permise(int code) const {
        if (camp_.ordi) return jeu_.DirectionPrise == 0 || jeu_.DirectionPrise == code;
        return jeu_.DirectionPrise != Opposee(code);
    }

    bool Cible(std::uint8_t piece) const {
        return piece == camp_.pionAdverse || piece == camp_.dameAdverse;
    }

    // Walks to the first square that is not empty; a target there with empty squares behind
    // it gives the landing candidates, nearest first, among which the pass picks one.
    Prise Regarder(int code, Atterrissage choisir) const {
        if (!Permise(code)) return {};
        const int d = Decalages[code];
        int x = p_ + d;
        for (int pas = 1; pas < 10 && jeu_.LireCase(x) == Vide; ++pas) x += d;
        if (!Cible(jeu_.LireCase(x))) return {};
        for (int y = x + d; jeu_.LireCase(y) == Vide; y += d)
            if ((this->*choisir)(code, y, x)) return {code, x, y};
        return {};
    }

    // The last square of a diagonal that ends on column 9 (going -9 or +11) or 0.
    bool SurLeBord(int code, int y, int) const {
        const int bord = VersColonne0(code) ? 0 : 9;
        return y % 10 == bord;
    }

    // No opposing man ahead, and none on the crossing diagonal unless both its squares are
    // taken. Kings next to the landing do not count.
    bool Sure(int code, int y, int) const {
        const int d = Decalages[code];
        const int travers = d == 9 || d == -9 ? 11 : 9;
        const std::uint8_t ennemi = camp_.pionAdverse;
        if (jeu_.LireCase(y + d) == ennemi) return false;
        const std::uint8_t un = jeu_.LireCase(y - travers);
        const std::uint8_t autre = jeu_.LireCase(y + travers);
        return (un != ennemi && autre != ennemi) || (un != Vide && autre != Vide);
    }

    bool Proche(int code, int y, int x) const { return y == x + Decalages[code]; }

    const TFeuilleDamier& jeu_;
    const CampDame& camp_;
    int p_;
};

void PrendreAvecDame(TFeuilleDamier& jeu, const CampDame& camp, int p) {
    // TourJoueur changes only while a handler runs inside a write: one test before the search
    // stands for the tests before each direction, each step and the capture.
    if (jeu.TourJoueur) return;
    const Prise prise = ChercheDame(jeu, camp, p).Chercher();
    if (!prise.code) return;
    if (!JouerSaut(jeu, camp.ordi, camp.dame, p, prise.x, prise.y)) return;
    // The computer's king is free after its first capture; the player's may not turn back.
    jeu.DirectionPrise = static_cast<std::uint8_t>(camp.ordi ? 0 : prise.code);
    PrendreAvecDame(jeu, camp, prise.y);
}

} // namespace

void TFeuilleDamier::PriseDameOrdi(std::uint8_t carre) { PrendreAvecDame(*this, Ordi, carre); }

void TFeuilleDamier::PriseDameJoueur(std::uint8_t carre) { PrendreAvecDame(*this, Joueur, carre); }
