#!/usr/bin/env python3
"""coups.py's reading of a board after the player's move: whether the computer's answer is
on it, as the window may show the player's move alone, or the computer's move half written.
Squares are numbered as the window lays them out, row * 10 + column, black at the top.

  coups_test.py
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from coups import repondu  # noqa: E402
from damier import CasesNoires  # noqa: E402


def plateau(pieces):
    """The board string of damier.py from {square: piece}."""
    return "".join(pieces.get(case, ".") for case in CasesNoires)


class Reponse(unittest.TestCase):
    def test_reponses(self):
        # (what it shows, before, move, board read, answer seen)
        cas = [
            ("the player's move alone", {61: "b", 14: "n"}, (61, 50), {50: "b", 14: "n"}, False),
            ("and the computer's man moved", {61: "b", 14: "n"}, (61, 50), {50: "b", 25: "n"},
             True),
            ("the computer's man lifted, not yet put down", {61: "b", 14: "n"}, (61, 50),
             {50: "b"}, False),
            ("the player's move, next to a piece it could take: an answer due",
             {61: "b", 41: "n"}, (61, 52), {52: "b", 41: "n"}, False),
            ("the computer takes the man just moved", {61: "b", 41: "n"}, (61, 52),
             {63: "n"}, True),
            ("the computer takes back, landing where the piece the player took stood",
             {74: "b", 63: "n", 41: "n", 5: "n"}, (74, 52), {63: "n", 5: "n"}, True),
            ("the player's capture goes on: no answer due", {61: "b", 52: "n", 34: "n"},
             (61, 43), {43: "b", 34: "n"}, True),
            ("the player's capture is over: an answer due", {61: "b", 52: "n", 1: "n"},
             (61, 43), {43: "b", 1: "n"}, False),
            ("a king's capture over with a black piece beyond reach", {90: "B", 81: "n", 5: "n"},
             (90, 63), {63: "B", 5: "n"}, False),
        ]
        for quoi, avant, coup, apres, attendu in cas:
            with self.subTest(quoi):
                self.assertEqual(repondu(plateau(avant), coup, plateau(apres)), attendu)


if __name__ == "__main__":
    unittest.main()
