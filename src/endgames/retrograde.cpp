/*
 * Finds the value of each position of a material and of its inverse by working backwards from
 * those already decided. Initial settles what it can from captures and crownings, whose results
 * lie in tables made before, and counts the other moves. Each wave of newly won or lost positions
 * then informs its predecessors, which may form the next wave. When a wave is empty, whatever is
 * still unknown is a draw. Threads share the states and counters, but each collects its news in a
 * list of its own.
 */
#include "endgames/retrograde.h"
#include "endgames/parallele.h"
#include "rules/generation.h"

#include <atomic>
#include <stdexcept>

namespace Finales {

using Dames::Bit;
using Dames::Bitboard;
using Dames::Camp;
using Dames::Position;

namespace {

// A position's state while its table is made: its value once known, and whether one of its
// moves leads out of the table to a draw, so that it can never be lost.
constexpr std::uint8_t Inconnu = 0;
// A decided state is its Valeur plus one, which leaves zero for Inconnu; Initial adds the one and
// Conclure takes it off.
constexpr std::uint8_t EtatPerte = 1;
constexpr std::uint8_t EtatGain = 3;
constexpr std::uint8_t EtatNulle = 2;
constexpr std::uint8_t MasqueValeur = 3;
// Lies outside MasqueValeur, so a position carrying it still reads as unknown and can yet become a
// win.
constexpr std::uint8_t IssueNulle = 4;
// Masked, this also reads as Inconnu, so it must be tested on the whole state first.
constexpr std::uint8_t Absente = 0x80;

struct Chantier {
    Materiel materiel;
    Indexeur indexeur;
    std::vector<std::uint8_t> etats;
    std::vector<std::uint8_t> suites; // moves left in the table whose value is not a win
};

// A position known won or lost, whose predecessors are to be told: the table and the number.
using Nouvelle = std::uint64_t;
// The number takes the low 40 bits and must stay below 2^40; number 5 of table 1 is noted as 2^40
// + 5.
constexpr int DecalageTable = 40;
Nouvelle Noter(std::size_t table, std::uint64_t indice) {
    return (static_cast<std::uint64_t>(table) << DecalageTable) | indice;
}

// The value found is that of the side to move in suivante, the opponent of the one who played,
// hence the reversal. A missing table throws, since guessing a value would spread through the
// whole analysis.
Valeur Necessaire(const Connues& connues, const Position& suivante) {
    const auto valeur = connues.ValeurDe(suivante);
    if (!valeur)
        throw std::logic_error("table de finales manquante : " + Nom(MaterielDe(suivante)));
    return Oppose(*valeur);
}

// The state of a position from the moves that leave the table; the others are counted.
std::uint8_t Initial(const Position& position, const Connues& connues, std::uint8_t& suites) {
    Dames::ListeCoups coups;
    suites = 0;
    // Captures are compulsory, so no quiet move counts here. Each one removes a piece and leaves
    // the table, so the best result is final at once and suites stays at zero.
    if (Dames::PriseExiste<Camp::Blanc>(position)) {
        Dames::GenererPrises<Camp::Blanc, Dames::Regles::Officielles>(position, coups);
        Valeur meilleure = Valeur::Perte;
        for (const auto& coup : coups) {
            Position suivante = position;
            suivante.Jouer(coup);
            meilleure = std::max(meilleure, Necessaire(connues, suivante));
        }
        return static_cast<std::uint8_t>(static_cast<int>(meilleure) + 1);
    }
    Dames::GenererDeplacements<Camp::Blanc>(position, coups);
    std::uint8_t etat = Inconnu;
    for (const auto& coup : coups) {
        const bool couronne =
            !(position.dames & Bit(coup.depart)) && (Dames::RangeesDames[0] & Bit(coup.arrivee));
        if (!couronne) {
            // This move stays within the pair of tables, where the value is not known yet;
            // Informer takes it off the count if it proves bad.
            ++suites;
            continue;
        }
        Position suivante = position;
        suivante.Jouer(coup);
        const Valeur valeur = Necessaire(connues, suivante);
        // The count may be incomplete on this return, which does no harm: Informer leaves a
        // decided position before touching suites.
        if (valeur == Valeur::Gain) return EtatGain;
        if (valeur == Valeur::Nulle) etat = IssueNulle;
    }
    // No move stays in the pair, so no news will ever come and the state must be settled now.
    // Having no move at all is a loss, as is having only crownings that lose.
    if (suites == 0) return etat == IssueNulle ? EtatNulle : EtatPerte;
    return etat;
}

// Each position of Black to move from which a quiet move of Black leads here: a king
// flown back along a free line, a man stepped back. Those with a capture due do not count:
// there the move was not allowed.
template <typename Action> void Predecesseurs(const Position& position, Action action) {
    const Bitboard occupees = position.Occupees();
    const Bitboard noirs = position.De(Camp::Noir);
    auto essayer = [&](int ici, int avant, bool dame) {
        Position precedente = position;
        // The square ici is occupied and avant is empty, so one exclusive or clears the first and
        // sets the second.
        precedente.pieces[1] ^= Bit(ici) | Bit(avant);
        if (dame) precedente.dames ^= Bit(ici) | Bit(avant);
        precedente.trait = Camp::Noir;
        // The test is on the position before the move, where the capture would have been due. It
        // matches Initial, which counts no quiet move there, so suites is never lowered for a move
        // it did not include.
        if (!Dames::PriseExiste<Camp::Noir>(precedente)) action(precedente);
    };
    // A king just crowned needs no case of its own: that move came from another material, and
    // Initial has already weighed it.
    Dames::PourChaque(noirs & position.dames, [&](int dame) {
        for (int d = 0; d < Dames::NbDirections; ++d)
            Dames::PourChaque(Dames::Libres(d, dame, occupees),
                              [&](int avant) { essayer(dame, avant, true); });
    });
    Dames::PourChaque(noirs & ~position.dames, [&](int pion) {
        for (int d : {Dames::BasGauche, Dames::BasDroite}) {
            // Black's men advance downwards, so going back subtracts the step. The sign is tested
            // before Bit is given the square, and Damier rejects places off the board.
            const int avant = pion - Dames::Pas[Dames::Rang(d)];
            if (avant >= 0 && (Dames::Damier & ~occupees & Bit(avant))) essayer(pion, avant, false);
        }
    });
}

class Analyse {
public:
    Analyse(const Materiel& materiel, const Connues& connues, int fils)
        : connues_(connues), fils_(fils) {
        chantiers_.push_back(Ouvrir(materiel));
        // When both sides have the same pieces, the material is its own inverse and a single table
        // serves both turns.
        if (!(materiel.Inverse() == materiel)) chantiers_.push_back(Ouvrir(materiel.Inverse()));
        // One list for each thread, so adding news needs no lock; fils must be at least 1, since
        // EnParallele always runs thread 0.
        nouvelles_.resize(static_cast<std::size_t>(fils));
    }

