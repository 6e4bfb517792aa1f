#!/usr/bin/env python3
"""Makes the board's square textures and the window's background textures.

Every picture is drawn from periodic noise, so that a background tiles without a seam, and is
then shifted to its average colour. Standard library only: PNG is written with zlib.
Run from anywhere: python3 tools/textures.py  (writes into resources/textures/).
"""

import math
import os
import random
import struct
import zlib

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "textures")


def ecrire_png(chemin, largeur, hauteur, pixels):
    """pixels: rows of (r, g, b) triples, top row first."""
    brut = bytearray()
    for ligne in pixels:
        brut.append(0)  # no filter
        for r, g, b in ligne:
            brut += bytes((r, g, b))

    def bloc(nom, donnees):
        return (struct.pack(">I", len(donnees)) + nom + donnees
                + struct.pack(">I", zlib.crc32(nom + donnees) & 0xFFFFFFFF))

    entete = struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)
    with open(chemin, "wb") as fichier:
        fichier.write(b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete)
                      + bloc(b"IDAT", zlib.compress(bytes(brut), 9)) + bloc(b"IEND", b""))


class BruitPeriodique:
    """Value noise on a lattice of nx by ny cells that wraps round, so the picture tiles."""

    def __init__(self, nx, ny, germe):
        hasard = random.Random(germe)
        self.nx, self.ny = nx, ny
        self.valeurs = [[hasard.random() for _ in range(nx)] for _ in range(ny)]

    def __call__(self, u, v):
        """u, v in cells; returns 0..1."""
        i, j = math.floor(u), math.floor(v)
        fu, fv = u - i, v - j
        fu, fv = fu * fu * (3 - 2 * fu), fv * fv * (3 - 2 * fv)
        i0, i1 = i % self.nx, (i + 1) % self.nx
        j0, j1 = j % self.ny, (j + 1) % self.ny
        haut = self.valeurs[j0][i0] * (1 - fu) + self.valeurs[j0][i1] * fu
        bas = self.valeurs[j1][i0] * (1 - fu) + self.valeurs[j1][i1] * fu
        return haut * (1 - fv) + bas * fv


class Turbulence:
    """A few octaves of periodic noise over a picture of largeur x hauteur; returns 0..1."""

    def __init__(self, largeur, hauteur, cellules_x, cellules_y, octaves, germe):
        self.largeur, self.hauteur = largeur, hauteur
        self.octaves = [BruitPeriodique(cellules_x << k, cellules_y << k, germe * 31 + k)
                        for k in range(octaves)]

    def __call__(self, x, y):
        total, poids, amplitude = 0.0, 0.0, 1.0
        for bruit in self.octaves:
            total += amplitude * bruit(x * bruit.nx / self.largeur, y * bruit.ny / self.hauteur)
            poids += amplitude
            amplitude *= 0.5
        return total / poids


def melange(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(3))


def ramener_a_la_moyenne(pixels, moyenne):
    """Shifts every channel so that the picture's average is the colour asked for."""
    for _ in range(4):
        n = sum(len(ligne) for ligne in pixels)
        for canal in range(3):
            ecart = moyenne[canal] - sum(p[canal] for ligne in pixels for p in ligne) / n
            for ligne in pixels:
                for i, p in enumerate(ligne):
                    q = list(p)
                    q[canal] = min(255.0, max(0.0, p[canal] + ecart))
                    ligne[i] = tuple(q)
    return [[tuple(int(round(c)) for c in p) for p in ligne] for ligne in pixels]


def marbre(largeur, hauteur, fond, veine, nuage, germe, obliquite=(2, 1), force=0.6):
    """Green marble: a clouded ground crossed by thin winding veins."""
    torsion = Turbulence(largeur, hauteur, 3, 3, 4, germe)
    nuages = Turbulence(largeur, hauteur, 2, 2, 3, germe + 7)
    kx, ky = obliquite
    pixels = []
    for y in range(hauteur):
        ligne = []
        for x in range(largeur):
            phase = 2 * math.pi * (kx * x / largeur + ky * y / hauteur) + 7.0 * torsion(x, y)
            proche = 1 - abs(math.sin(phase))
            # a soft halo round each vein, and its thin bright core
            filet = 0.35 * proche ** 3 + 0.65 * proche ** 12
            couleur = melange(fond, nuage, max(0.0, nuages(x, y) - 0.35) * 1.6)
            ligne.append(melange(couleur, veine, force * filet))
        pixels.append(ligne)
    return pixels


