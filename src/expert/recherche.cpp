#include "expert/recherche.h"
#include "expert/evaluation.h"
#include "expert/hachage.h"
#include "rules/nulles.h"

#include <algorithm>
#include <limits>

namespace Expert {

namespace {

using Dames::Camp;
using Dames::Coup;
using Dames::ListeCoups;
using Dames::Position;
using Dames::Regles;

constexpr int Infini = Gain + 1;
// The first aspiration window around the last depth's score, from this depth on.
constexpr int Fenetre = 40;
constexpr int ProfondeurAspiration = 5;
// A node whose shallow search clears beta by a margin is taken as cut: the deep one would
// most often agree. Far from the wins and losses only, where the margin means something.
constexpr int ProfondeurCoupe = 5;
constexpr int ReductionCoupe = 4;
constexpr int MargeCoupe = 80;
constexpr int ScoreCoupeMax = 10000;
// The table's move at a node of the principal variation is searched a ply deeper when every
// other move, searched at half the depth, stays below its score by a margin.
constexpr int ProfondeurSinguliere = 6;
constexpr int MargeSinguliere = 3;
constexpr int ScoreSingulierMax = 10000;

// The move ordering's marks: the table's move, then captures by the pieces they take, then
// the killers, then the quiet moves by history, a crowning first.
constexpr int NoteTable = 1 << 30;
constexpr int NotePrise = 1 << 28;
constexpr int NoteTueur = 1 << 27;
constexpr int NoteCouronne = 1 << 26;
constexpr int HistoireMax = 1 << 24;
constexpr int Utilise = std::numeric_limits<int>::min();
// The evaluation's part in a table's win or loss: the win stays below those seen whole.
constexpr int ProgresMax = 2000;

// A win is stored as the distance from the position that sees it, not from the root.
int VersTable(int score, int ply) {
    return score > GainLointain ? score + ply : score < -GainLointain ? score - ply : score;
}
int DeTable(int score, int ply) {
    return score > GainLointain ? score - ply : score < -GainLointain ? score + ply : score;
}

} // namespace

void Memoire::Oublier() {
    for (auto& tueursDuPly : tueurs) tueursDuPly = {};
    for (auto& camp : histoire)
        for (auto& depuis : camp) depuis.fill(0);
}

void Memoire::Attenuer() {
    for (auto& camp : histoire)
        for (auto& depuis : camp)
            for (int& note : depuis) note /= 8;
}

Recherche::Recherche(Table& table, Memoire& memoire) : table_(table), memoire_(memoire) {
    for (auto& notes : notes_) notes.reserve(256);
}

void Recherche::Noter(const ListeCoups& coups, int ply, CoupRange coupTable, Camp camp) {
    auto& notes = notes_[static_cast<std::size_t>(ply)];
    notes.resize(static_cast<std::size_t>(coups.Taille()));
    const auto& tueurs = memoire_.tueurs[static_cast<std::size_t>(ply)];
    const auto& histoire = memoire_.histoire[Dames::Indice(camp)];
    const Dames::Bitboard couronne = Dames::RangeesDames[Dames::Indice(camp)];
    for (int k = 0; k < coups.Taille(); ++k) {
        const Coup& coup = coups[k];
        int note;
        if (coupTable.Designe(coup)) note = NoteTable;
        else if (coup.EstPrise()) note = NotePrise + 1024 * coup.NbPrises();
        else if (coup == tueurs[0]) note = NoteTueur + 1;
        else if (coup == tueurs[1]) note = NoteTueur;
        else if (couronne & Dames::Bit(coup.arrivee)) note = NoteCouronne;
        else note = histoire[coup.depart][coup.arrivee];
        notes[static_cast<std::size_t>(k)] = note;
    }
}

// The best move not yet tried: a selection at each step, since a cut often comes early.
int Recherche::Suivant(const ListeCoups& coups, int ply) {
    auto& notes = notes_[static_cast<std::size_t>(ply)];
    int meilleur = -1;
    for (int k = 0; k < coups.Taille(); ++k)
        if (notes[static_cast<std::size_t>(k)] != Utilise &&
            (meilleur < 0 ||
             notes[static_cast<std::size_t>(k)] > notes[static_cast<std::size_t>(meilleur)]))
            meilleur = k;
    if (meilleur >= 0) notes[static_cast<std::size_t>(meilleur)] = Utilise;
    return meilleur;
}

// The same position with the same side to move, earlier in the game or in the line: only
// king moves lead back, so the search looks no further than the last man move or capture.
bool Recherche::Repetition(std::uint64_t cle, int ply) const {
    const int ici = passe_ + ply;
    const int recul = std::min(reversibles_[static_cast<std::size_t>(ply)], ici);
    for (int k = 2; k <= recul; k += 2)
        if (cles_[static_cast<std::size_t>(ici - k)] == cle) return true;
    return false;
}

void Recherche::Descendre(const Position& avant, const Coup& coup, int ply) {
    const auto suite = static_cast<std::size_t>(ply + 1);
    reversibles_[suite] =
        Dames::Irreversible(avant, coup) ? 0 : reversibles_[static_cast<std::size_t>(ply)] + 1;
}

void Recherche::Retenir(int ply, const Coup& coup) {
    const auto p = static_cast<std::size_t>(ply);
    variantes_[p][p] = coup;
    const int fin = longueurs_[p + 1];
    for (int k = ply + 1; k < fin; ++k)
        variantes_[p][static_cast<std::size_t>(k)] = variantes_[p + 1][static_cast<std::size_t>(k)];
    longueurs_[p] = std::max(fin, ply + 1);
}

void Recherche::Recompenser(Camp camp, const Coup& coup, int ply, int profondeur) {
    auto& tueurs = memoire_.tueurs[static_cast<std::size_t>(ply)];
    if (!(coup == tueurs[0])) {
        tueurs[1] = tueurs[0];
        tueurs[0] = coup;
    }
    auto& histoire = memoire_.histoire[Dames::Indice(camp)];
    int& note = histoire[coup.depart][coup.arrivee];
    note += profondeur * profondeur;
    if (note > HistoireMax)
        for (auto& depuis : histoire)
            for (int& n : depuis) n /= 2;
}

// A position the tables hold has its true value: a win or a loss beyond any the search
// counts in plies, the evaluation added so that the winner still makes progress. Probed
// where a whole ply is searched, not in the captures at the end of a line, where a block
// read from the file would cost what a hundred nodes do.
bool Recherche::Sonder(const Position& position, int& score) const {
    if (!finales_ || Dames::Compter(position.Occupees()) > finales_->PiecesMax()) return false;
    const auto valeur = finales_->Sonder(position);
    if (!valeur) return false;
    const int progres = std::clamp(Evaluer(position), -ProgresMax, ProgresMax);
    score = *valeur == Finales::Valeur::Gain    ? GainDeTable + progres
            : *valeur == Finales::Valeur::Perte ? -GainDeTable + progres
                                                : 0;
    return true;
}

template <Camp C, Regles R>
int Recherche::Calme(const Position& position, int alpha, int beta, int ply, int menaces) {
    constexpr Camp Eux = Dames::Adversaire(C);
    longueurs_[static_cast<std::size_t>(ply)] = ply;
    if (controle_->Compter()) return 0;
    if (ply >= PlyMax - 1) return Estimer(position);
    // The lowest steps lose sight of a capture a few plies past their horizon.
    if (affaibli_ && affaiblissement_.prises > 0 && ply - horizon_ >= affaiblissement_.prises)
        return Estimer(position);
    ListeCoups& coups = listes_[static_cast<std::size_t>(ply)];
    coups.Vider();
    // A capture is compulsory: no standing on the static value while one is pending.
    const bool prises = Dames::PriseExiste<C>(position);
    if (prises) Dames::GenererPrises<C, R>(position, coups);
    else {
        if (Dames::CompterDeplacements<C>(position) == 0) return -Gain + ply;
        const int statique = Estimer(position);
        // Threatened by a capture, the quiet answers are tried once along the line.
        if (statique >= beta || menaces == 0 || !Dames::PriseExiste<Eux>(position)) return statique;
        Dames::GenererDeplacements<C>(position, coups);
        --menaces;
    }
    int meilleur = -Infini;
    for (const Coup& coup : coups) {
        Position suivante = position;
        suivante.Jouer(coup);
        Descendre(position, coup, ply);
        const int score = -Calme<Eux, R>(suivante, -beta, -alpha, ply + 1, menaces);
        if (controle_->Arrete()) return 0;
        if (score > meilleur) {
            meilleur = score;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) break;
            }
        }
    }
    return meilleur;
}

