/*
 * Converts between a Position and its FEN text. LireFen cuts the text at its colons into the side
 * to move and two colour fields, then gives each colour field to its own LecteurPieces, and both
 * readers fill the same Position. Faults travel up as strings, where an empty one means success,
 * so the first fault ends the reading and replaces the position as the result. EcrireFen goes the
 * other way and lists each colour through Liste.
 */
#include "rules/fen.h"
#include "rules/texte.h"

#include <charconv>
#include <optional>

namespace Dames {

namespace {

constexpr char Dame = 'K';

std::optional<Camp> CampDe(char lettre) {
    if (lettre == 'W') return Camp::Blanc;
    if (lettre == 'B') return Camp::Noir;
    return std::nullopt;
}

// A fault in one colour's list, which the reason names.
std::string DansLesPieces(Camp camp, const std::string& raison) {
    return Traduire(camp == Camp::Blanc
                        ? QT_TRANSLATE_NOOP("Quadrelle", "FEN, pièces blanches : %1")
                        : QT_TRANSLATE_NOOP("Quadrelle", "FEN, pièces noires : %1"),
                    {raison});
}

// The square numbers of an item, "31" or "31-35"; nothing when it is neither.
struct Suite {
    // Views into the element, not copies; for a lone square both hold the same number.
    std::string_view premiere, derniere;
};
std::optional<Suite> Numeros(std::string_view element) {
    // With no dash, find gives npos and substr keeps the whole element, so "31" becomes the range
    // 31 to 31. "31-" leaves an empty end and "31-35-40" leaves "35-40"; the digit test below
    // refuses both.
    const auto tiret = element.find('-');
    const Suite suite{SansBlancs(element.substr(0, tiret)),
                      tiret == std::string_view::npos ? SansBlancs(element)
                                                      : SansBlancs(element.substr(tiret + 1))};
    for (std::string_view nombre : {suite.premiere, suite.derniere})
        if (nombre.empty() || nombre.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
    return suite;
}

// A square's number, or 0 when it names none: too long to be one, it is none either.
int Case(std::string_view nombre) {
    int valeur = 0;
    // Numeros has let only digits through, so the value can't be negative and lu needs no check. A
    // number too large for an int sets erreur, and "0" yields 0 like any other square that doesn't
    // exist.
    const auto [lu, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    return erreur == std::errc() && valeur <= NbCasesJouables ? valeur : 0;
}

// Reads one colour's list into the position; the message of the first fault, or empty.
class LecteurPieces {
public:
    LecteurPieces(Position& position, Camp camp) : position_(position), camp_(camp) {}

    std::string Lire(std::string_view liste) {
        // A colour may have no pieces left.
        if (SansBlancs(liste).empty()) return {};
        // Each turn takes the text up to the next comma. A doubled or trailing comma leaves an
        // empty element, which Numeros refuses.
        while (true) {
            const auto virgule = liste.find(',');
            if (std::string erreur = Element(SansBlancs(liste.substr(0, virgule))); !erreur.empty())
                return DansLesPieces(camp_, erreur);
            if (virgule == std::string_view::npos) break;
            liste.remove_prefix(virgule + 1);
        }
        // nombre_ counts squares rather than elements: "31-35" adds five.
        if (nombre_ > MaxPieces)
            return DansLesPieces(camp_,
                                 Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1 pièces, %2 au plus."),
                                          {std::to_string(nombre_), std::to_string(MaxPieces)}));
        return {};
    }

private:
    // "31", "K46", "31-35" or "K4-6".
    std::string Element(std::string_view element) {
        // The K covers the whole range: "K4-6" puts kings on 4, 5 and 6.
        const bool dame = !element.empty() && element.front() == Dame;
        const auto suite = Numeros(dame ? element.substr(1) : element);
        if (!suite)
            return Traduire(
                QT_TRANSLATE_NOOP("Quadrelle",
                                  "%1 n'est ni une case ni une suite de cases comme 31-35."),
                {Cite(element)});
        // Both ends are checked before the loop, so Poser receives only existing squares.
        for (std::string_view nombre : {suite->premiere, suite->derniere})
            if (Case(nombre) == 0) return CaseInexistante(nombre);
        if (Case(suite->premiere) > Case(suite->derniere))
            return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la suite %1 va à rebours."),
                            {Cite(element)});
        for (int n = Case(suite->premiere); n <= Case(suite->derniere); ++n)
            if (std::string erreur = Poser(n, dame); !erreur.empty()) return erreur;
        return {};
    }

    std::string Poser(int numero, bool dame) {
        const Bitboard bit = Bit(BitDeCase(numero));
        // Must come before the bit is set, or a piece would find its own square taken.
        if (position_.Occupees() & bit)
            return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la case %1 est donnée deux fois."),
                            {std::to_string(numero)});
        if (!dame && (RangeesDames[Indice(camp_)] & bit)) return PionSurSaRangeeDeDames(numero);
        // A king is set in both boards: pieces gives its colour, dames its rank. Liste relies on
        // this to write the K.
        position_.pieces[Indice(camp_)] |= bit;
        if (dame) position_.dames |= bit;
        ++nombre_;
        return {};
    }

