#include "draughts/notation.h"
#include "draughts/generation.h"
#include "draughts/texte.h"

#include <charconv>
#include <vector>

namespace Dames {

namespace {

constexpr char Deplacement = '-';
constexpr char Prise = 'x';

std::string Numero(int bit) { return std::to_string(CaseDuBit(bit)); }

std::string Chemin(const Coup& coup) {
    std::string chemin = Numero(coup.depart);
    for (int k = 0; k + 1 < coup.NbPrises(); ++k)
        chemin += Prise + Numero(coup.escales[static_cast<std::size_t>(k)]);
    return chemin + Prise + Numero(coup.arrivee);
}

bool Ambigue(const Coup& coup, const ListeCoups& legaux) {
    for (const Coup& autre : legaux)
        if (autre.depart == coup.depart && autre.arrivee == coup.arrivee &&
            autre.prises != coup.prises)
            return true;
    return false;
}

// The pieces that a capture's path passes over: on each leg, those between its two squares.
// Nothing when a leg is not along a diagonal.
Bitboard PiecesSurLeChemin(const std::vector<int>& cases, Bitboard eux) {
    Bitboard prises = 0;
    for (std::size_t k = 0; k + 1 < cases.size(); ++k) {
        const int de = cases[k], vers = cases[k + 1];
        int direction = -1;
        for (int d = 0; d < NbDirections; ++d)
            if (Rayons[d][de] & Bit(vers)) direction = d;
        if (direction < 0) return 0;
        prises |= Rayons[direction][de] & ~Rayons[direction][vers] & ~Bit(vers) & eux;
    }
    return prises;
}

// The legal moves from the first square to the last. A path of three squares or more names
// the pieces taken; so may start and end alone, read as one leg, when more than one move joins
// them: "17x26" is then the capture straight along.
std::vector<Coup> Correspondants(const std::vector<int>& cases, bool prise,
                                 const Position& position, Regles regles) {
    ListeCoups legaux;
    GenererCoups(position, regles, legaux);
    const Bitboard parcourues = PiecesSurLeChemin(cases, position.De(Adversaire(position.trait)));
    std::vector<Coup> trouves, parLeChemin;
    for (const Coup& coup : legaux) {
        if (coup.EstPrise() != prise || coup.depart != cases.front() ||
            coup.arrivee != cases.back())
            continue;
        trouves.push_back(coup);
        if (coup.prises == parcourues) parLeChemin.push_back(coup);
    }
    if (cases.size() > 2 || (trouves.size() > 1 && parLeChemin.size() == 1)) trouves = parLeChemin;
    return trouves;
}

std::variant<Coup, std::string> Choisir(std::string_view texte, const std::vector<Coup>& trouves) {
    if (trouves.empty()) return Cite(texte) + " n'est pas un coup permis dans cette position.";
    if (trouves.size() == 1) return trouves.front();
    std::string chemins;
    for (const Coup& coup : trouves) chemins += (chemins.empty() ? "" : " ou ") + Chemin(coup);
    return Cite(texte) + " ne dit pas quelles pièces prendre : écrivez " + chemins + ".";
}

std::string PasUnCoup(std::string_view texte) {
    return Cite(texte) +
           " n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise.";
}

// The squares of a move's text, in order; otherwise the French reason.
std::variant<std::vector<int>, std::string> Cases(std::string_view texte, bool prise) {
    const char separateur = prise ? Prise : Deplacement;
    std::vector<int> cases;
    for (std::string_view reste = texte;;) {
        const auto fin = reste.find(separateur);
        const std::string_view nombre = reste.substr(0, fin);
        int numero = 0;
        const char* dernier = nombre.data() + nombre.size();
        const auto [lu, erreur] = std::from_chars(nombre.data(), dernier, numero);
        if (nombre.empty() || lu != dernier) return PasUnCoup(texte);
        if (erreur != std::errc() || numero < 1 || numero > NbCasesJouables)
            return Cite(texte) + " : " + CaseInexistante(nombre);
        cases.push_back(BitDeCase(numero));
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
    }
    if (cases.size() < 2 || (!prise && cases.size() > 2)) return PasUnCoup(texte);
    return cases;
}

// The moves that the text names under each of these rules in turn, the first that knows any.
std::variant<Coup, std::string> Lire(std::string_view texte, const Position& position,
                                     std::initializer_list<Regles> lesRegles) {
    texte = SansBlancs(texte);
    const bool prise = texte.find(Prise) != std::string_view::npos;
    const auto cases = Cases(texte, prise);
    if (const auto* erreur = std::get_if<std::string>(&cases)) return *erreur;
    std::vector<Coup> trouves;
    for (Regles regles : lesRegles) {
        trouves = Correspondants(std::get<std::vector<int>>(cases), prise, position, regles);
        if (!trouves.empty()) break;
    }
    return Choisir(texte, trouves);
}

} // namespace

std::string NoterCoup(const Coup& coup, const ListeCoups& legaux) {
    if (!coup.EstPrise()) return Numero(coup.depart) + Deplacement + Numero(coup.arrivee);
    if (Ambigue(coup, legaux)) return Chemin(coup);
    return Numero(coup.depart) + Prise + Numero(coup.arrivee);
}

std::string NoterCoupDeLaPartie(const Coup& coup, const Position& position) {
    for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
        ListeCoups legaux;
        GenererCoups(position, regles, legaux);
        if (Ambigue(coup, legaux)) return Chemin(coup);
    }
    return NoterCoup(coup, ListeCoups{});
}

std::variant<Coup, std::string> LireCoup(std::string_view texte, const Position& position,
                                         Regles regles) {
    return Lire(texte, position, {regles});
}

std::variant<Coup, std::string> LireCoupDeLaPartie(std::string_view texte,
                                                   const Position& position) {
    return Lire(texte, position, {Regles::Officielles, Regles::Classiques});
}

} // namespace Dames
