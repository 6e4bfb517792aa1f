#include "game/editeur.h"

#include "game/langue.h"
#include "rules/fen.h"
#include "rules/texte.h"

namespace {

bool EstBlanche(TPieceEditee piece) {
    return piece == TPieceEditee::PionBlanc || piece == TPieceEditee::DameBlanche;
}

bool EstDame(TPieceEditee piece) {
    return piece == TPieceEditee::DameBlanche || piece == TPieceEditee::DameNoire;
}

// The position as set, whatever it holds: more than twenty pieces a side still have their bits.
Dames::Position Telle(const TEditeur& editeur) {
    Dames::Position position;
    position.trait = editeur.Trait;
    for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
        const TPieceEditee piece = editeur.Cases[static_cast<std::size_t>(numero)];
        if (piece == TPieceEditee::Aucune) continue;
        const Dames::Bitboard bit = Dames::Bit(Dames::BitDeCase(numero));
        position.pieces[EstBlanche(piece) ? 0 : 1] |= bit;
        if (EstDame(piece)) position.dames |= bit;
    }
    return position;
}

std::string Majuscule(std::string texte) {
    if (!texte.empty()) texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
    return texte;
}

// Why no game reaches the position: a side with more than twenty pieces, a man on the row
// where it would have been crowned.
std::string Raison(const TEditeur& editeur) {
    const Dames::Position position = Telle(editeur);
    for (const Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir}) {
        const int pieces = Dames::Compter(position.De(camp));
        if (pieces > Dames::MaxPieces)
            return Traduire(
                camp == Dames::Camp::Blanc
                    ? QT_TRANSLATE_NOOP("Quadrelle", "Les Blancs ont %1 pièces, %2 au plus.")
                    : QT_TRANSLATE_NOOP("Quadrelle", "Les Noirs ont %1 pièces, %2 au plus."),
                {std::to_string(pieces), std::to_string(Dames::MaxPieces)});
    }
    for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
        const TPieceEditee piece = editeur.Cases[static_cast<std::size_t>(numero)];
        const bool blanc = piece == TPieceEditee::PionBlanc && numero <= 5;
        const bool noir = piece == TPieceEditee::PionNoir && numero > Dames::NbCasesJouables - 5;
        if (blanc || noir) return Majuscule(Dames::PionSurSaRangeeDeDames(numero));
    }
    return {};
}

} // namespace

void TEditeur::Poser(const Dames::Position& position) {
    Cases.fill(TPieceEditee::Aucune);
    for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
        const Dames::Bitboard bit = Dames::Bit(Dames::BitDeCase(numero));
        const bool dame = position.dames & bit;
        if (position.De(Dames::Camp::Blanc) & bit)
            Cases[static_cast<std::size_t>(numero)] =
                dame ? TPieceEditee::DameBlanche : TPieceEditee::PionBlanc;
        else if (position.De(Dames::Camp::Noir) & bit)
            Cases[static_cast<std::size_t>(numero)] =
                dame ? TPieceEditee::DameNoire : TPieceEditee::PionNoir;
    }
    Trait = position.trait;
    Verifier();
}

void TEditeur::Cliquer(int numero) {
    if (numero < 1 || numero > Dames::NbCasesJouables) return;
    TPieceEditee& carre = Cases[static_cast<std::size_t>(numero)];
    carre = carre == Piece ? TPieceEditee::Aucune : Piece;
    Verifier();
}

void TEditeur::Saisir(const std::string& fen) {
    const std::variant<Dames::Position, std::string> lue = Dames::LireFen(fen);
    if (const auto* position = std::get_if<Dames::Position>(&lue)) return Poser(*position);
    RefusFen = std::get<std::string>(lue);
}

void TEditeur::Verifier() {
    Fen = Dames::EcrireFen(Telle(*this));
    Raison = ::Raison(*this);
    RefusFen.clear();
}

std::optional<Dames::Position> TEditeur::Position() const {
    if (!Raison.empty()) return std::nullopt;
    return Telle(*this);
}
