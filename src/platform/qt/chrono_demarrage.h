#pragma once

// With QUADRELLE_CHRONO set in the environment, says on stderr how long after the start of
// the process the board was first shown; silent otherwise.
void NoterPremierDessin();