    std::vector<Valeurs> Faire(std::vector<Bilan>& bilans) {
        // Both tables must be ready before the first wave, because news from one lowers the
        // counters of the other. The waves come to an end because a position is noted once at
        // most.
        for (std::size_t t = 0; t < chantiers_.size(); ++t) Initialiser(t);
        int passes = 0;
        for (std::vector<Nouvelle> vague = Rassembler(); !vague.empty(); vague = Rassembler()) {
            ++passes;
            Propager(vague);
        }
        std::vector<Valeurs> tables;
        bilans.clear();
        for (auto& chantier : chantiers_) {
            bilans.push_back({});
            bilans.back().passes = passes;
            tables.push_back(Conclure(chantier, bilans.back()));
        }
        return tables;
    }

private:
    static Chantier Ouvrir(const Materiel& materiel) {
        Indexeur indexeur(materiel);
        const auto taille = static_cast<std::size_t>(indexeur.Taille());
        return {materiel,
                indexeur,
                std::vector<std::uint8_t>(taille, Inconnu),
                std::vector<std::uint8_t>(taille, 0)};
    }

    // A quiet move hands over the turn, and the turned position has the two sides' pieces
    // exchanged: it belongs to the other table, or to the same one if there is only one.
    std::size_t Autre(std::size_t table) const { return chantiers_.size() == 1 ? 0 : 1 - table; }

    void Initialiser(std::size_t t) {
        Chantier& chantier = chantiers_[t];
        EnParallele(chantier.indexeur.Taille(),
                    fils_,
                    [&](std::uint64_t debut, std::uint64_t fin, int fil) {
                        for (std::uint64_t i = debut; i < fin; ++i) {
                            const auto position = chantier.indexeur.Position(i);
                            if (!position) {
                                chantier.etats[i] = Absente;
                                continue;
                            }
                            const std::uint8_t etat =
                                Initial(*position, connues_, chantier.suites[i]);
                            chantier.etats[i] = etat;
                            // Draws are not passed on: a move to a draw simply stays in its
                            // predecessor's count, which then never reaches zero and so never
                            // becomes a loss.
                            if (etat == EtatGain || etat == EtatPerte)
                                nouvelles_[static_cast<std::size_t>(fil)].push_back(Noter(t, i));
                        }
                    });
    }

