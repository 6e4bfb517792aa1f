#!/usr/bin/env python3
"""Reads the board off a screenshot (PPM), as a player's eye would: the maroon frame gives
the board's place and its square size. Squares are numbered as the window lays them out,
row * 10 + column, the computer's side at the top.

  damier.py ECRAN.ppm centre CASE     -> "x y" of the square's centre on the screen
  damier.py ECRAN.ppm blanc CASE      -> exit 0 when a white piece stands on the square
  damier.py ECRAN.ppm plateau         -> the 50 dark squares, top row first: "." empty,
                                         "b"/"B" white man/king, "n"/"N" black man/king
"""

import sys


class Ecran:
    def __init__(self, chemin):
        with open(chemin, "rb") as f:
            donnees = f.read()
        champs, debut = [], 0
        while len(champs) < 4:
            while donnees[debut] in b" \t\r\n":
                debut += 1
            if donnees[debut:debut + 1] == b"#":
                debut = donnees.index(b"\n", debut)
                continue
            fin = debut
            while donnees[fin] not in b" \t\r\n":
                fin += 1
            champs.append(donnees[debut:fin])
            debut = fin
        assert champs[0] == b"P6", "PPM binaire attendu"
        self.largeur, self.hauteur = int(champs[1]), int(champs[2])
        self.pixels = donnees[debut + 1:]

    def pixel(self, x, y):
        i = (y * self.largeur + x) * 3
        return tuple(self.pixels[i:i + 3])

    def moyenne(self, x1, x2, y):
        """Mean colour of the row y from x1 to x2 included."""
        points = [self.pixel(x, y) for x in range(x1, x2 + 1)]
        return tuple(sum(p[k] for p in points) / len(points) for k in range(3))


class Damier:
    """The board's place on the screen, found from its maroon (128, 0, 0) frame."""

    def __init__(self, ecran):
        xs, ys = [], []
        for y in range(0, ecran.hauteur, 2):
            ligne = y * ecran.largeur * 3
            for x in range(0, ecran.largeur, 2):
                r, g, b = ecran.pixels[ligne + 3 * x:ligne + 3 * x + 3]
                if 110 <= r <= 140 and g < 20 and b < 20:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            sys.exit("pas de damier à l'écran")
        # The frame is 4 pixels of border and two bevels round 10 squares of side T.
        self.taille = (max(xs) - min(xs) + 1 - 11) // 10
        self.gauche, self.haut = min(xs) + 6, min(ys) + 6

    def coin(self, carre):
        return self.gauche + carre % 10 * self.taille, self.haut + carre // 10 * self.taille

    def centre(self, carre):
        x, y = self.coin(carre)
        return x + self.taille // 2, y + self.taille // 2

    def piece(self, ecran, carre):
        """What stands on a dark square, told by the piece's top face and, lower down, the
        side of a king's second man, which a single man does not reach."""
        x, y = self.coin(carre)
        cote = self.taille - 8
        milieu = x + self.taille // 2

        def gris(seiziemes):
            couleur = ecran.moyenne(milieu - 4, milieu + 4, y + 4 + int(cote * seiziemes / 16))
            return max(couleur) - min(couleur) < 16, sum(couleur) / 3

        neutre, clarte = gris(5.2)
        if not neutre or 60 <= clarte <= 200:
            return "."
        lettre = "b" if clarte > 200 else "n"
        return lettre.upper() if gris(15)[0] else lettre

    def plateau(self, ecran):
        return "".join(self.piece(ecran, carre) for carre in CasesNoires)


# The dark squares, where the pieces stand: the first of the top row is the second square.
CasesNoires = [carre for carre in range(100) if (carre // 10 + carre % 10) % 2 == 1]


def main():
    ecran = Ecran(sys.argv[1])
    damier = Damier(ecran)
    question = sys.argv[2]
    if question == "plateau":
        print(damier.plateau(ecran))
        return
    carre = int(sys.argv[3])
    if question == "centre":
        print(*damier.centre(carre))
        return
    sys.exit(0 if damier.piece(ecran, carre) in "bB" else 1)


if __name__ == "__main__":
    main()
