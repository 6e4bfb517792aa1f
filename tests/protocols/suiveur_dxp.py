"""A quadrelle follower for the DamExchange tests: listening on a free port of this machine,
its log kept in a file."""
import json
import os
import subprocess
import time


class Suiveur:
    def __init__(self, quadrelle, dossier, nom, *options):
        # The follower writes in append mode and the log is read through a file of its own:
        # sharing one offset, a read could move the follower's next line back over the first.
        self.chemin = os.path.join(dossier, nom + ".txt")
        self.fichier = open(self.chemin, "a")
        self.processus = subprocess.Popen(
            [quadrelle, "dxp", "--ecoute", "127.0.0.1:0", *options], stdout=subprocess.PIPE,
            stderr=self.fichier, text=True)
        ecoute = json.loads(self.processus.stdout.readline())
        assert ecoute["adresse"] == "127.0.0.1" and ecoute["port"] > 0, ecoute
        self.port = ecoute["port"]

    def journal(self):
        with open(self.chemin) as journal:
            return journal.read()

    def attendre_parties(self, parties, delai=30):
        """Until the log tells that many games finished: the other side may learn the end of the
        last one before the follower has written it."""
        limite = time.monotonic() + delai
        while self.journal().count("Partie finie") < parties:
            assert time.monotonic() < limite, self.journal()
            time.sleep(0.05)

    def arreter(self):
        self.processus.terminate()
        self.processus.wait(timeout=10)