template <Camp C, Regles R>
int Recherche::Noeud(const Position& position, int alpha, int beta, int profondeur, int ply,
                     bool principal) {
    constexpr Camp Eux = Dames::Adversaire(C);
    if (profondeur <= 0) {
        horizon_ = ply;
        return Calme<C, R>(position, alpha, beta, ply, 1);
    }
    longueurs_[static_cast<std::size_t>(ply)] = ply;
    if (controle_->Compter()) return 0;
    const std::uint64_t cle = Cle(position);
    if (ply > 0) {
        if (Repetition(cle, ply)) return 0;
        if (R == Regles::Officielles &&
            reversibles_[static_cast<std::size_t>(ply)] >= Dames::PliesDeDames)
            return 0;
    }
    if (ply >= PlyMax - 1) return Estimer(position);
    cles_[static_cast<std::size_t>(passe_ + ply)] = cle;

    const CoupRange exclu = exclus_[static_cast<std::size_t>(ply)];
    CoupRange coupTable;
    bool singulier = false;
    if (const auto entree = table_.Chercher(cle); entree && !exclu.Existe()) {
        coupTable = entree->coup;
        const int score = DeTable(entree->score, ply);
        singulier =
            principal && ply > 0 && profondeur >= ProfondeurSinguliere &&
            entree->profondeur >= profondeur - 3 && entree->borne != Borne::Haute &&
            coupTable.Existe() && std::abs(score) < ScoreSingulierMax &&
            Seul<C, R>(position, coupTable, score - MargeSinguliere * profondeur, profondeur, ply);
        if (controle_->Arrete()) return 0;
        if (!principal && ply > 0 && entree->profondeur >= profondeur &&
            (entree->borne == Borne::Exacte || (entree->borne == Borne::Basse && score >= beta) ||
             (entree->borne == Borne::Haute && score <= alpha)))
            return score;
    }
    // Kept in the table as if searched to the end: a position probed once is found there
    // next time, without reading its block again.
    if (int score;
        ply > 0 && !exclu.Existe() && R == Regles::Officielles && Sonder(position, score)) {
        table_.Ranger(cle, score, ProfondeurMax, Borne::Exacte, coupTable);
        return score;
    }

    if (int score;
        !principal && !exclu.Existe() && Couper<C, R>(position, beta, profondeur, ply, score))
        return controle_->Arrete() ? 0 : score;

    ListeCoups& coups = listes_[static_cast<std::size_t>(ply)];
    Dames::Generer<C, R>(position, coups);
    if (coups.EstVide()) return -Gain + ply;
    Noter(coups, ply, coupTable, C);
    // A forced move costs no depth, within twice the depth of the iteration.
    const bool force = coups.Taille() == 1 && ply < 2 * iteration_;
    const int suite = profondeur - (force ? 0 : 1);
    singulier = singulier && !force && ply < 2 * iteration_;
    const bool prise = coups[0].EstPrise();

    const int alphaDepart = alpha;
    int meilleur = -Infini;
    CoupRange meilleurCoup;
    for (int essai = 0;; ++essai) {
        const int k = Suivant(coups, ply);
        if (k < 0) break;
        const Coup& coup = coups[k];
        if (exclu.Designe(coup)) continue;
        Position suivante = position;
        suivante.Jouer(coup);
        Descendre(position, coup, ply);
        int score;
        if (essai == 0) {
            const int prolongement = singulier && coupTable.Designe(coup) ? 1 : 0;
            score =
                -Noeud<Eux, R>(suivante, -beta, -alpha, suite + prolongement, ply + 1, principal);
        } else {
            // Late quiet moves are first searched shallower: most fail low.
            const bool tardif = profondeur >= 3 && essai >= 3 && !prise &&
                                !(coup == memoire_.tueurs[static_cast<std::size_t>(ply)][0]) &&
                                !(coup == memoire_.tueurs[static_cast<std::size_t>(ply)][1]);
            const int reduction = tardif ? (essai >= 6 && profondeur >= 5 ? 2 : 1) : 0;
            score = -Noeud<Eux, R>(suivante, -alpha - 1, -alpha, suite - reduction, ply + 1, false);
            if (score > alpha && reduction > 0)
                score = -Noeud<Eux, R>(suivante, -alpha - 1, -alpha, suite, ply + 1, false);
            if (score > alpha && score < beta && principal)
                score = -Noeud<Eux, R>(suivante, -beta, -alpha, suite, ply + 1, true);
        }
        if (controle_->Arrete()) return 0;
        if (score > meilleur) {
            meilleur = score;
            meilleurCoup = CoupRange::De(coup);
            if (score > alpha) {
                alpha = score;
                Retenir(ply, coup);
                if (alpha >= beta) {
                    if (!prise) Recompenser(C, coup, ply, profondeur);
                    break;
                }
            }
        }
    }
    // A search without one of the moves says nothing of the position.
    if (exclu.Existe()) return meilleur;
    const Borne borne = meilleur >= beta         ? Borne::Basse
                        : meilleur > alphaDepart ? Borne::Exacte
                                                 : Borne::Haute;
    table_.Ranger(cle, VersTable(meilleur, ply), profondeur, borne, meilleurCoup);
    return meilleur;
}

