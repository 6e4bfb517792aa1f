#pragma once

// Text needs a Gui application (the square numbers), the window a widgets one: one for the
// whole test run, made on first use, on the offscreen platform that the tests run under.
void AssurerApplicationGui();
// Ends it, if one was made, before the program's own exit.
void TerminerApplicationGui();
