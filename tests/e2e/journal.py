#!/usr/bin/env python3
"""The journal of games as a player meets it.

  journal.py jouer  CAPTURE_ECRAN DOSSIER JOURNAL [CAPTURES]  moves typed, each in the file
  journal.py relire CAPTURE_ECRAN DOSSIER JOURNAL [CAPTURES]  the file after a kill -9
  journal.py revoir CAPTURE_ECRAN DOSSIER JOURNAL [CAPTURES]  "Mes parties" lists it, and
                                                              the game goes on from its end
"""

import os
import re
import shutil
import sys
import time

import fenetres
from coups import candidats
from pilote import Pilote, echec

Tours = 3
Etat = "coups_joues"


def parties(chemin):
    """The games of the file: their tags and their moves, comments and results left out."""
    if not os.path.exists(chemin):
        return []
    with open(chemin, encoding="utf-8") as f:
        texte = f.read()
    lues = []
    for bloc in re.split(r"\n(?=\[Event )", texte):
        etiquettes = dict(re.findall(r'^\[(\w+) "([^"]*)"\]', bloc, re.M))
        coups = re.sub(r"\{[^}]*\}|^\[.*$", "", bloc, flags=re.M)
        lues.append((etiquettes, re.findall(r"\b\d+[-x]\d+(?:x\d+)*\b", coups)))
    return lues


def attendre_coups(chemin, combien, delai=30):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        lues = parties(chemin)
        if lues and len(lues[-1][1]) >= combien:
            return lues[-1]
        time.sleep(0.1)
    echec(f"le journal n'a pas {combien} coups : {parties(chemin)}")


def numero(indice):
    """The number of a square as players count it, White at the bottom."""
    return indice // 10 * 5 + indice % 10 // 2 + 1


def garder(pilote, captures, nom):
    if captures:
        shutil.copy(pilote.chemin, f"{captures}/{nom}.ppm")


def taper(pilote):
    depart, arrivee = candidats(pilote.plateau_stable())[0]
    prise = abs(depart // 10 - arrivee // 10) > 1
    texte = f"{numero(depart)}{'x' if prise else '-'}{numero(arrivee)}"
    pilote.xdotool("mousemove", 20, 400, "click", 1, "type", "--delay", "50", texte)
    pilote.xdotool("key", "Return")
    print("tapé :", texte)


def jouer(pilote, journal, dossier):
    """Each move typed is in the file once played, and the computer's answer after it."""
    joues = 0
    for _ in range(Tours):
        taper(pilote)
        # The player's move, then the computer's answer, each written once played.
        attendre_coups(journal, joues + 1)
        partie = attendre_coups(journal, joues + 2)
        joues = len(partie[1])
    etiquettes = partie[0]
    for nom, valeur in [("Result", "*"), ("Regles", "classiques"), ("GameType", "20"),
                        ("Black", "Quadrelle niveau 1")]:
        if etiquettes.get(nom) != valeur:
            echec(f"[{nom}] vaut « {etiquettes.get(nom)} », attendu « {valeur} »")
    with open(f"{dossier}/{Etat}", "w") as f:
        f.write(f"{joues} {pilote.plateau_stable()}")
    print("joués :", " ".join(partie[1]))


def relire(journal, dossier):
    with open(f"{dossier}/{Etat}") as f:
        joues = int(f.read().split()[0])
    lues = parties(journal)
    if len(lues) != 1 or len(lues[0][1]) != joues:
        echec(f"après kill -9, le journal tient {lues}, {joues} coups attendus")


def revoir(pilote, journal, dossier, captures):
    with open(f"{dossier}/{Etat}") as f:
        plateau = f.read().split()[1]
    pilote.plateau_stable()
    pilote.touche("ctrl+j")
    if not fenetres.ouverte("Mes parties", 30):
        echec("« Mes parties » ne s'ouvre pas")
    time.sleep(0.5)
    pilote.ecran()
    garder(pilote, captures, "mes_parties")
    fenetres.clavier("Mes parties")
    pilote.xdotool("key", "alt+c")
    if not fenetres.fermee("Mes parties", 30):
        echec("« Continuer la partie » ne ferme pas la liste")
    # The game in progress, a new one, has no move: nothing is asked before it goes.
    lu = pilote.attendre_plateau(plateau)
    garder(pilote, captures, "continuee")
    if lu != plateau:
        echec(f"la partie reprise montre {lu}, attendu {plateau}")
    if len(parties(journal)) != 1:
        echec("le journal a changé en reprenant une partie")


def main():
    action, capture, dossier, journal = sys.argv[1:5]
    captures = sys.argv[5] if len(sys.argv) > 5 else ""
    pilote = Pilote(capture, dossier)
    if action == "jouer":
        jouer(pilote, journal, dossier)
    elif action == "relire":
        relire(journal, dossier)
    else:
        revoir(pilote, journal, dossier, captures)


if __name__ == "__main__":
    main()
