#!/usr/bin/env python3
"""Draws the menu icons, the program's icon and the four hint lamps.

Every picture is drawn at its own size from simple shapes, each given by its signed distance
(negative inside). A pixel that no edge crosses takes its colour from its centre; a pixel that an
edge crosses is sampled on a grid of sub-pixels and averaged, so curves are smooth and the
straight edges that fall on pixel boundaries stay sharp. Outlines are darker than fills; the
light comes from the top left. Nothing is random: each run writes the same bytes.
Standard library only: PNG is written with zlib.
Run from anywhere: python3 tools/icones.py  (writes into resources/icones/ and resources/icones.qrc).
"""

import math
import os
import struct
import zlib

RESSOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
DOSSIER = os.path.join(RESSOURCES, "icones")

OLIVE = (128, 128, 0)  # the transparent colour of the lamps


# --- PNG -----------------------------------------------------------------------------------

def ecrire_png(chemin, largeur, hauteur, lignes, alpha):
    """lignes: rows of (r, g, b) or (r, g, b, a) tuples of 0..255, top row first."""
    brut = bytearray()
    for ligne in lignes:
        brut.append(0)  # no filter
        for pixel in ligne:
            brut += bytes(pixel[:4] if alpha else pixel[:3])

    def bloc(nom, donnees):
        return (struct.pack(">I", len(donnees)) + nom + donnees
                + struct.pack(">I", zlib.crc32(nom + donnees) & 0xFFFFFFFF))

    entete = struct.pack(">IIBBBBB", largeur, hauteur, 8, 6 if alpha else 2, 0, 0, 0)
    with open(chemin, "wb") as fichier:
        fichier.write(b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete)
                      + bloc(b"IDAT", zlib.compress(bytes(brut), 9)) + bloc(b"IEND", b""))


# --- Shapes ---------------------------------------------------------------------------------
# Coordinates are in pixels of the picture: pixel (i, j) covers [i, i + 1] x [j, j + 1].

class Forme:
    boite = (0.0, 0.0, 0.0, 0.0)  # x0, y0, x1, y1

    def d(self, x, y):
        raise NotImplementedError

    def __or__(self, autre):
        return Union(self, autre)

    def __and__(self, autre):
        return Intersection(self, autre)

    def __sub__(self, autre):
        return Difference(self, autre)