// Whether a shallower search of the node, before any move of its own, clears beta by the margin.
template <Camp C, Regles R>
bool Recherche::Couper(const Position& position, int beta, int profondeur, int ply, int& score) {
    if (profondeur < ProfondeurCoupe || std::abs(beta) >= ScoreCoupeMax) return false;
    const int seuil = beta + MargeCoupe;
    score = Noeud<C, R>(position, seuil - 1, seuil, profondeur - ReductionCoupe, ply, false);
    if (controle_->Arrete() || score >= seuil) return true;
    // The node's own search follows: the shallow one's line is not its own.
    longueurs_[static_cast<std::size_t>(ply)] = ply;
    return false;
}

// Whether every move but the table's stays below the threshold, searched at half the depth.
template <Camp C, Regles R>
bool Recherche::Seul(const Position& position, CoupRange coupTable, int seuil, int profondeur,
                     int ply) {
    exclus_[static_cast<std::size_t>(ply)] = coupTable;
    const int score = Noeud<C, R>(position, seuil - 1, seuil, profondeur / 2, ply, false);
    exclus_[static_cast<std::size_t>(ply)] = {};
    longueurs_[static_cast<std::size_t>(ply)] = ply;
    return score < seuil;
}

// The helping threads pass over some depths, each its own, so that the threads of a search
// spread over two or three depths at once instead of all searching the same.
bool Recherche::Passer(int profondeur) const {
    constexpr int Cycle = 20;
    constexpr std::array<int, Cycle> Pas = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                            3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
    constexpr std::array<int, Cycle> Phase = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3,
                                              4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
    if (fil_ == 0) return false;
    const auto k = static_cast<std::size_t>((fil_ - 1) % Cycle);
    return (profondeur + Phase[k]) / Pas[k] % 2 != 0;
}