    std::vector<Nouvelle> Rassembler() {
        std::vector<Nouvelle> vague;
        for (auto& nouvelles : nouvelles_) {
            vague.insert(vague.end(), nouvelles.begin(), nouvelles.end());
            nouvelles.clear();
        }
        return vague;
    }

    void Propager(const std::vector<Nouvelle>& vague) {
        EnParallele(vague.size(), fils_, [&](std::uint64_t debut, std::uint64_t fin, int fil) {
            for (std::uint64_t k = debut; k < fin; ++k) {
                const std::size_t t = vague[k] >> DecalageTable;
                const std::uint64_t i = vague[k] & ((std::uint64_t{1} << DecalageTable) - 1);
                const Chantier& chantier = chantiers_[t];
                // A noted position is already decided, so its state says which news to give, and
                // its number always holds a position.
                const bool perdue = (chantier.etats[i] & MasqueValeur) == EtatPerte;
                const std::size_t u = Autre(t);
                Predecesseurs(*chantier.indexeur.Position(i), [&](const Position& precedente) {
                    // Numbers are for White to move, while precedente has Black to move.
                    const std::uint64_t j = chantiers_[u].indexeur.Indice(Retourner(precedente));
                    if (Informer(u, j, perdue))
                        nouvelles_[static_cast<std::size_t>(fil)].push_back(Noter(u, j));
                });
            }
        });
    }

    // Whether the news settles the predecessor: a move to a lost position wins; the last of
    // its moves found to lead to a won position loses, unless a draw is left out of the table.
    bool Informer(std::size_t u, std::uint64_t j, bool perdue) {
        // Several threads may inform the same predecessor at once. The exchange succeeds for only
        // one of them, so the position enters the next wave once.
        std::atomic_ref<std::uint8_t> etat(chantiers_[u].etats[j]);
        std::uint8_t actuel = etat.load(std::memory_order_relaxed);
        if ((actuel & MasqueValeur) != Inconnu) return false;
        if (perdue) return etat.compare_exchange_strong(actuel, EtatGain);
        std::atomic_ref<std::uint8_t> suites(chantiers_[u].suites[j]);
        // fetch_sub gives the count before the subtraction, so 1 means this was the last move
        // left. A lost successor takes nothing off, so a position with a winning move cannot come
        // down to zero.
        if (suites.fetch_sub(1) != 1 || (actuel & IssueNulle)) return false;
        return etat.compare_exchange_strong(actuel, EtatPerte);
    }

    static Valeurs Conclure(const Chantier& chantier, Bilan& bilan) {
        Valeurs valeurs(chantier.materiel);
        Valeur precedente = Valeur::Nulle;
        for (std::uint64_t i = 0; i < chantier.indexeur.Taille(); ++i) {
            const std::uint8_t etat = chantier.etats[i];
            // A number without a position keeps the value before it: longer runs compress.
            if (etat == Absente) {
                valeurs.Ecrire(i, precedente);
                continue;
            }
            const int code = etat & MasqueValeur;
            // Still unknown after the last wave means that no win is found and not all moves lose,
            // hence a draw.
            const Valeur valeur = code == Inconnu ? Valeur::Nulle : static_cast<Valeur>(code - 1);
            valeurs.Ecrire(i, valeur);
            precedente = valeur;
            ++bilan.positions;
            ++(valeur == Valeur::Gain    ? bilan.gains
               : valeur == Valeur::Nulle ? bilan.nulles
                                         : bilan.pertes);
        }
        return valeurs;
    }

    const Connues& connues_;
    int fils_;
    std::vector<Chantier> chantiers_;
    std::vector<std::vector<Nouvelle>> nouvelles_;
};

} // namespace

std::vector<Valeurs> Retrograder(const Materiel& materiel, const Connues& connues, int fils,
                                 std::vector<Bilan>& bilans) {
    // Tables and bilans come out in the same order, the material asked for first and then its
    // inverse if it differs; the caller pairs them by position.
    return Analyse(materiel, connues, fils).Faire(bilans);
}

} // namespace Finales
