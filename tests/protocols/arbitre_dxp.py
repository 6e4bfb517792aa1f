#!/usr/bin/env python3
"""A match maker of our own between two quadrelle followers, as draughts programmers run two
engines against each other: it asks each for a game, the time written as a fraction of a
minute, and passes every move from one to the other. Each follower first gets a request it
cannot play, which it must refuse and then serve the next on the same line; every game must end
by the rules, both sides telling the same result.

    arbitre_dxp.py QUADRELLE [PARTIES] [TEMPS COUPS]
"""
import json
import re
import socket
import sys
import tempfile
import time

from suiveur_dxp import Suiveur

quadrelle = sys.argv[1]
parties = int(sys.argv[2]) if len(sys.argv) > 2 else 2
temps, coups = (sys.argv[3], sys.argv[4]) if len(sys.argv) > 4 else (".25", "999")
assert len(temps) == 3 and len(coups) == 3, (temps, coups)
NOM = "Arbitre".ljust(32)
# Beyond both clocks of a game: a follower that stops answering fails the test, never holds it.
PATIENCE = 120


class Ligne:
    def __init__(self, port):
        self.prise = socket.create_connection(("127.0.0.1", port), timeout=PATIENCE)
        self.tampon = b""

    def envoyer(self, message):
        self.prise.sendall(message.encode("ascii") + b"\0")

    def recevoir(self):
        while b"\0" not in self.tampon:
            recu = self.prise.recv(4096)
            assert recu, "le suiveur a coupé la liaison"
            self.tampon += recu
        message, self.tampon = self.tampon.split(b"\0", 1)
        return message.decode("ascii")


def demande(couleur, depart="A"):
    return "R01" + NOM + couleur + temps + coups + depart


def jouer(blancs, noirs):
    """One game, White's follower first; the plies and the result as White sees it."""
    for ligne, couleur in ((blancs, "W"), (noirs, "Z")):
        ligne.envoyer(demande(couleur))
    for ligne in (blancs, noirs):
        reponse = ligne.recevoir()
        assert reponse.startswith("A") and reponse.endswith("0"), reponse
    trait, autre, demi_coups = blancs, noirs, 0
    while True:
        message = trait.recevoir()
        autre.envoyer(message)
        if message.startswith("E"):
            break
        assert message.startswith("M"), message
        trait, autre, demi_coups = autre, trait, demi_coups + 1
    # The other side's own game end, or its answer to this one.
    reponse = autre.recevoir()
    assert reponse.startswith("E"), reponse
    trait.envoyer(reponse)
    # Each reason from its sender's side: 1 it loses, 2 a draw, 3 it wins.
    raisons = {trait: message[1], autre: reponse[1]}
    assert {raisons[blancs], raisons[noirs]} in ({"1", "3"}, {"2"}), raisons
    return demi_coups, {"1": "0-2", "2": "1-1", "3": "2-0"}[raisons[blancs]]


with tempfile.TemporaryDirectory() as dossier:
    suiveurs = []
    try:
        for k in range(2):
            suiveurs.append(Suiveur(quadrelle, dossier, f"suiveur{k}"))
        lignes = [Ligne(suiveur.port) for suiveur in suiveurs]
        # A black man on its crowning row: no game can start there.
        for ligne in lignes:
            ligne.envoyer(demande("W", "BW" + "e" * 45 + "zeeee"))
            assert ligne.recevoir() == "A" + "Quadrelle".ljust(32) + "2"
        debut = time.monotonic()
        resultats = []
        for k in range(parties):
            blancs, noirs = lignes[k % 2], lignes[1 - k % 2]
            demi_coups, resultat = jouer(blancs, noirs)
            resultats.append({"blancs": k % 2, "resultat": resultat, "demi_coups": demi_coups})
        duree = time.monotonic() - debut
        for suiveur in suiveurs:
            suiveur.attendre_parties(parties)
    finally:
        for suiveur in suiveurs:
            suiveur.arreter()
    print(json.dumps({"temps": temps, "parties": resultats, "duree_s": round(duree, 1)}))

    for suiveur in suiveurs:
        texte = suiveur.journal()
        assert texte.count("Demande de partie refusée") == 1, texte
        assert texte.count("Partie finie") == parties, texte
        assert "interrompue" not in texte and "Liaison fermée" not in texte, texte
        vues = re.findall(r"Partie finie : (\S+) en (\d+) demi-coups", texte)
        assert vues == [(r["resultat"], str(r["demi_coups"])) for r in resultats], (vues, texte)
