#!/usr/bin/env python3
"""Writes the small saved games that the tests of the player's moves read, in the game's
current .dam layout: Windows-1252 text, CR LF line ends, 107 lines.

Run from the top of the source tree:  python3 tools/fixtures_dam.py
"""
from pathlib import Path

CODES = {'-': 255, '.': 0, 'o': 1, 'x': 2, 'O': 3, 'X': 4, '*': 10}

# Each position is ten rows of ten squares, row 0 (the computer's side) first:
# '-' light square, '.' empty, 'o'/'O' the player's man/king, 'x'/'X' the computer's.
PARTIES = {
    # The man on 63 must take 52 then 32; the man on 67 has nothing to take.
    'rafle_pion.dam': dict(plateau="""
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
        """, tas_joueur=18, tas_ordi=17, noirs=False, niveau=1),
    # The player's one man stands on 10 behind the computer's man on 1: no move is left.
    'joueur_bloque.dam': dict(plateau="""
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
        """, tas_joueur=19, tas_ordi=19, noirs=True, niveau=3),
    # Stepping 63 to 54 offers a man to the computer's man on 45, which takes it and lands on
    # 63 (the man on 81 stops it going on over 72), where the man on 72 takes it back: the
    # computer has nothing left.
    'reprise.dam': dict(plateau="""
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
        """, tas_joueur=17, tas_ordi=19, noirs=False, niveau=1),
}


def cellules(dessin):
    cases = [CODES[c] for c in dessin if c in CODES]
    assert len(cases) == 100, len(cases)
    return cases


def ecrire(nom, plateau, tas_joueur, tas_ordi, noirs, niveau):
    lignes = ['Fichier de sauvegarde', 'Quadrelle v.2 © Tarvel ']
    lignes += [str(code) for code in cellules(plateau)]
    lignes += ["C'est à vous de jouer...", str(tas_joueur), str(tas_ordi),
               'COULEURINVERSE=' + ('true' if noirs else 'false'), 'niveau=' + str(niveau)]
    chemin = Path('tests/fixtures') / nom
    chemin.write_bytes(''.join(ligne + '\r\n' for ligne in lignes).encode('cp1252'))


if __name__ == '__main__':
    for nom, partie in PARTIES.items():
        ecrire(nom, **partie)