    Position& position_;
    Camp camp_;
    // Starts at zero for each colour, as LireFen makes a new reader for each field.
    int nombre_ = 0;
};

// A colour with no pieces gives its letter alone, which Lire accepts as an empty list.
std::string Liste(const Position& position, Camp camp) {
    std::string liste(1, camp == Camp::Blanc ? 'W' : 'B');
    bool premiere = true;
    PourChaque(position.De(camp), [&](int bit) {
        if (!premiere) liste += ',';
        if (position.dames & Bit(bit)) liste += Dame;
        liste += std::to_string(CaseDuBit(bit));
        premiere = false;
    });
    return liste;
}

} // namespace

std::variant<Position, std::string> LireFen(std::string_view texte) {
    texte = SansBlancs(texte);
    if (!texte.empty() && texte.back() == '.')
        texte = SansBlancs(texte.substr(0, texte.size() - 1));
    std::string_view champs[3];
    std::size_t nombre = 0;
    // Fields past the third are counted but not stored, so the message can give their real number.
    // The break skips the last increment, hence the ++ after the loop: "W:W31:B1" leaves 2 here,
    // then 3.
    for (std::string_view reste = texte;; ++nombre) {
        const auto deuxPoints = reste.find(':');
        if (nombre < 3) champs[nombre] = SansBlancs(reste.substr(0, deuxPoints));
        if (deuxPoints == std::string_view::npos) break;
        reste.remove_prefix(deuxPoints + 1);
    }
    if (++nombre != 3)
        return Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                          "FEN : il faut trois champs séparés par « : », le trait, "
                                          "les blancs et les noirs, pas %1."),
                        {std::to_string(nombre)});
    // The size test also keeps front() from being called on an empty field.
    const auto trait = champs[0].size() == 1 ? CampDe(champs[0].front()) : std::nullopt;
    if (!trait)
        return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "FEN : le trait doit être W ou B, pas %1."),
                        {Cite(champs[0])});
    Position position;
    position.trait = *trait;
    bool lus[2] = {false, false};
    for (std::string_view champ : {champs[1], champs[2]}) {
        const auto camp = champ.empty() ? std::nullopt : CampDe(champ.front());
        if (!camp)
            return Traduire(
                QT_TRANSLATE_NOOP("Quadrelle", "FEN : le champ %1 ne commence ni par W ni par B."),
                {Cite(champ)});
        // Colours may come in either order, but with two fields a repeated one would leave the
        // other unread.
        if (lus[Indice(*camp)])
            return Traduire(
                *camp == Camp::Blanc
                    ? QT_TRANSLATE_NOOP("Quadrelle",
                                        "FEN : les pièces blanches sont données deux fois.")
                    : QT_TRANSLATE_NOOP("Quadrelle",
                                        "FEN : les pièces noires sont données deux fois."));
        lus[Indice(*camp)] = true;
        if (std::string erreur = LecteurPieces(position, *camp).Lire(champ.substr(1));
            !erreur.empty())
            return erreur;
    }
    return position;
}

// Looks only at the letter and the colon, so LireFen may still refuse the text. LireFenOuPdn uses
// it to choose between the two readers.
bool RessembleAFen(std::string_view texte) {
    texte = SansBlancs(texte);
    if (texte.empty() || !CampDe(texte.front())) return false;
    texte = SansBlancs(texte.substr(1));
    return !texte.empty() && texte.front() == ':';
}

// LireFenOuPdn stores this text as the game's FEN tag, which CampDuDepart reads back to learn who
// starts.
std::string EcrireFen(const Position& position) {
    return std::string(position.trait == Camp::Blanc ? "W" : "B") + ":" +
           Liste(position, Camp::Blanc) + ":" + Liste(position, Camp::Noir);
}

} // namespace Dames
