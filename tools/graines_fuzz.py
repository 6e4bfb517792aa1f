#!/usr/bin/env python3
"""Writes the seeds of the fuzzers (fuzz/graines/NOM/): a few inputs each, in the forms its
reader meets, from which the fuzzer starts. The saved games' fuzzer starts from the fixtures.

    python3 tools/graines_fuzz.py [fuzz/graines]
"""
import pathlib
import sys

NOM_DXP = 'Quadrelle'.ljust(32)
OUVERTURE_HUB = 'W' + 'b' * 20 + 'e' * 10 + 'w' * 20
OUVERTURE_DXP = 'W' + 'z' * 20 + 'e' * 10 + 'w' * 20
# Black to move: a king on 6, men on 17-19, White's men on 30-33 and a king on 34.
DAMES_HUB = 'B' + 'e' * 5 + 'B' + 'e' * 10 + 'b' * 3 + 'e' * 10 + 'w' * 4 + 'W' + 'e' * 16


def messages_dxp(*messages):
    """Messages as the line carries them, each ending with its NUL."""
    return b''.join(m.encode('ascii') + b'\0' for m in messages)


GRAINES = {
    # FEN: plain, with kings, with ranges, blanks and a final dot, and sides with no piece.
    'fen/depart.fen': 'W:W31-50:B1-20',
    'fen/dames.fen': 'B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24',
    'fen/suites.fen': ' W : BK4-6,12 : W32, 33,K46-48 .',
    'fen/vide.fen': 'B:W:B',
    # Moves: a FEN, then a move a line; or moves alone, from the opening position.
    'coup/ouverture.txt': 'W:W31-50:B1-20\n34-29\n19-23\n33-28\n23x34\n40x29\n17-22\n28x17\n',
    'coup/classique.txt':
        'B:W28,32,37,38,43,K48:BK1,12,13,17,19,24\n17-21\n43-39\n19-23\n28x30\n1-7\n48-42\n',
    'coup/chemin.txt': 'B:W8,17,18,27,28:B12\n12x21x32x23x12x3\n12x3\n',
    'coup/sans_fen.txt': '32-28\n18-23\n28x19\n14x23\n',
    # Hub: a session as an interface speaks it.
    'hub/session.txt':
        'hub\nset-param name=variant value=normal\nset-param name=tt-size value=16\ninit\n'
        f'pos pos={OUVERTURE_HUB} moves="32-28 19-23 28x19x23"\n'
        'level time=60 inc=0.5 moves=40\ngo think\nstop\nquit\n',
    'hub/position.txt':
        f'pos pos={DAMES_HUB}\nlevel depth=8\nlevel move-time=1.5\nlevel nodes=100000\n'
        'level infinite\ngo analyze\nping\n',
    # DamExchange: a game from the opening, and one from a position given.
    'dxp/partie.bin': messages_dxp(
        'R01' + NOM_DXP + 'Z005050A', 'A' + NOM_DXP + '0', 'M0012322800', 'M0003192300',
        'M000128190123', 'CBonjour', 'E20', 'E21'),
    'dxp/position.bin': messages_dxp(
        'R01' + NOM_DXP + 'W010000B' + OUVERTURE_DXP, 'A' + NOM_DXP + '2', 'B005W', 'K1', 'K0',
        'E01'),
    # Fields a terminal would obey, which a refusal once quoted as they came.
    'dxp/illisibles.bin': messages_dxp(
        'M0001281\x190123', 'B012\x1b', 'R01' + NOM_DXP + 'W010000B\x7f' + 'e' * 50),
    # PDN, beside the fixtures: a FEN pasted, and a Latin-1 file with CR LF, escapes, marks,
    # a line set aside, comments and variations within variations.
    'pdn/coller.txt': 'W:W31-35,K46:B1-5,K6.',
    'pdn/latin1_crlf.pdn': (
        '[Event "Tournoi d\xe9partemental"]\r\n[White "L\\"ancien\\\\"]\r\n[Result "0-1"]\r\n'
        '[GameType "20,W,10,10,N2,0"]\r\n\r\n% une ligne mise de c\xf4t\xe9\r\n'
        '1. 32-28! 19-23?! $3 2. 28x19 ; la suite\r\n'
        '14x23 (2... 13x24 {note (sans fin)} (2... 14x23)) 3. ... 0-1\r\n').encode('latin-1'),
    'pdn/noirs.pdn':
        '[FEN "B:W28,32,37,38,43,K48:BK1,12,13,17,19,24"]\n[SetUp "1"]\n'
        '1... 17-21 2. 43-39 19-23 *\n\n[Event "deux"]\n1. 32-28 18-23 2. 28x19 14x23 1-1\n',
}


def main():
    dossier = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'fuzz/graines')
    for nom, contenu in GRAINES.items():
        chemin = dossier / nom
        chemin.parent.mkdir(parents=True, exist_ok=True)
        chemin.write_bytes(contenu if isinstance(contenu, bytes) else contenu.encode('utf-8'))


if __name__ == '__main__':
    main()
