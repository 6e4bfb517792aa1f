#pragma once

// With QUADRELLE_CHRONO set in the environment, says on stderr how long after the start of
// the process the board was first shown; silent otherwise.
void NoterPremierDessin();
// Likewise, how long the window's creation spent opening the audio output and starting the
// music's opening.
void NoterOuvertureSon(double millisecondes);
