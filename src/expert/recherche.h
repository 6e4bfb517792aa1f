#pragma once

#include "endgames/tables.h"
#include "expert/controle.h"
#include "expert/evaluation.h"
#include "expert/force.h"
#include "expert/motifs.h"
#include "expert/table.h"
#include "rules/generation.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Expert {

// The deepest ply a search reaches, extensions and captures included, and the longest past
// kept for repetition: beyond fifty king moves the official rules have drawn already.
inline constexpr int PlyMax = 128;
inline constexpr int PasseMax = 128;

// What the move ordering learns and keeps from one search to the next: two killer moves a
// ply (quiet moves that cut), and the history of the quiet moves that cut, by side and squares.
struct Memoire {
    std::array<std::array<Dames::Coup, 2>, PlyMax> tueurs{};
    std::array<std::array<std::array<int, Dames::NbBits>, Dames::NbBits>, 2> histoire{};

    void Oublier();
    // A new search: the old lessons count less.
    void Attenuer();
};

// The principal variation search. It lives as long as its engine: its lists and tables are
// made once, so that a search allocates nothing.
class Recherche {
public:
    Recherche(Table& table, Memoire& memoire);

    // The endgame tables probed below the root, or none.
    void UtiliserFinales(const Finales::Tables* tables) { finales_ = tables; }

    Resultat Iterer(const Dames::Position& position, Dames::Regles regles,
                    std::span<const Dames::Position> historique, const Limites& limites,
                    Controle& controle, const Poids* poids,
                    const std::function<void(const Rapport&)>& compteRendu);
    // The thread's number in a parallel search: 0 the main one, whose move is played.
    void Numeroter(int fil) { fil_ = fil; }
    // The step of the ladder that the next searches play; none weakens nothing.
    void Affaiblir(const Affaiblissement& affaiblissement) {
        affaiblissement_ = affaiblissement;
        affaibli_ = affaiblissement.Actif();
    }

private:
    template <Dames::Camp C, Dames::Regles R>
    Resultat IterDepuis(const Dames::Position& position, const Limites& limites,
                        const std::function<void(const Rapport&)>& compteRendu);
    template <Dames::Camp C, Dames::Regles R>
    int Noeud(const Dames::Position& position, int alpha, int beta, int profondeur, int ply,
              bool principal);
    template <Dames::Camp C, Dames::Regles R>
    bool Couper(const Dames::Position& position, int beta, int profondeur, int ply, int& score);
    template <Dames::Camp C, Dames::Regles R>
    bool Seul(const Dames::Position& position, CoupRange coupTable, int seuil, int profondeur,
              int ply);
    template <Dames::Camp C, Dames::Regles R>
    int Calme(const Dames::Position& position, int alpha, int beta, int ply, int menaces);

    void Noter(const Dames::ListeCoups& coups, int ply, CoupRange coupTable, Dames::Camp camp);
    int Suivant(const Dames::ListeCoups& coups, int ply);
    bool Repetition(std::uint64_t cle, int ply) const;
    bool Passer(int profondeur) const;
    void Descendre(const Dames::Position& avant, const Dames::Coup& coup, int ply);
    void Retenir(int ply, const Dames::Coup& coup);
    void Recompenser(Dames::Camp camp, const Dames::Coup& coup, int ply, int profondeur);
    void Rapporter(int profondeur, int score, Rapport& rapport) const;
    bool Sonder(const Dames::Position& position, int& score) const;
    int Estimer(const Dames::Position& position) const {
        if (affaibli_) [[unlikely]]
            return EvaluerAffaibli(position, affaiblissement_, poids_);
        return Evaluer(position, poids_);
    }

    Table& table_;
    Memoire& memoire_;
    Controle* controle_ = nullptr;
    const Finales::Tables* finales_ = nullptr;
    bool officielles_ = true;
    const Poids* poids_ = nullptr; // null: the hand-written evaluation
    int iteration_ = 0;
    Affaiblissement affaiblissement_;
    bool affaibli_ = false; // the whole engine keeps its own path
    int horizon_ = 0;       // the ply where the captures' search began
    int fil_ = 0;

    std::array<Dames::ListeCoups, PlyMax> listes_;
    std::array<std::vector<int>, PlyMax> notes_;
    std::array<std::array<Dames::Coup, PlyMax>, PlyMax> variantes_;
    std::array<int, PlyMax + 1> longueurs_{};
    // At each ply, the move left out of a search that asks whether it stands alone.
    std::array<CoupRange, PlyMax> exclus_{};
    // The keys of the game's past and of the line searched, and at each ply the number of
    // king moves without capture that lead to it.
    std::array<std::uint64_t, PasseMax + PlyMax + 1> cles_{};
    std::array<int, PlyMax + 1> reversibles_{};
    int passe_ = 0;
};

} // namespace Expert