def bois(largeur, hauteur, clair, sombre, germe, cernes, fibre=0.12):
    """Wood seen along the grain: stripes of growth rings, wavy, with fine fibres."""
    ondulation = Turbulence(largeur, hauteur, 3, 1, 3, germe)
    fibres = Turbulence(largeur, hauteur, max(8, largeur // 2), 1, 2, germe + 3)
    pixels = []
    for y in range(hauteur):
        ligne = []
        for x in range(largeur):
            phase = 2 * math.pi * (cernes * x / largeur + 0.8 * ondulation(x, y))
            cerne = (0.5 + 0.5 * math.sin(phase)) ** 4
            t = min(1.0, 0.75 * cerne + fibre * (fibres(x, y) - 0.5) * 2 + 0.1)
            ligne.append(melange(clair, sombre, max(0.0, t)))
        pixels.append(ligne)
    return pixels


def liege(largeur, hauteur, clair, sombre, germe):
    """Cork: pressed granules of slightly different shades, with small dark pores."""
    grains = Turbulence(largeur, hauteur, largeur // 4, hauteur // 4, 2, germe)
    tache = Turbulence(largeur, hauteur, 3, 3, 2, germe + 5)
    hasard = random.Random(germe)
    pores = [(hasard.uniform(0, largeur), hasard.uniform(0, hauteur), hasard.uniform(0.8, 1.8))
             for _ in range(largeur * hauteur // 160)]
    pixels = []
    for y in range(hauteur):
        ligne = []
        for x in range(largeur):
            t = 0.55 * grains(x, y) + 0.3 * tache(x, y)
            for px, py, rayon in pores:
                dx = min(abs(x - px), largeur - abs(x - px))
                dy = min(abs(y - py), hauteur - abs(y - py))
                d = math.hypot(dx, dy)
                if d < rayon:
                    t += 0.45 * (1 - d / rayon)
            ligne.append(melange(clair, sombre, min(1.0, t)))
        pixels.append(ligne)
    return pixels


def parchemin(largeur, hauteur, clair, sombre, germe):
    """Parchment: soft mottling and a faint fibre, quiet enough to lie behind the board."""
    taches = Turbulence(largeur, hauteur, 3, 3, 4, germe)
    fibres = Turbulence(largeur, hauteur, 40, 5, 2, germe + 2)
    pixels = []
    for y in range(hauteur):
        ligne = []
        for x in range(largeur):
            t = 0.8 * max(0.0, taches(x, y) - 0.3) + 0.12 * fibres(x, y)
            ligne.append(melange(clair, sombre, t))
        pixels.append(ligne)
    return pixels


def uni(largeur, hauteur, couleur):
    return [[couleur] * largeur for _ in range(hauteur)]


TEXTURES = [
    # file, size, average colour, picture
    ("dark_marble.png", (120, 115), (33, 81, 48),
     lambda l, h: marbre(l, h, (20, 62, 34), (120, 170, 135), (10, 40, 22), 11)),
    ("light_marble.png", (80, 80), (186, 230, 200),
     lambda l, h: marbre(l, h, (200, 240, 212), (110, 160, 128), (225, 250, 232), 23, (1, 2), 0.5)),
    ("dark_brown.png", (80, 80), (132, 57, 0), lambda l, h: uni(l, h, (132, 57, 0))),
    ("light_brown.png", (80, 80), (255, 156, 66), lambda l, h: uni(l, h, (255, 156, 66))),
    ("light_wood.png", (55, 59), (202, 143, 93),
     lambda l, h: bois(l, h, (222, 165, 112), (168, 108, 62), 31, 3)),
    ("dark_wood.png", (128, 128), (105, 55, 18),
     lambda l, h: bois(l, h, (130, 72, 30), (70, 32, 8), 37, 6, 0.15)),
    ("cork.png", (55, 59), (191, 137, 91),
     lambda l, h: liege(l, h, (215, 162, 112), (120, 78, 45), 41)),
    ("parchment.png", (200, 200), (231, 208, 178),
     lambda l, h: parchemin(l, h, (240, 222, 194), (196, 160, 118), 43)),
]


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    for nom, (largeur, hauteur), moyenne, dessin in TEXTURES:
        pixels = ramener_a_la_moyenne(dessin(largeur, hauteur), moyenne)
        ecrire_png(os.path.join(DOSSIER, nom), largeur, hauteur, pixels)
        n = largeur * hauteur
        obtenue = tuple(round(sum(p[c] for ligne in pixels for p in ligne) / n) for c in range(3))
        print(f"{nom}: {largeur} x {hauteur}, moyenne {obtenue}")


if __name__ == "__main__":
    main()
