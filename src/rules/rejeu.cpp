/*
 * Turns a parsed PDN game into a start position and a list of playable moves, or into a message
 * that says why it cannot. Rejouer checks the tags first, then reads each written move against the
 * position reached so far and plays it before reading the next. A bad tag fails the whole call,
 * while a bad move keeps the moves before it and is reported in refus. PartieJouee is the strict
 * form, which turns that refusal into a failure too. The moves of a game draw on one Effort, and a
 * caller may pass the same one for several games.
 */
#include "rules/encodage.h"
#include "rules/fen.h"
#include "rules/noms_regles.h"
#include "rules/notation.h"
#include "rules/pdn.h"
#include "rules/resultats.h"
#include "rules/texte.h"

#include <algorithm>
#include <array>

namespace Dames {

namespace {

// International draughts in the numbering of game types; a type may go on after a comma
// (the board's size, the notation...), which only repeats what 20 means.
constexpr std::string_view DamesInternationales = "20";

const char* NomCamp(Camp camp) {
    return camp == Camp::Blanc ? QT_TRANSLATE_NOOP("Quadrelle", "des Blancs")
                               : QT_TRANSLATE_NOOP("Quadrelle", "des Noirs");
}

// The FEN tag alone decides: SetUp is not consulted, and without FEN the game starts from the
// usual position.
std::variant<Position, std::string> Depart(const PartiePdn& lue) {
    const auto fen = lue.Valeur("FEN");
    if (!fen) return PositionDeDepart();
    auto position = LireFen(*fen);
    if (const auto* erreur = std::get_if<std::string>(&position))
        return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Étiquette %1"), {*erreur});
    return position;
}

// Nothing means the type is accepted, as it is when the tag is missing. Only the part before the
// first comma is compared, and compared whole: "20,W" passes, "200" does not.
std::optional<std::string> TypeRefuse(const PartiePdn& lue) {
    const auto type = lue.Valeur("GameType");
    if (!type || SansBlancs(type->substr(0, type->find(','))) == DamesInternationales)
        return std::nullopt;
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                      "Étiquette GameType : %1 n'est pas le jeu de dames "
                                      "international (20)."),
                    {Cite(*type)});
}

// The rules its tag names, none when it has no tag; otherwise the reason.
std::variant<std::optional<Regles>, std::string> ReglesEcrites(const PartiePdn& lue) {
    const auto nom = lue.Valeur(EtiquetteRegles);
    if (!nom) return std::nullopt;
    if (const NomRegles* connues = ReglesNommees(SansBlancs(*nom))) return connues->regles;
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                      "Étiquette %1 : %2 ne nomme pas des règles du jeu "
                                      "(officielles ou classiques)."),
                    {std::string(EtiquetteRegles), Cite(*nom)});
}

// The move number and side of the ply-th move: White's first move and Black's answer make
// move 1, and a game that Black begins starts with 1...
CoupRefuse Refus(const Position& depart, std::size_t demiCoup, const std::string& texte,
                 const std::string& raison) {
    // demiCoup counts from 0. When White begins, demiCoup 3 gives rang 3, so Black's move 2. When
    // Black begins, the shift by one makes demiCoup 0 Black's move 1 and demiCoup 1 White's move
    // 2.
    const std::size_t rang = demiCoup + (depart.trait == Camp::Noir ? 1 : 0);
    const int numero = static_cast<int>(rang / 2 + 1);
    const Camp camp = rang % 2 == 0 ? Camp::Blanc : Camp::Noir;
    return {numero,
            camp,
            texte,
            Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Coup %1 %2 : %3"),
                     {std::to_string(numero), Traduire(NomCamp(camp)), raison})};
}

} // namespace

// The tags that Rejouer leaves out of etiquettes. The match is exact, case included.
bool EtiquetteDeChamp(std::string_view nom) {
    constexpr std::array<std::string_view, 5> DeChamps = {
        "Result", "GameType", "FEN", "SetUp", EtiquetteRegles};
    return std::find(DeChamps.begin(), DeChamps.end(), nom) != DeChamps.end();
}

// Replays the whole game on a copy, so each call costs as much as the game is long, and coups must
// be in playing order from depart.
Position Partie::Finale() const {
    Position position = depart;
    for (const Coup& coup : coups) position.Jouer(coup);
    return position;
}

std::variant<PartieRejouee, std::string> Rejouer(const PartiePdn& lue) {
    Effort effort(EffortDeLecture);
    return Rejouer(lue, effort);
}

std::variant<PartieRejouee, std::string> Rejouer(const PartiePdn& lue, Effort& effort) {
    if (auto erreur = TypeRefuse(lue)) return *erreur;
    const auto depart = Depart(lue);
    if (const auto* erreur = std::get_if<std::string>(&depart)) return *erreur;
    // Counted before any move is read, so that an overlong game costs no search for captures.
    if (lue.ligne.coups.size() > MaxDemiCoupsPdn)
        return Traduire(
            QT_TRANSLATE_NOOP("Quadrelle",
                              "La partie a plus de %1 coups : une partie jouée en a bien moins."),
            {EnChiffres(MaxDemiCoupsPdn)});
    const auto regles = ReglesEcrites(lue);
    if (const auto* erreur = std::get_if<std::string>(&regles)) return *erreur;
    const std::string ecrit = lue.ResultatEcrit();
    // ResultatLu also normalises: a written 1-0 is kept as 2-0.
    const auto resultat = ResultatLu(ecrit);
    if (!resultat)
        return Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                          "Étiquette Result : %1 n'est pas un résultat (2-0, 1-1, "
                                          "0-2, 0-0 ou *)."),
                        {Cite(ecrit)});

    PartieRejouee rejouee;
    Partie& partie = rejouee.partie;
    std::copy_if(lue.etiquettes.begin(),
                 lue.etiquettes.end(),
                 std::back_inserter(partie.etiquettes),
                 [](const Etiquette& etiquette) { return !EtiquetteDeChamp(etiquette.nom); });
    partie.depart = std::get<Position>(depart);
    partie.resultat = *resultat;
    partie.regles = std::get<std::optional<Regles>>(regles);
    // A working copy: partie.depart must stay at the start, since Refus takes from it the side
    // that began.
    Position position = partie.depart;
    for (const CoupPdn& lu : lue.ligne.coups) {
        const std::string& texte = lu.texte;
        const auto coup = LireCoupDeLaPartie(texte, position, partie.regles, effort);
        if (const auto* raison = std::get_if<std::string>(&coup)) {
            // Only accepted moves have been added, so the size of coups is the index of the
            // refused one. Reading stops there because the later moves would be read against a
            // position the game never reached.
            rejouee.refus = Refus(partie.depart, partie.coups.size(), texte, *raison);
            break;
        }
        partie.coups.push_back(std::get<Coup>(coup));
        position.Jouer(std::get<Coup>(coup));
    }
    return rejouee;
}

std::variant<Partie, std::string> PartieJouee(const PartiePdn& lue) {
    Effort effort(EffortDeLecture);
    return PartieJouee(lue, effort);
}

std::variant<Partie, std::string> PartieJouee(const PartiePdn& lue, Effort& effort) {
    auto rejouee = Rejouer(lue, effort);
    if (auto* erreur = std::get_if<std::string>(&rejouee)) return std::move(*erreur);
    PartieRejouee& partie = std::get<PartieRejouee>(rejouee);
    if (partie.refus) return partie.refus->message;
    return std::move(partie.partie);
}

} // namespace Dames
