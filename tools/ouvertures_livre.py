#!/usr/bin/env python3
"""Openings where the book plays: the positions of the opening book of at most N plies from
the opening position, written again and again to so many lines, so that a match plays each
several times: the book draws its move at random among those near the best, and the games
differ.

    python3 tools/ouvertures_livre.py [LIVRE] [--plies N] [--lignes N] > resources/ouvertures/ouvertures_livre.txt

Before any capture each ply takes one man a row forward: the plies of a position are the
rows its men have gone."""

import argparse
import itertools


def plies(fen):
    trait, blancs, noirs = fen.split(":")
    cases = lambda texte: [int(c.lstrip("K")) for c in texte[1:].split(",") if c]
    blancs, noirs = cases(blancs), cases(noirs)
    if len(blancs) != 20 or len(noirs) != 20:
        return None
    rangees = lambda liste: sum((c - 1) // 5 for c in liste)
    return (rangees(range(31, 51)) - rangees(blancs)) + (rangees(noirs) - rangees(range(1, 21)))


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("livre", nargs="?", default="resources/livre/livre.txt")
    arguments.add_argument("--plies", type=int, default=2)
    arguments.add_argument("--lignes", type=int, default=200)
    options = arguments.parse_args()
    with open(options.livre, encoding="utf-8") as livre:
        fens = [ligne.split()[0] for ligne in livre.read().splitlines()[1:-1]]
    gardees = [fen for fen in fens if (n := plies(fen)) is not None and n <= options.plies]
    print(f"# {len(gardees)} positions of the book of at most {options.plies} plies, "
          f"{options.lignes} lines: python3 tools/ouvertures_livre.py --plies {options.plies} "
          f"--lignes {options.lignes}")
    for fen in itertools.islice(itertools.cycle(gardees), options.lignes):
        print(fen)


if __name__ == "__main__":
    main()
