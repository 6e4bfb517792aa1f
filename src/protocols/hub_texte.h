#pragma once

#include "rules/position.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Protocoles {

// A Hub line: a command, then key=value, key="value with blanks" and bare flags.
struct LigneHub {
    std::string commande;
    std::map<std::string, std::string, std::less<>> valeurs;
    std::vector<std::string> drapeaux;

    std::optional<std::string> Valeur(std::string_view cle) const;
    bool Drapeau(std::string_view nom) const;
};

LigneHub LireLigneHub(std::string_view ligne);
// A value as a Hub line carries it: quoted when it holds a blank or is empty.
std::string ValeurHub(std::string_view valeur);

// A move in the Hub form: "32-28", or a capture's start, end and every piece it takes,
// "28x19x23".
std::string NoterCoupHub(const Dames::Coup& coup);
// The legal move (official rules) that the text names, the pieces taken in any order; a
// capture given by its start and end alone is read when no other joins them. Otherwise the
// French reason.
std::variant<Dames::Coup, std::string> LireCoupHub(std::string_view texte,
                                                   const Dames::Position& position);

} // namespace Protocoles
