#include "rules/notation.h"
#include "rules/chemin_ecrit.h"
#include "rules/encodage.h"
#include "rules/generation.h"
#include "rules/texte.h"

#include <charconv>
#include <limits>
#include <span>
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

// How a path of three squares or more is read: leg by leg, each leg naming the pieces it
// passes over; or, when no move fits so, as some of the squares the move lands on, in order,
// those between left out, as files write a king's long capture with only some of its turns.
enum class Lecture { ParLesBranches, ParLesEscales };

// The legal moves, or at least all of those that start on depart: under the game's own rules
// a capture is legal whatever the other pieces can take, and only that piece's are followed.
// False once the effort is spent.
bool LegauxDepuis(const Position& position, Regles regles, int depart, ListeCoups& legaux,
                  Effort& effort) {
    const bool prisesDues = position.trait == Camp::Blanc ? PriseExiste<Camp::Blanc>(position)
                                                          : PriseExiste<Camp::Noir>(position);
    if (!prisesDues) {
        GenererCoups(position, regles, legaux);
        return true;
    }
    return regles == Regles::Officielles ? PrisesComptees(position, regles, legaux, effort)
                                         : PrisesDeLaPiece(position, depart, legaux, effort);
}

// The legal moves from the first square to the last that the path names, nothing once the
// effort is spent. Start and end alone are read as one leg when more than one move joins
// them: "17x26" is then the capture straight along.
std::optional<std::vector<Coup>> Correspondants(const std::vector<int>& cases, bool prise,
                                                const Position& position, Regles regles,
                                                Lecture lecture, Effort& effort) {
    ListeCoups legaux;
    if (!LegauxDepuis(position, regles, cases.front(), legaux, effort)) return std::nullopt;
    const Bitboard parcourues = PiecesSurLeChemin(cases, position.De(Adversaire(position.trait)));
    std::vector<Coup> trouves, parLeChemin;
    for (const Coup& coup : legaux) {
        if (coup.EstPrise() != prise || coup.depart != cases.front() ||
            coup.arrivee != cases.back())
            continue;
        trouves.push_back(coup);
        if (coup.prises == parcourues) parLeChemin.push_back(coup);
    }
    if (cases.size() == 2)
        return trouves.size() > 1 && parLeChemin.size() == 1 ? parLeChemin : trouves;
    if (lecture == Lecture::ParLesBranches) return parLeChemin;
    std::erase_if(trouves, [&](const Coup& coup) {
        return !PasseParLesCases(position, regles, coup, cases, effort);
    });
    if (effort.Epuise()) return std::nullopt;
    return trouves;
}

std::variant<Coup, std::string> Choisir(std::string_view texte, const std::vector<Coup>& trouves) {
    if (trouves.empty())
        return Traduire(
            QT_TRANSLATE_NOOP("Quadrelle", "%1 n'est pas un coup permis dans cette position."),
            {Cite(texte)});
    if (trouves.size() == 1) return trouves.front();
    std::string chemins;
    for (const Coup& coup : trouves)
        chemins += (chemins.empty() ? "" : Traduire(QT_TRANSLATE_NOOP("Quadrelle", " ou "))) +
                   Chemin(coup);
    return Traduire(
        QT_TRANSLATE_NOOP("Quadrelle", "%1 ne dit pas quelles pièces prendre : écrivez %2."),
        {Cite(texte), chemins});
}

std::string PasUnCoup(std::string_view texte) {
    return Traduire(
        QT_TRANSLATE_NOOP(
            "Quadrelle",
            "%1 n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise."),
        {Cite(texte)});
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
            return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1 : %2"),
                            {Cite(texte), CaseInexistante(nombre)});
        cases.push_back(BitDeCase(numero));
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
    }
    if (cases.size() < 2 || (!prise && cases.size() > 2)) return PasUnCoup(texte);
    return cases;
}

std::string TropDeCalcul(std::string_view texte, const Effort& effort) {
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                      "%1 : les prises de ce texte demandent trop de calcul (%2 "
                                      "étapes au plus) ; la lecture s'arrête là."),
                    {Cite(texte), EnChiffres(effort.Total())});
}

// The moves that the text names under each of these rules in turn, the first that knows any;
// a path read leg by leg under every rules before it is read by some of its squares.
std::variant<Coup, std::string> Lire(std::string_view texte, const Position& position,
                                     std::span<const Regles> lesRegles, Effort& effort) {
    texte = SansBlancs(texte);
    const bool prise = texte.find(Prise) != std::string_view::npos;
    const auto lues = Cases(texte, prise);
    if (const auto* erreur = std::get_if<std::string>(&lues)) return *erreur;
    const auto& cases = std::get<std::vector<int>>(lues);
    for (Lecture lecture : {Lecture::ParLesBranches, Lecture::ParLesEscales}) {
        if (lecture == Lecture::ParLesEscales && cases.size() == 2) break;
        for (Regles regles : lesRegles) {
            const auto trouves = Correspondants(cases, prise, position, regles, lecture, effort);
            if (!trouves) return TropDeCalcul(texte, effort);
            if (!trouves->empty()) return Choisir(texte, *trouves);
        }
    }
    return Choisir(texte, {});
}

} // namespace

std::string NoterCoup(const Coup& coup, const ListeCoups& legaux) {
    if (!coup.EstPrise()) return Numero(coup.depart) + Deplacement + Numero(coup.arrivee);
    if (Ambigue(coup, legaux)) return Chemin(coup);
    return Numero(coup.depart) + Prise + Numero(coup.arrivee);
}

std::string NoterCoupDeLaPartie(const Coup& coup, const Position& position) {
    Effort sansFin(std::numeric_limits<std::uint64_t>::max());
    return *NoterCoupDeLaPartie(coup, position, sansFin);
}

std::optional<std::string> NoterCoupDeLaPartie(const Coup& coup, const Position& position,
                                               Effort& effort) {
    for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
        ListeCoups legaux;
        if (!LegauxDepuis(position, regles, coup.depart, legaux, effort)) return std::nullopt;
        if (Ambigue(coup, legaux)) return Chemin(coup);
    }
    return NoterCoup(coup, ListeCoups{});
}

std::variant<Coup, std::string> LireCoup(std::string_view texte, const Position& position,
                                         Regles regles) {
    Effort effort(EffortDeLecture);
    return Lire(texte, position, std::span<const Regles>(&regles, 1), effort);
}

std::variant<Coup, std::string> LireCoupDeLaPartie(std::string_view texte,
                                                   const Position& position) {
    Effort effort(EffortDeLecture);
    return LireCoupDeLaPartie(texte, position, std::nullopt, effort);
}

std::variant<Coup, std::string> LireCoupDeLaPartie(std::string_view texte, const Position& position,
                                                   std::optional<Regles> regles, Effort& effort) {
    static constexpr Regles Inconnues[] = {Regles::Officielles, Regles::Classiques};
    static constexpr Regles Classiques[] = {Regles::Classiques, Regles::Officielles};
    static constexpr Regles Officielles[] = {Regles::Officielles};
    if (!regles) return Lire(texte, position, Inconnues, effort);
    if (*regles == Regles::Classiques) return Lire(texte, position, Classiques, effort);
    return Lire(texte, position, Officielles, effort);
}

} // namespace Dames
