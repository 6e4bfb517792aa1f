// The weights file of the tree, linked into the program byte for byte (QUADRELLE_POIDS, set by
// the build, which rebuilds this file when the weights change).
asm(".section .rodata\n"
    ".balign 16\n"
    ".global quadrelle_poids_debut\n"
    ".hidden quadrelle_poids_debut\n"
    "quadrelle_poids_debut:\n"
    ".incbin \"" QUADRELLE_POIDS "\"\n"
    ".global quadrelle_poids_fin\n"
    ".hidden quadrelle_poids_fin\n"
    "quadrelle_poids_fin:\n"
    ".previous\n");
