#!/usr/bin/env python3
"""fenetres.py against an xdotool of our own on PATH, which gives, a call each, the answers
of a scenario (its last one for ever): the titles of the windows, a window gone during the
walk of the tree (xdotool's X error), nothing found, or no screen. No X server is needed.

  fenetres_test.py
"""

import os
import stat
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fenetres  # noqa: E402

# The xdotool of the scenario: at its n-th call, the n-th line of "reponses", or the last.
FauxXdotool = """#!/bin/sh
cd "$(dirname "$0")"
echo x >>appels
n=$(wc -l <appels)
total=$(wc -l <reponses)
[ "$n" -le "$total" ] || n=$total
reponse=$(sed -n "${n}p" reponses)
case $reponse in
    disparue) printf 'X Error of failed request:  BadWindow (invalid Window parameter)\\n' >&2
              printf '  Major opcode of failed request:  3 (X_GetWindowAttributes)\\n' >&2
              exit 1 ;;
    rien) exit 1 ;;
    ecran) echo "Error: Can't open display: :99" >&2; exit 1 ;;
    *) echo "$reponse" | tr '|' '\\n' ;;
esac
"""
Court = 0.5
Long = 60


class Scenario:
    def __init__(self, reponses):
        self.dossier = tempfile.TemporaryDirectory()
        chemin = os.path.join(self.dossier.name, "xdotool")
        with open(chemin, "w") as f:
            f.write(FauxXdotool)
        os.chmod(chemin, stat.S_IRWXU)
        with open(os.path.join(self.dossier.name, "reponses"), "w") as f:
            f.write("\n".join(reponses) + "\n")
        self.path = os.environ["PATH"]
        os.environ["PATH"] = self.dossier.name + os.pathsep + self.path

    def fin(self):
        os.environ["PATH"] = self.path
        self.dossier.cleanup()


class Fenetres(unittest.TestCase):
    def jouer(self, reponses, action):
        scenario = Scenario(reponses)
        self.addCleanup(scenario.fin)
        return action()

    def test_attentes(self):
        # (what it shows, scenario, wait, result)
        cas = [
            ("a window gone is asked again, not taken for a missing box",
             ["disparue", "disparue", "Quadrelle|Enregistrer sous"],
             lambda: fenetres.ouverte("Enregistrer sous", Long), True),
            ("a window gone is not taken for a box closed",
             ["Confirmation", "disparue", "Confirmation"],
             lambda: fenetres.fermee("Confirmation", Court), False),
            ("a box closed once the list is read whole",
             ["Confirmation", "disparue", "Quadrelle"],
             lambda: fenetres.fermee("Confirmation", Long), True),
            ("the whole title must match: the menu is not the main window",
             ["Quadrelle version 2"], lambda: fenetres.ouverte("Quadrelle", Court), False),
            ("a motif matches the title of a saved game",
             ["rien", "Quadrelle [ma partie.dam]"],
             lambda: fenetres.ouverte(r"Quadrelle \[ma partie.dam\]", Long), True),
            ("nothing found is no window, not an error", ["rien"],
             lambda: fenetres.fermee("Confirmation", Long), True),
            ("the titles read again after a window went", ["disparue", "Quadrelle|Confirmation"],
             lambda: fenetres.titres(Long), ["Quadrelle", "Confirmation"]),
            ("a key waits for the box to have the keyboard, not the root, not no window",
             ["", "disparue", "Confirmation"], lambda: fenetres.clavier("Confirmation"), None),
            ("the game's window has the keyboard, whatever game it has open",
             ["Quadrelle [ma partie.dam]"], lambda: fenetres.clavier(), None),
        ]
        for quoi, reponses, action, attendu in cas:
            with self.subTest(quoi):
                resultat = self.jouer(reponses, action)
                self.assertEqual(resultat, attendu)

    def test_echecs(self):
        # (what it shows, scenario, question, message)
        cas = [
            ("windows that keep going end on the deadline, with its own message",
             ["disparue"], lambda: fenetres.titres(Court), "les fenêtres changent sans cesse"),
            ("no screen is no window gone: a failure, xdotool's words kept", ["ecran"],
             lambda: fenetres.ouverte("Quadrelle", Long), "Can't open display: :99"),
            ("a box that never gets the keyboard", ["Quadrelle"],
             lambda: fenetres.clavier("Confirmation"),
             "la boîte « Confirmation » ne prend pas le clavier"),
            ("an open menu is not the game's window", ["Quadrelle version 2"],
             lambda: fenetres.clavier(), "la fenêtre du jeu ne prend pas le clavier"),
        ]
        for quoi, reponses, action, message in cas:
            with self.subTest(quoi), mock.patch.object(fenetres, "DelaiClavier", Court):
                with self.assertRaises(SystemExit) as fin:
                    self.jouer(reponses, action)
                self.assertIn("ÉCHEC : ", str(fin.exception.code))
                self.assertIn(message, str(fin.exception.code))


if __name__ == "__main__":
    unittest.main()
