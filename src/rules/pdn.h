#pragma once

#include "rules/position.h"
#include "rules/traduisible.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Dames {

class Effort;

// A tag of a PDN game, [Event "Tournoi"]: its name and its value, in UTF-8.
struct Etiquette {
    std::string nom, valeur;
    bool operator==(const Etiquette&) const = default;
};

struct CoupPdn;

// A line of play as written: the number and side of its first move, then its moves. The
// numbers of the others follow from them, White's move and Black's answer making one.
struct LignePdn {
    int numero = 1;
    Camp camp = Camp::Blanc;
    std::vector<CoupPdn> coups;
    // The comments of a line that has no move; a move's are its own.
    std::vector<std::string> commentaires;

    // Its moves as written.
    std::vector<std::string> Textes() const;
    // The number and side of its k-th move, from 0.
    struct Numero {
        int numero;
        Camp camp;
    };
    Numero NumeroDu(std::size_t k) const;
    bool operator==(const LignePdn& autre) const;
};

// A move as written, without its number or its marks, and what an annotator said of it: the
// comments before it (only a line's first move has any), its numeric annotations in their
// order ("!" read as $1, "?" $2, "!!" $3, "??" $4, "!?" $5, "?!" $6), the comments after
// it, and the variations written after it. A variation whose first number is this move's
// plays another move in its stead; one numbered from the next move goes on from it.
struct CoupPdn {
    std::string texte;
    std::vector<std::string> avant;
    std::vector<int> nags;
    std::vector<std::string> apres;
    std::vector<LignePdn> variantes;
    bool operator==(const CoupPdn&) const = default;
};

// A game as a PDN file writes it, before its moves are checked: its tags in their order, its
// main line with its variations and comments, and the result that ends it. Comments are kept
// as written between their braces, or after ";" to the end of the line.
struct PartiePdn {
    std::vector<Etiquette> etiquettes;
    LignePdn ligne;
    std::string fin; // "2-0", "1-1", "0-2", "0-0" or "*"; empty when the text stops first

    // The value of a tag, or nothing when the game has none of that name.
    std::optional<std::string> Valeur(std::string_view nom) const;
    // The result its tag gives, else the one that ends its moves, else "*".
    std::string ResultatEcrit() const;
    bool operator==(const PartiePdn&) const = default;
};

// How deep variations may nest: annotators go a few levels down, never near this.
inline constexpr int ProfondeurMaxVariantes = 64;

// Whether a tag is one of those the game's own fields stand for (Result, GameType, FEN, SetUp,
// Regles): read into those fields, and written from them whatever the tags say.
bool EtiquetteDeChamp(std::string_view nom);

// Our own tag beside GameType, which knows only the official rules: [Regles "classiques"] for a
// game played under the game's own, whose moves the official rules could read otherwise.
inline constexpr std::string_view EtiquetteRegles = "Regles";

// A game played out: where it starts, its moves, its result and the tags that describe it
// (Event, Site, White...). The start, the result, the game type and the rules are fields of
// their own, not tags: the writer writes their tags from them.
struct Partie {
    std::vector<Etiquette> etiquettes;
    Position depart = PositionDeDepart();
    std::vector<Coup> coups;
    std::string resultat = "*";
    // The rules it was played under, when known; unknown, its moves read under the official
    // rules first, then under the game's own.
    std::optional<Regles> regles;

    Position Finale() const;
    bool operator==(const Partie&) const = default;
};

// The first move of a game that its position does not allow: the number and side players
// read ("Coup 12 des Noirs"), the move as written and the message that says it all, in the
// window's language.
struct CoupRefuse {
    int numero;
    Camp camp;
    std::string texte;
    std::string message;
};

// A game replayed up to its end, or up to its first move refused.
struct PartieRejouee {
    Partie partie;
    std::optional<CoupRefuse> refus;
};

// Far more than any collection of games a player keeps: past it, a text is not PDN.
inline constexpr std::uintmax_t TailleMaxPdn = 4 << 20;
// What is said of a file or a text past that size: its size in Mo and in bytes, the limit's.
inline constexpr const char* FichierTropGrand = QT_TRANSLATE_NOOP(
    "Quadrelle", "Le fichier fait %1 (%2) : des parties PDN en font bien moins (%3 Mo au "
                 "plus, soit %4).");
inline constexpr const char* TexteTropGrand = QT_TRANSLATE_NOOP(
    "Quadrelle", "Le texte fait %1 (%2) : des parties PDN en font bien moins (%3 Mo au plus, "
                 "soit %4).");
std::string TropGrandPourDuPdn(const char* modele, std::uintmax_t octets);

// The games of a PDN text, in UTF-8 or Latin-1, with LF or CR LF, with their comments,
// variations and annotations; lines of escaped data ("%" first) are set aside. Otherwise the
// reason, in the window's language: an empty or binary text, one too large, a tag, a comment
// or a variation left open, a variation or an annotation that follows no move, each naming
// its line.
std::variant<std::vector<PartiePdn>, std::string> LirePdn(std::string_view octets);
// What a paste may hold: a FEN position, read as a game with no move that starts there, or
// PDN games.
std::variant<std::vector<PartiePdn>, std::string> LireFenOuPdn(std::string_view octets);

// Plays the game's moves from its start, each as LireCoupDeLaPartie reads it under the rules
// its Regles tag names, until one is refused. A FEN tag that cannot be read, a game type other
// than international draughts, rules unknown, a result that is none or more than
// MaxDemiCoupsPdn moves refuses the whole game, with the tag at fault named.
std::variant<PartieRejouee, std::string> Rejouer(const PartiePdn& partie);
// The same, its captures paid for out of an effort that the games of a file share: once it is
// spent, the move being read is refused, saying so.
std::variant<PartieRejouee, std::string> Rejouer(const PartiePdn& partie, Effort& effort);
// The whole game, or the message of what refuses it.
std::variant<Partie, std::string> PartieJouee(const PartiePdn& partie);
std::variant<Partie, std::string> PartieJouee(const PartiePdn& partie, Effort& effort);

// The game as the game writes it in PDN 3.0: the usual tags in their order, unknown values
// as "?", the game type 20, the Regles tag when it was played under the game's own rules, the
// FEN tag when it does not start from the opening position, the other tags; then its moves,
// numbered from 1, and its result. Nothing once the effort of noting its captures is spent.
std::optional<PartiePdn> PartieEcrite(const Partie& partie, Effort& effort);

// The game in UTF-8: its tags in their order, a blank line, then its moves in lines of at most
// 80 characters, each White's move numbered "12.", Black's "12..." when it opens a line or
// follows a comment or a variation; the annotations as "$n", then the comments, then the
// variations in parentheses; and its result. What LirePdn reads of it is the same game.
std::string EcrirePdn(const PartiePdn& partie);
// Several games, a blank line between them.
std::string EcrirePdn(const std::vector<PartiePdn>& parties);
// The game played, as PartieEcrite writes it.
std::string EcrirePdn(const Partie& partie);
std::string EcrirePdn(const std::vector<Partie>& parties);
// The same, the captures it checks to write each move paid for out of the effort, as when the
// games were read: nothing once it is spent.
std::optional<std::string> EcrirePdn(const std::vector<Partie>& parties, Effort& effort);

// Far more games than a file of real ones holds within TailleMaxPdn: past it, a text is refused.
inline constexpr std::size_t MaxPartiesPdn = 100'000;
// Far more moves than a game holds, its draws ending it long before: past it, a game is
// refused, so that no window lists a million of them.
inline constexpr std::size_t MaxDemiCoupsPdn = 10'000;

} // namespace Dames
