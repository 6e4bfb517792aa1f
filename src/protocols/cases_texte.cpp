#include "protocols/cases_texte.h"
#include "protocols/montrable.h"
#include "rules/texte.h"

namespace Protocoles {

namespace {

struct Piece {
    Dames::Camp camp;
    bool dame;
};

std::variant<Piece, bool> LirePiece(char lettre, const Alphabet& alphabet) {
    for (Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir}) {
        if (lettre == alphabet.pion[Dames::Indice(camp)]) return Piece{camp, false};
        if (lettre == alphabet.dame[Dames::Indice(camp)]) return Piece{camp, true};
    }
    return lettre == alphabet.vide;
}

std::string Prefixe(const Alphabet& alphabet) {
    return std::string("Position ") + alphabet.nom + " : ";
}

} // namespace

std::variant<Dames::Position, std::string> LirePosition(std::string_view texte,
                                                        const Alphabet& alphabet) {
    if (texte.size() != LongueurPosition)
        return Prefixe(alphabet) + "il faut " + std::to_string(LongueurPosition) +
               " caractères, le trait puis les 50 cases, pas " + std::to_string(texte.size()) + ".";
    Dames::Position position;
    if (texte[0] == alphabet.trait[1]) position.trait = Dames::Camp::Noir;
    else if (texte[0] != alphabet.trait[0])
        return Prefixe(alphabet) + "le trait doit être " + alphabet.trait[0] + " ou " +
               alphabet.trait[1] + ", pas « " + TexteMontrable(texte.substr(0, 1)) + " ».";
    for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
        const char lettre = texte[static_cast<std::size_t>(numero)];
        const auto piece = LirePiece(lettre, alphabet);
        if (const bool* vide = std::get_if<bool>(&piece)) {
            if (*vide) continue;
            return Prefixe(alphabet) + "la case " + std::to_string(numero) + " porte « " +
                   TexteMontrable(std::string_view(&lettre, 1)) +
                   " », qui n'est ni une pièce ni une case vide.";
        }
        const auto [camp, dame] = std::get<Piece>(piece);
        const Dames::Bitboard bit = Dames::Bit(Dames::BitDeCase(numero));
        if (!dame && (Dames::RangeesDames[Dames::Indice(camp)] & bit))
            return Prefixe(alphabet) + Dames::PionSurSaRangeeDeDames(numero);
        position.pieces[Dames::Indice(camp)] |= bit;
        if (dame) position.dames |= bit;
    }
    for (Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir})
        if (Dames::Compter(position.De(camp)) > Dames::MaxPieces)
            return Prefixe(alphabet) + "plus de " + std::to_string(Dames::MaxPieces) +
                   " pièces d'un camp.";
    return position;
}

std::string EcrirePosition(const Dames::Position& position, const Alphabet& alphabet) {
    std::string texte(1, alphabet.trait[Dames::Indice(position.trait)]);
    for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
        const Dames::Bitboard bit = Dames::Bit(Dames::BitDeCase(numero));
        char lettre = alphabet.vide;
        for (Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir})
            if (position.De(camp) & bit)
                lettre = (position.dames & bit) ? alphabet.dame[Dames::Indice(camp)]
                                                : alphabet.pion[Dames::Indice(camp)];
        texte += lettre;
    }
    return texte;
}

} // namespace Protocoles
