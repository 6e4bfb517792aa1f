#pragma once

// The game's words are French; the window may show them in another language. lupdate finds
// each text marked with this macro, in any room; to the compiler it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