// Into a report whose line has room for the longest: nothing is allocated between depths.
void Recherche::Rapporter(int profondeur, int score, Rapport& rapport) const {
    rapport.profondeur = profondeur;
    rapport.score = score;
    rapport.noeuds = controle_->Noeuds();
    rapport.duree = controle_->Ecoule();
    rapport.variante.assign(variantes_[0].begin(), variantes_[0].begin() + longueurs_[0]);
}

template <Camp C, Regles R>
Resultat Recherche::IterDepuis(const Position& position, const Limites& limites,
                               const std::function<void(const Rapport&)>& compteRendu) {
    Resultat resultat;
    resultat.dernier.variante.reserve(PlyMax);
    const int derniere =
        limites.profondeur > 0 ? std::min(limites.profondeur, ProfondeurMax) : ProfondeurMax;
    int score = 0;
    for (int profondeur = 1; profondeur <= derniere; ++profondeur) {
        if (Passer(profondeur)) continue;
        iteration_ = profondeur;
        int alpha = -Infini, beta = Infini;
        if (profondeur >= ProfondeurAspiration && !EstGain(score)) {
            alpha = score - Fenetre;
            beta = score + Fenetre;
        }
        for (;;) {
            score = Noeud<C, R>(position, alpha, beta, profondeur, 0, true);
            if (controle_->Arrete()) break;
            if (score <= alpha) alpha = -Infini;
            else if (score >= beta) beta = Infini;
            else break;
        }
        if (controle_->Arrete() || longueurs_[0] == 0) break;
        resultat.coup = variantes_[0][0];
        resultat.trouve = true;
        Rapporter(profondeur, score, resultat.dernier);
        if (compteRendu) compteRendu(resultat.dernier);
        // A win or loss seen whole needs no deeper look.
        if (EstGain(score) && Gain - std::abs(score) <= profondeur) break;
        if (controle_->SansTempsPourLaSuite(resultat.coup, score, profondeur)) break;
    }
    return resultat;
}

Resultat Recherche::Iterer(const Position& position, Regles regles,
                           std::span<const Position> historique, const Limites& limites,
                           Controle& controle, const Poids* poids,
                           const std::function<void(const Rapport&)>& compteRendu) {
    controle_ = &controle;
    officielles_ = regles == Regles::Officielles;
    // The weights were learned from games under the official rules; the game's own keep the
    // hand-written evaluation, as their levels keep their play.
    poids_ = officielles_ ? poids : nullptr;
    passe_ = static_cast<int>(std::min<std::size_t>(historique.size(), PasseMax));
    const auto recents = historique.last(static_cast<std::size_t>(passe_));
    for (std::size_t k = 0; k < recents.size(); ++k) cles_[k] = Cle(recents[k]);
    reversibles_[0] = passe_;
    const bool blanc = position.trait == Camp::Blanc;
    if (officielles_)
        return blanc ? IterDepuis<Camp::Blanc, Regles::Officielles>(position, limites, compteRendu)
                     : IterDepuis<Camp::Noir, Regles::Officielles>(position, limites, compteRendu);
    return blanc ? IterDepuis<Camp::Blanc, Regles::Classiques>(position, limites, compteRendu)
                 : IterDepuis<Camp::Noir, Regles::Classiques>(position, limites, compteRendu);
}

} // namespace Expert
