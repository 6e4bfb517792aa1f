#pragma once

#include "rules/pdn.h"
#include "study/revue.h"

#include <string>
#include <vector>

namespace Etude {

// A score from White's side in hundredths of a man, as players read it: in men, one decimal,
// its sign, "+1,2", "-0,4", "0,0"; a win found, whose side it is.
std::string TexteScore(int pourLesBlancs);
// The same in the window's words: "gain des Blancs", and the decimal comma of "+0,3".
std::string TexteScoreTraduit(int pourLesBlancs);

// What a reviewed game says after each move in PDN: its mark's annotation, the score it left
// and, for a marked move, the better one; in the window's words.
std::vector<Dames::NoteDeCoup> NotesDeLaRevue(const std::vector<CoupRevu>& revus);

} // namespace Etude
