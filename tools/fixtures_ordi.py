#!/usr/bin/env python3
"""Writes the saved games that the computer's move is tested and measured on.

Each position is drawn as ten rows of ten characters, row 0 first:
'-' light square, '.' empty, 'o' player's man, 'x' computer's man,
'O' player's king, 'X' computer's king.
The files use the current layout: Windows-1252, CR LF.

    python3 tools/fixtures_ordi.py tests/fixtures
"""
import pathlib
import sys

CODES = {'-': 255, '.': 0, 'o': 1, 'x': 2, 'O': 3, 'X': 4}

# (file, drawing, pieces of the player on the pile, of the computer, player has black, level)
PARTIES = [
    # A crowded middle game: kings on both sides, captures on offer to both.
    ("milieu.dam", """
        -x-x-x-.-.
        x-.-x-x-.-
        -x-x-.-x-X
        x-.-x-x-.-
        -x-o-x-x-.
        .-o-.-o-O-
        -o-.-.-o-.
        .-o-o-.-o-
        -x-o-.-.-.
        O-.-.-o-.-
    """, 6, 2, False, 3),
    # The computer's men are all blocked and it has no king: it cannot move.
    ("bloque.dam", """
        -.-.-.-.-.
        .-.-.-x-.-
        -.-.-o-o-.
        .-.-o-.-o-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
    """, 16, 19, False, 2),
    # Nothing of the computer is left on the board.
    ("gagnee.dam", """
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-o-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
    """, 19, 20, True, 1),
]


def cellules(dessin):
    cases = [CODES[c] for c in dessin if c in CODES]
    assert len(cases) == 100, len(cases)
    return cases


def ecrire(dossier, nom, dessin, tas_joueur, tas_ordi, noirs, niveau):
    lignes = ["Fichier de sauvegarde", "Quadrelle v.2 \u00a9 Tarvel "]
    lignes += [str(code) for code in cellules(dessin)]
    lignes += ["C'est \u00e0 vous de jouer...", str(tas_joueur), str(tas_ordi),
               "COULEURINVERSE=" + ("true" if noirs else "false"), "niveau=%d" % niveau]
    texte = "".join(ligne + "\r\n" for ligne in lignes)
    (dossier / nom).write_bytes(texte.encode("cp1252"))


def main():
    dossier = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures")
    for partie in PARTIES:
        ecrire(dossier, *partie)


if __name__ == "__main__":
    main()
