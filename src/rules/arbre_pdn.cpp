#include "rules/pdn.h"

namespace Dames {

std::vector<std::string> LignePdn::Textes() const {
    std::vector<std::string> textes;
    for (const CoupPdn& coup : coups) textes.push_back(coup.texte);
    return textes;
}

// White's move and Black's answer share a number: Black's first move in a line counts one
// half-move more.
LignePdn::Numero LignePdn::NumeroDu(std::size_t k) const {
    const std::size_t rang = k + (camp == Camp::Noir ? 1 : 0);
    return {numero + static_cast<int>(rang / 2), rang % 2 == 0 ? Camp::Blanc : Camp::Noir};
}

// Written out because a line holds moves that hold lines.
bool LignePdn::operator==(const LignePdn& autre) const {
    return numero == autre.numero && camp == autre.camp && coups == autre.coups &&
           commentaires == autre.commentaires;
}

} // namespace Dames
