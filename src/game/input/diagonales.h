#pragma once

// The diagonal from the origin to the drop square of a king, told by the difference alone, as
// the rules check tells it; 0 when there is none.
inline int DirectionDame(int origine, int arrivee) {
    if (arrivee > origine && (arrivee - origine) % 9 == 0) return 9;
    if (arrivee > origine && (arrivee - origine) % 11 == 0) return 11;
    if (arrivee < origine && (origine - arrivee) % 9 == 0) return -9;
    if (arrivee < origine && (origine - arrivee) % 11 == 0) return -11;
    return 0;
}
