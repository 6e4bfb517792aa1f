#!/usr/bin/env python3
"""Writes the saved games that the tests, the benchmarks and the fuzzer read, in the game's
current .dam layout (Windows-1252 text, CR LF line ends, 107 lines), and one in the older
layout of 149 lines that the game still reads.

Each position is drawn as ten rows of ten characters, row 0 (the computer's side) first:
'-' light square, '.' empty, 'o' player's man, 'x' computer's man, 'O' player's king,
'X' computer's king, '*' a square a piece has just left.

    python3 tools/fixtures.py [tests/fixtures]
"""
import pathlib
import sys

CODES = {'-': 255, '.': 0, 'o': 1, 'x': 2, 'O': 3, 'X': 4, '*': 10}

# (file, drawing, pieces of the player on the pile, of the computer, player has black, level)
PARTIES = [
    # The starting position, as a new game saved at once.
    ("depart.dam", """
        -x-x-x-x-x
        x-x-x-x-x-
        -x-x-x-x-x
        x-x-x-x-x-
        -.-.-.-.-.
        .-.-.-.-.-
        -o-o-o-o-o
        o-o-o-o-o-
        -o-o-o-o-o
        o-o-o-o-o-
    """, 0, 0, False, 1),
    # The player's king on 56 faces the computer's man on 45: found by both passes.
    ("dame_contre_pion.dam", """
        -.-.-.-.-.
        .-.-.-.-.-
        -.-x-.-.-.
        .-.-.-.-.-
        -.-.-x-.-.
        .-.-.-O-.-
        -.-.-.-.-.
        .-o-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
    """, 17, 18, True, 2),
    # A middle game with kings of both sides and the marks of a move, for the pictures.
    ("milieu_dessin.dam", """
        -x-.-x-.-X
        .-x-.-*-x-
        -.-x-.-.-.
        x-.-*-x-.-
        -.-o-.-.-.
        .-.-.-o-*-
        -o-.-.-O-.
        .-o-.-.-o-
        -.-o-*-o-.
        X-.-.-.-.-
    """, 11, 9, False, 1),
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
    # The man on 63 must take 52 then 32; the man on 67 has nothing to take.
    ("rafle_pion.dam", """
        -.-.-x-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-x-.-.-.-
        -.-.-.-.-.
        .-x-.-.-.-
        -.-o-.-o-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        """, 18, 17, False, 1),
    # The player's one man stands on 10 behind the computer's man on 1: no move is left.
    ("joueur_bloque.dam", """
        -x-.-.-.-.
        o-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        """, 19, 19, True, 3),
    # Stepping 63 to 54 offers a man to the computer's man on 45, which takes it and lands on
    # 63 (the man on 81 stops it going on over 72), where the man on 72 takes it back: the
    # computer has nothing left.
    ("reprise.dam", """
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
        -.-.-x-.-.
        .-.-.-.-.-
        -.-o-.-.-.
        .-o-.-.-.-
        -o-.-.-.-.
        .-.-.-.-.-
        """, 17, 19, False, 1),
]

# The older layout: any first line, 21 lines ignored, the cells with "Zero " for an empty
# square, "5" for a light one and a blank after a piece, 23 lines ignored, then the piles,
# the colour in words and the level.
ANCIENNE = ("ancienne.dam", """
        -.-.-x-x-.
        x-.-.-x-.-
        -x-x-.-.-.
        .-.-x-.-.-
        -.-.-.-o-.
        .-o-.-.-.-
        -.-.-o-.-o
        o-.-o-.-.-
        -o-.-.-.-.
        .-.-.-O-.-
        """, 11, 13, True, 2)

# Cut short after its third cell, whose line is not a number.
ENDOMMAGEE = ("endommagee.dam", ["Fichier de sauvegarde", "Quadrelle", "255", "abc"])


def cellules(dessin):
    cases = [CODES[c] for c in dessin if c in CODES]
    assert len(cases) == 100, len(cases)
    return cases


def ecrire_lignes(dossier, nom, lignes):
    texte = "".join(ligne + "\r\n" for ligne in lignes)
    (dossier / nom).write_bytes(texte.encode("cp1252"))


def ecrire(dossier, nom, dessin, tas_joueur, tas_ordi, noirs, niveau):
    lignes = ["Fichier de sauvegarde", "Quadrelle v.2 \u00a9 Tarvel "]
    lignes += [str(code) for code in cellules(dessin)]
    lignes += ["C'est \u00e0 vous de jouer...", str(tas_joueur), str(tas_ordi),
               "COULEURINVERSE=" + ("true" if noirs else "false"), "niveau=%d" % niveau]
    ecrire_lignes(dossier, nom, lignes)


def ecrire_ancienne(dossier, nom, dessin, tas_joueur, tas_ordi, noirs, niveau):
    ancien = {0: "Zero ", 255: "5"}
    lignes = ["Partie de dames"] + ["-"] * 21
    lignes += [ancien.get(code, "%d " % code) for code in cellules(dessin)]
    lignes += ["-"] * 23
    lignes += [str(tas_joueur), str(tas_ordi) + " ", "Noir " if noirs else "Blanc ", str(niveau)]
    ecrire_lignes(dossier, nom, lignes)


def main():
    dossier = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures")
    for partie in PARTIES:
        ecrire(dossier, *partie)
    ecrire_ancienne(dossier, *ANCIENNE)
    ecrire_lignes(dossier, *ENDOMMAGEE)


if __name__ == "__main__":
    main()
