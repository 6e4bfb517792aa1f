"""The white player's moves on a board read off the screen (damier.py's "plateau"), in the
order a test tries them: captures first, as they are compulsory, then the plain moves that
offer a piece to the computer, which bring the game to its end sooner; and whether a board
read after a move shows the computer's answer."""

from damier import CasesNoires

Directions = [(-1, -1), (-1, 1), (1, -1), (1, 1)]


def grille(plateau):
    return {(c // 10, c % 10): piece for c, piece in zip(CasesNoires, plateau)}


def numero(case):
    return case[0] * 10 + case[1]


def glisse(g, case, direction):
    """The squares met from the case in one direction, up to the edge."""
    (r, c), (dr, dc) = case, direction
    while (r + dr, c + dc) in g:
        r, c = r + dr, c + dc
        yield (r, c)


def prises(g, case):
    """Where the piece on the case lands taking one piece: a man jumps the next square in any
    direction, a king flies over empty squares, one black piece, and lands beyond."""
    for direction in Directions:
        chemin = list(glisse(g, case, direction))
        if g[case] == "b":
            chemin = chemin[:2]
        else:
            while chemin and g[chemin[0]] == ".":
                chemin.pop(0)
        if len(chemin) < 2 or g[chemin[0]] not in "nN":
            continue
        for arrivee in chemin[1:] if g[case] == "B" else chemin[1:2]:
            if g[arrivee] != ".":
                break
            yield arrivee


def pas(g, case):
    for direction in Directions if g[case] == "B" else Directions[:2]:
        for arrivee in glisse(g, case, direction):
            if g[arrivee] != ".":
                break
            yield arrivee
            if g[case] == "b":
                break


def apres(g, depart, arrivee, prise=None):
    suite = dict(g)
    suite[arrivee], suite[depart] = g[depart], "."
    if prise:
        suite[prise] = "."
    return suite


def don(g, depart, arrivee):
    """How well the move gives a piece away: 2 when a black man can take it and white cannot
    take back, 1 when it can be taken, 0 otherwise."""
    g = apres(g, depart, arrivee)
    r, c = arrivee
    note = 0
    for dr, dc in Directions:
        noir, derriere = (r + dr, c + dc), (r - dr, c - dc)
        if g.get(noir) not in ("n", "N") or g.get(derriere) != ".":
            continue
        pris = apres(g, noir, derriere, arrivee)
        reprise = any(True for case in pris if pris[case] in "bB" for _ in prises(pris, case))
        note = max(note, 1 if reprise else 2)
    return note


def candidats(plateau, suite=None):
    """(from, to) square numbers; during a sequence of captures, the piece that has just
    taken comes first."""
    g = grille(plateau)
    blancs = sorted((case for case in g if g[case] in "bB"), key=lambda case: numero(case) != suite)
    coups = [(d, a) for d in blancs for a in prises(g, d)]
    simples = [(d, a) for d in blancs for a in pas(g, d)]
    simples.sort(key=lambda coup: -don(g, *coup))
    return [(numero(d), numero(a)) for d, a in coups + simples]


def repondu(avant, coup, apres):
    """Whether the board read after the player's move (from, to) shows the computer's answer,
    or needs none as the player's capture goes on: a black piece on a square it did not hold,
    or a white piece taken."""
    blancs = [sum(piece in "bB" for piece in p) for p in (avant, apres)]
    if blancs[1] < blancs[0] or any(b in "nN" and a not in "nN" for a, b in zip(avant, apres)):
        return True
    depart, arrivee = divmod(coup[0], 10), divmod(coup[1], 10)
    return arrivee in prises(grille(avant), depart) and any(prises(grille(apres), arrivee))