class Cercle(Forme):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.boite = (cx - r, cy - r, cx + r, cy + r)

    def d(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Ellipse(Forme):
    """Distance to first order, f / |grad f|; it never overstates the true distance."""

    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.boite = (cx - rx, cy - ry, cx + rx, cy + ry)

    def d(self, x, y):
        u, v = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        gradient = 2 * math.hypot(u / self.rx, v / self.ry)
        if gradient < 1e-9:
            return -min(self.rx, self.ry)
        return (u * u + v * v - 1) / gradient


class Rectangle(Forme):
    def __init__(self, x0, y0, x1, y1, rayon=0.0):
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = (x1 - x0) / 2 - rayon, (y1 - y0) / 2 - rayon
        self.rayon = rayon
        self.boite = (x0, y0, x1, y1)

    def d(self, x, y):
        qx, qy = abs(x - self.cx) - self.hx, abs(y - self.cy) - self.hy
        dehors = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return dehors + min(max(qx, qy), 0.0) - self.rayon


class Polygone(Forme):
    def __init__(self, *points):
        self.points = points
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.boite = (min(xs), min(ys), max(xs), max(ys))

    def d(self, x, y):
        meilleure, dedans = float("inf"), False
        n = len(self.points)
        for k in range(n):
            (ax, ay), (bx, by) = self.points[k], self.points[(k + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            meilleure = min(meilleure, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                dedans = not dedans
        return -meilleure if dedans else meilleure


class Trait(Forme):
    """A segment drawn with a round pen of the given width."""

    def __init__(self, x0, y0, x1, y1, largeur):
        self.a, self.b, self.r = (x0, y0), (x1, y1), largeur / 2
        r = self.r
        self.boite = (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r)

    def d(self, x, y):
        (ax, ay), (bx, by) = self.a, self.b
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        return math.hypot(x - ax - t * ex, y - ay - t * ey) - self.r


class Arc(Forme):
    """A ring of radius r drawn with a round pen, open at the top over half the angle ouverture."""

    def __init__(self, cx, cy, r, largeur, ouverture):
        self.cx, self.cy, self.r, self.demi = cx, cy, r, largeur / 2
        self.ouverture = ouverture
        self.bouts = [(cx + s * r * math.sin(ouverture), cy - r * math.cos(ouverture)) for s in (-1, 1)]
        e = r + self.demi
        self.boite = (cx - e, cy - e, cx + e, cy + e)

    def d(self, x, y):
        angle = math.atan2(x - self.cx, self.cy - y)  # 0 straight up
        if abs(angle) >= self.ouverture:
            return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.demi
        return min(math.hypot(x - bx, y - by) for bx, by in self.bouts) - self.demi


class Union(Forme):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.boite = (min(a.boite[0], b.boite[0]), min(a.boite[1], b.boite[1]),
                      max(a.boite[2], b.boite[2]), max(a.boite[3], b.boite[3]))

    def d(self, x, y):
        return min(self.a.d(x, y), self.b.d(x, y))


class Intersection(Forme):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.boite = (max(a.boite[0], b.boite[0]), max(a.boite[1], b.boite[1]),
                      min(a.boite[2], b.boite[2]), min(a.boite[3], b.boite[3]))

    def d(self, x, y):
        return max(self.a.d(x, y), self.b.d(x, y))


class Difference(Forme):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.boite = a.boite

    def d(self, x, y):
        return max(self.a.d(x, y), -self.b.d(x, y))


# --- Colours --------------------------------------------------------------------------------

def melange(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(len(a)))


def assombrir(c, f=0.55):
    return tuple(v * f for v in c[:3])


def eclaircir(c, f=0.5):
    return tuple(v + (255 - v) * f for v in c[:3])


def lineaire(x0, y0, c0, x1, y1, c1):
    """A gradient from c0 at (x0, y0) to c1 at (x1, y1)."""
    ex, ey = x1 - x0, y1 - y0
    n = ex * ex + ey * ey

    def couleur(x, y):
        return melange(c0, c1, ((x - x0) * ex + (y - y0) * ey) / n)
    return couleur


def radial(cx, cy, r, c0, c1, puissance=1.0):
    """c0 at (cx, cy), c1 at distance r and beyond."""
    def couleur(x, y):
        return melange(c0, c1, (math.hypot(x - cx, y - cy) / r) ** puissance)
    return couleur


def eclairage(forme, couleur, force=0.45):
    """The shape's colour lit from the top left: lighter up-left, darker down-right."""
    x0, y0, x1, y1 = forme.boite
    clair, sombre = eclaircir(couleur, force), assombrir(couleur, 1 - force * 0.55)
    degrade = lineaire(x0, y0, clair, x1, y1, sombre)

    def teinte(x, y):
        return melange(degrade(x, y), couleur, 0.35)
    return teinte


# --- Canvas ---------------------------------------------------------------------------------

class Toile:
    """Premultiplied RGBA, colour channels 0..255, alpha 0..1."""

    def __init__(self, largeur, hauteur, finesse=None):
        self.largeur, self.hauteur = largeur, hauteur
        self.finesse = finesse or (8 if max(largeur, hauteur) <= 32 else 4)
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * largeur for _ in range(hauteur)]

    def peindre(self, forme, fond, contour=None, epaisseur=1.0, opacite=1.0):
        """Fills the shape with fond (a colour or a function of x, y), inside an outline of the
        given width; colours are (r, g, b) or (r, g, b, alpha 0..1)."""

        def teinte(c, x, y):
            c = c(x, y) if callable(c) else c
            return c if len(c) == 4 else (c[0], c[1], c[2], 1.0)

        bord = epaisseur if contour is not None else 0.0
        n = self.finesse
        pas = [(k + 0.5) / n for k in range(n)]
        x0, y0, x1, y1 = forme.boite
        for j in range(max(0, int(y0) - 1), min(self.hauteur, int(math.ceil(y1)) + 1)):
            for i in range(max(0, int(x0) - 1), min(self.largeur, int(math.ceil(x1)) + 1)):
                d = forme.d(i + 0.5, j + 0.5)
                if d > 0.71:
                    continue
                if d < -bord - 0.71:
                    r, g, b, a = teinte(fond, i + 0.5, j + 0.5)
                    a *= opacite
                    source = (r * a, g * a, b * a, a)
                else:
                    somme = [0.0, 0.0, 0.0, 0.0]
                    for v in pas:
                        for u in pas:
                            x, y = i + u, j + v
                            ds = forme.d(x, y)
                            if ds >= 0:
                                continue
                            c = teinte(contour if ds > -bord else fond, x, y)
                            somme[0] += c[0] * c[3]
                            somme[1] += c[1] * c[3]
                            somme[2] += c[2] * c[3]
                            somme[3] += c[3]
                    if somme[3] == 0:
                        continue
                    k = opacite / (n * n)
                    source = tuple(s * k for s in somme)
                r, g, b, a = self.pixels[j][i]
                reste = 1 - source[3]
                self.pixels[j][i] = (source[0] + r * reste, source[1] + g * reste,
                                     source[2] + b * reste, source[3] + a * reste)

    def rgba(self):
        lignes = []
        for ligne in self.pixels:
            sortie = []
            for r, g, b, a in ligne:
                if a <= 0.0:
                    sortie.append((0, 0, 0, 0))
                    continue
                sortie.append(tuple(min(255, max(0, int(round(c / a)))) for c in (r, g, b))
                              + (min(255, int(round(a * 255))),))
            lignes.append(sortie)
        return lignes


# --- Common pieces of drawing ----------------------------------------------------------------

BLANC_PION = (246, 240, 226)
NOIR_PION = (58, 52, 50)
CASE_CLAIRE = (238, 214, 168)
CASE_FONCEE = (128, 78, 40)
BLEU = (58, 118, 208)
JAUNE = (250, 202, 72)


def contour_de(couleur):
    return assombrir(couleur, 0.5)


def pion(toile, cx, cy, r, couleur, epaisseur_pion, etages=1, trait=1.0, rainure=True, ombre=False,
         bord=None):
    """A man seen from above and a little from the front: a disc of radius r (flattened to
    0.78 r) on a band of height epaisseur_pion; a king is two of them stacked. The shadow falls
    down and to the right."""
    ry = r * 0.78
    if couleur == BLANC_PION:
        bord, flanc = bord or (100, 88, 74), (206, 196, 178)
    else:
        bord, flanc = bord or (14, 12, 12), (34, 30, 30)
    if ombre:
        sx, sy, srx, sry = cx + 0.16 * r, cy + epaisseur_pion + 0.16 * r, 1.12 * r, 1.12 * ry

        def douce(x, y):
            n = math.hypot((x - sx) / srx, (y - sy) / sry)
            return (20, 10, 0, 0.45 * max(0.0, min(1.0, (1 - n) / 0.3)))
        toile.peindre(Ellipse(sx, sy, srx, sry), douce)
    for etage in range(etages):
        haut = cy - etage * epaisseur_pion
        bas = haut + epaisseur_pion
        corps = Ellipse(cx, bas, r, ry) | Rectangle(cx - r, haut, cx + r, bas)
        toile.peindre(corps, lineaire(cx - r, 0, eclaircir(flanc, 0.25), cx + r, 0, assombrir(flanc, 0.8)),
                      bord, trait)
        dessus = Ellipse(cx, haut, r, ry)
        lumiere = radial(cx - 0.4 * r, haut - 0.45 * ry, 1.5 * r, eclaircir(couleur, 0.55),
                         assombrir(couleur, 0.85) if couleur == BLANC_PION else couleur)
        toile.peindre(dessus, lumiere, bord, trait)
        if rainure and r >= 5:
            creux = Ellipse(cx, haut, r * 0.62, ry * 0.62)
            anneau = Ellipse(cx, haut, r * 0.62 + trait * 0.5, ry * 0.62 + trait * 0.5) - creux
            toile.peindre(anneau, melange(couleur, bord, 0.45))


def etoile(toile, cx, cy, grand, petit, couleur, trait=1.0):
    """A four-pointed sparkle."""
    points = []
    for k in range(8):
        angle = k * math.pi / 4
        rayon = grand if k % 2 == 0 else petit
        points.append((cx + rayon * math.sin(angle), cy - rayon * math.cos(angle)))
    forme = Polygone(*points)
    toile.peindre(forme, radial(cx, cy, grand, (255, 255, 235), couleur, 0.7), assombrir(couleur, 0.7), trait)


# --- Menu icons, 16 x 16 --------------------------------------------------------------------

def damier(toile, x0, y0, cases, cote, decalage=1):
    """A corner of a board: cases x cases squares of cote pixels, dark where (col + row +
    decalage) is odd, framed by a one-pixel outline."""
    cadre = Rectangle(x0 - 1, y0 - 1, x0 + cases * cote + 1, y0 + cases * cote + 1)
    toile.peindre(cadre, CASE_CLAIRE, contour_de(CASE_FONCEE))
    for rangee in range(cases):
        for colonne in range(cases):
            x, y = x0 + colonne * cote, y0 + rangee * cote
            foncee = (colonne + rangee + decalage) % 2 == 1
            couleur = CASE_FONCEE if foncee else CASE_CLAIRE
            teinte = lineaire(x, y, eclaircir(couleur, 0.2), x + cote, y + cote, assombrir(couleur, 0.9))
            toile.peindre(Rectangle(x, y, x + cote, y + cote), teinte)


def icone_revoir():
    t = Toile(16, 16)
    damier(t, 1, 5, 3, 3)
    centre, rayon = (9.5, 6.5), 4.6
    t.peindre(Trait(12.4, 9.4, 14.8, 13.8, 3.0), lineaire(12, 9, (150, 96, 50), 15, 14, (90, 52, 24)),
              (52, 28, 10))
    verre = Cercle(*centre, rayon - 1.2)
    t.peindre(verre, radial(centre[0] - 1.5, centre[1] - 1.5, 5.0, (235, 246, 255, 0.6),
                            (150, 200, 240, 0.3)))
    reflet = Ellipse(centre[0] - 1.3, centre[1] - 1.5, 1.3, 0.8)
    t.peindre(reflet, (255, 255, 255, 0.9))
    anneau = Cercle(*centre, rayon) - Cercle(*centre, rayon - 1.6)
    t.peindre(anneau, lineaire(5, 2, (200, 206, 214), 14, 11, (88, 94, 104)), (40, 44, 52), 0.6)
    return t


def icone_quitter():
    t = Toile(16, 16)
    centre = (8.0, 8.6)
    arc = Arc(*centre, 5.3, 3.0, math.radians(40))
    barre = Trait(8.0, 1.9, 8.0, 7.9, 3.0)
    couleur = lineaire(3, 2, (255, 110, 90), 13, 14, (184, 22, 16))
    t.peindre(arc, couleur, (110, 12, 8), 0.8)
    t.peindre(barre, couleur, (110, 12, 8), 0.8)
    return t


def icone_nouveau():
    t = Toile(16, 16)
    damier(t, 1, 6, 3, 3)
    pion(t, 5.5, 9.9, 3.5, BLANC_PION, 1.6, trait=0.8, rainure=False, bord=(62, 52, 42))
    etoile(t, 12.0, 4.0, 4.0, 1.7, (252, 200, 24), 0.6)
    etoile(t, 14.2, 9.6, 1.8, 0.7, (252, 200, 24), 0.5)
    return t


def icone_ouvrir():
    t = Toile(16, 16)
    fond_couleur = assombrir(JAUNE, 0.82)
    dos = Polygone((1, 3), (6, 3), (7.5, 4.5), (13, 4.5), (13, 13), (1, 13))
    t.peindre(dos, lineaire(1, 3, eclaircir(fond_couleur, 0.1), 13, 13, assombrir(fond_couleur, 0.85)),
              (140, 92, 16))
    feuille = Rectangle(3, 6, 12, 12)
    t.peindre(feuille, (252, 252, 246), (150, 150, 150))
    rabat = Polygone((3.5, 7.5), (15.5, 7.5), (13, 14), (1, 14))
    t.peindre(rabat, lineaire(3, 7, eclaircir(JAUNE, 0.5), 13, 14, JAUNE), (140, 92, 16))
    return t


def icone_sauvegarder():
    t = Toile(16, 16)
    corps = Polygone((1, 1), (13.5, 1), (15, 2.5), (15, 15), (1, 15))
    t.peindre(corps, lineaire(1, 1, eclaircir(BLEU, 0.3), 15, 15, assombrir(BLEU, 0.8)), (20, 46, 104))
    volet = Rectangle(4, 1.5, 12, 6.5)
    t.peindre(volet, lineaire(4, 1, (236, 238, 242), 12, 6, (160, 166, 176)), (70, 76, 90))
    t.peindre(Rectangle(9, 2.5, 11, 5.5), (48, 70, 120))
    etiquette = Rectangle(3, 8.5, 13, 15)
    t.peindre(etiquette, (250, 250, 250), (70, 76, 90))
    for y in (10, 12):
        t.peindre(Rectangle(5, y, 11, y + 1), (150, 170, 210))
    return t


def icone_apropos():
    t = Toile(16, 16)
    disque = Cercle(8, 8, 7.3)
    t.peindre(disque, radial(5.5, 5.0, 10, eclaircir(BLEU, 0.45), assombrir(BLEU, 0.85)), (20, 46, 104))
    t.peindre(Cercle(8, 4.5, 1.4), (255, 255, 255))
    tige = Rectangle(7, 7, 9, 12) | Rectangle(6, 7, 9, 8) | Rectangle(6, 12, 10, 13)
    t.peindre(tige, (255, 255, 255))
    return t


# --- The program's icon ---------------------------------------------------------------------

def icone_programme(cote):
    t = Toile(cote, cote)
    trait = max(1.0, round(cote / 64))
    marge = 0.0 if cote <= 32 else round(cote / 64)
    grain = cote >= 48

    bord = Rectangle(marge, marge, cote - marge, cote - marge, max(3.5, cote * 0.14))
    base = lineaire(0, 0, (176, 108, 56), cote, cote, (98, 54, 22))

    def bois(x, y):
        c = base(x, y)
        if not grain:
            return c
        onde = math.sin((y / cote) * 38 + 2.2 * math.sin(x / cote * 5.0) + 1.3 * math.sin(x / cote * 13))
        return assombrir(c, 0.93 + 0.07 * onde)
    t.peindre(bord, bois, (58, 30, 12), trait)

    q = round(cote * 3 / 16)
    debut = (cote - 4 * q) / 2
    if cote > 16:  # at 16 pixels the frame is too narrow for a rim of its own
        t.peindre(Rectangle(debut - trait, debut - trait, debut + 4 * q + trait, debut + 4 * q + trait),
                  (58, 30, 12))
    for rangee in range(4):
        for colonne in range(4):
            x, y = debut + colonne * q, debut + rangee * q
            foncee = (colonne + rangee) % 2 == 1
            couleur = (92, 54, 28) if foncee else CASE_CLAIRE
            t.peindre(Rectangle(x, y, x + q, y + q),
                      lineaire(x, y, eclaircir(couleur, 0.18), x + q, y + q, assombrir(couleur, 0.9)))

    if cote <= 16:
        # the smallest icon: bigger, flatter pieces, placed on whole and half pixels
        blanc, noir, r, h = (9.6, 5.0), (6.2, 9.4), 3.4, 1.4
    else:
        r, h = cote * 0.17, cote * 0.075
        blanc = (debut + 2.5 * q + 0.02 * cote, debut + 1.5 * q)
        noir = (debut + 1.5 * q - 0.02 * cote, debut + 2.5 * q + 0.03 * cote)
    pion(t, *blanc, r, BLANC_PION, h, 2, trait, ombre=cote >= 32)
    pion(t, *noir, r, NOIR_PION, h, 1, trait, ombre=cote >= 32)
    return t


# --- The hint lamps, 32 x 16 on olive -------------------------------------------------------

def lampe(teinte, allumee):
    """A round lamp in the left 16 x 16 half; the rest is the transparent olive."""
    t = Toile(16, 16)
    centre = 8.0
    if teinte == "verte":
        eteinte, vive, coeur = (28, 86, 30), (70, 240, 40), (220, 255, 150)
    else:
        eteinte, vive, coeur = (104, 24, 22), (255, 40, 28), (255, 190, 150)
    douille = Cercle(centre, centre, 7.35)
    t.peindre(douille, lineaire(1, 1, (226, 228, 232), 15, 15, (92, 96, 104)), (38, 40, 44))
    creux = Cercle(centre, centre, 6.0)
    if allumee:
        t.peindre(creux, radial(centre, centre, 6.0, eclaircir(vive, 0.3), assombrir(vive, 0.55)))
    else:
        t.peindre(creux, lineaire(3, 3, (70, 72, 78), 13, 13, (196, 198, 204)))

    globe = Cercle(centre, centre, 5.4)
    if allumee:
        t.peindre(globe, radial(centre, centre, 5.6, coeur, vive, 1.3), assombrir(vive, 0.5), 0.8)
        t.peindre(Cercle(centre, centre, 5.2) - Cercle(centre, centre, 3.4),
                  radial(centre, centre, 5.2, (*vive, 0.0), (*eclaircir(vive, 0.1), 0.55), 2.0))
        t.peindre(Ellipse(6.4, 5.9, 1.9, 1.3), (255, 255, 255, 0.95))
    else:
        t.peindre(globe, radial(6.3, 6.0, 6.2, eclaircir(eteinte, 0.18), assombrir(eteinte, 0.62)),
                  assombrir(eteinte, 0.45), 0.8)
        t.peindre(Ellipse(6.4, 5.9, 1.7, 1.1), (255, 255, 255, 0.38))

    lignes = []
    for ligne in t.rgba():
        sortie = []
        for r, g, b, a in ligne:
            if a < 128:
                sortie.append(OLIVE)
            elif (r, g, b) == OLIVE:
                sortie.append((r, g, b + 1))
            else:
                sortie.append((r, g, b))
        lignes.append(sortie + [OLIVE] * 16)
    return lignes


# --- Writing everything ---------------------------------------------------------------------

MENUS = [
    ("revoir.png", icone_revoir),
    ("quitter.png", icone_quitter),
    ("nouveau.png", icone_nouveau),
    ("ouvrir.png", icone_ouvrir),
    ("sauvegarder.png", icone_sauvegarder),
    ("apropos.png", icone_apropos),
]
TAILLES = [16, 32, 48, 64, 128, 256]
LAMPES = [
    ("lampe_verte.png", "verte", False),
    ("lampe_verte_allumee.png", "verte", True),
    ("lampe_rouge.png", "rouge", False),
    ("lampe_rouge_allumee.png", "rouge", True),
]


def ecrire_qrc(noms):
    lignes = ['<!DOCTYPE RCC>', '<RCC version="1.0">',
              '<!-- Made by tools/icones.py; rerun it to remake them. -->', '<qresource prefix="/">']
    lignes += [f"    <file>icones/{nom}</file>" for nom in noms]
    lignes += ['</qresource>', '</RCC>', '']
    with open(os.path.join(RESSOURCES, "icones.qrc"), "w", encoding="utf-8", newline="\n") as fichier:
        fichier.write("\n".join(lignes))


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    noms = []
    for nom, dessin in MENUS:
        ecrire_png(os.path.join(DOSSIER, nom), 16, 16, dessin().rgba(), True)
        noms.append(nom)
    for cote in TAILLES:
        nom = f"quadrelle-{cote}.png"
        ecrire_png(os.path.join(DOSSIER, nom), cote, cote, icone_programme(cote).rgba(), True)
        noms.append(nom)
    for nom, teinte, allumee in LAMPES:
        ecrire_png(os.path.join(DOSSIER, nom), 32, 16, lampe(teinte, allumee), False)
        noms.append(nom)
    ecrire_qrc(noms)
    for nom in noms:
        print(f"icones/{nom}")


if __name__ == "__main__":
    main()
