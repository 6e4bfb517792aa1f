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

// A score from White's side as PDN's comments give it, in men with a decimal point whatever
// the language: "[%eval 0.30]", "[%eval -1.25]"; a win found in n moves "[%eval #n]", and
// "[%eval #-n]" for Black's.
std::string CommentaireEval(int pourLesBlancs);

// The review written into the game's main line, its k-th move by the k-th move reviewed:
// the mark as a numeric annotation ($6 ?!, $2 ?, $4 ??) beside the annotator's own, the score
// the move left as an eval comment (in the stead of one written before), and for a marked
// move the engine's better one as a variation with its score, unless a variation already
// plays it. Nothing else of the game changes.
void AnnoterPartie(Dames::PartiePdn& partie, const std::vector<CoupRevu>& revus);

} // namespace Etude
