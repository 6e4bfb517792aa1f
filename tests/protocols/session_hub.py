#!/usr/bin/env python3
"""A Hub session with `quadrelle hub`, as an analysis interface drives it through pipes: every
command answered, each level searched, and stop during an analysis answered with done. The
time from stop to done is measured and printed (ESSAIS times, 10 by default).

    session_hub.py QUADRELLE [ESSAIS]
"""
import os
import select
import statistics
import subprocess
import sys
import time

quadrelle = sys.argv[1]
essais = int(sys.argv[2]) if len(sys.argv) > 2 else 10
DEPART = "W" + "b" * 20 + "e" * 10 + "w" * 20

hub = subprocess.Popen([quadrelle, "hub"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                       bufsize=0)
tampon = b""


def envoyer(ligne):
    hub.stdin.write((ligne + "\n").encode())


def lire(delai=60.0):
    """The next line of the engine, or None after the delay."""
    global tampon
    limite = time.monotonic() + delai
    while b"\n" not in tampon:
        reste = limite - time.monotonic()
        if reste <= 0 or not select.select([hub.stdout], [], [], reste)[0]:
            return None
        morceau = os.read(hub.stdout.fileno(), 65536)
        if not morceau:
            return None
        tampon += morceau
    ligne, tampon = tampon.split(b"\n", 1)
    return ligne.decode()


def attendre(debut, delai=60.0):
    """The lines up to the first that begins so, that one last."""
    lues = []
    while True:
        ligne = lire(delai)
        assert ligne is not None, f"no line beginning with {debut!r} after {lues}"
        lues.append(ligne)
        if ligne.startswith(debut):
            return lues


envoyer("hub")
debut = attendre("wait")
assert debut[0].startswith("id name=Quadrelle version="), debut
assert any(l.startswith("param name=variant") for l in debut), debut
envoyer("set-param name=tt-size value=32")
envoyer("init")
assert attendre("ready") == ["ready"]
envoyer("ping")
assert attendre("pong") == ["pong"]
envoyer("new-game")
envoyer("pos pos=" + DEPART + ' moves="32-28 19-23 28x19x23 14x23"')
for niveau in ("depth=6", "nodes=50000", "move-time=0.3", "time=60 moves=40",
               "time=30 inc=1"):
    envoyer("level " + niveau)
    envoyer("go think")
    lignes = attendre("done move=")
    assert any(l.startswith("info depth=") for l in lignes), (niveau, lignes)
envoyer("pos pos=X")
assert attendre("error")[-1].startswith("error message="), "a bad position"
envoyer("pos pos=" + DEPART + ' moves="32-28 28-23"')
assert attendre("error")[-1].startswith("error message="), "an illegal move"
envoyer("ce que le moteur ne connait pas")

durees = []
envoyer("level infinite")
for _ in range(essais):
    envoyer("pos pos=" + DEPART)
    envoyer("go analyze")
    attendre("info depth=8")
    time.sleep(0.3)
    # What the engine wrote meanwhile is read first: only the answer to stop is timed.
    while lire(0) is not None:
        pass
    envoyer("stop")
    depuis = time.perf_counter()
    lignes = attendre("done move=", 5.0)
    durees.append((time.perf_counter() - depuis) * 1000)
envoyer("quit")
assert hub.wait(timeout=10) == 0
print(f"stop -> done ({essais} fois) : médiane {statistics.median(durees):.2f} ms, "
      f"au plus {max(durees):.2f} ms")
