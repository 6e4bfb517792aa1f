#!/usr/bin/env python3
"""Reads the board off a screenshot (PPM), as a player's eye would: the maroon frame gives
the board's place and its square size.

  damier.py ECRAN.ppm centre CASE     -> "x y" of the square's centre on the screen
  damier.py ECRAN.ppm blanc CASE      -> exit 0 when a white piece stands on the square
"""

import sys


def lire_ppm(chemin):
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
    largeur, hauteur = int(champs[1]), int(champs[2])
    return largeur, hauteur, donnees[debut + 1:]


def cadre(largeur, hauteur, pixels):
    """Bounding box of the maroon (128, 0, 0) frame round the board."""
    xs, ys = [], []
    for y in range(0, hauteur, 2):
        ligne = y * largeur * 3
        for x in range(0, largeur, 2):
            r, g, b = pixels[ligne + 3 * x:ligne + 3 * x + 3]
            if 110 <= r <= 140 and g < 20 and b < 20:
                xs.append(x)
                ys.append(y)
    if not xs:
        sys.exit("pas de damier à l'écran")
    return min(xs), min(ys), max(xs), max(ys)


def main():
    chemin, question, carre = sys.argv[1], sys.argv[2], int(sys.argv[3])
    largeur, hauteur, pixels = lire_ppm(chemin)
    gauche, haut, droite, _ = cadre(largeur, hauteur, pixels)
    # The frame is 4 pixels of border and two bevels round 10 squares of side T.
    taille = (droite - gauche + 1 - 11) // 10
    x = gauche + 6 + (carre % 10) * taille + taille // 2
    y = haut + 6 + (carre // 10) * taille + taille // 2
    if question == "centre":
        print(x, y)
        return
    # The top of a man, a little above the square's middle.
    somme = 0
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            i = ((y - taille // 8 + dy) * largeur + x + dx) * 3
            somme += sum(pixels[i:i + 3])
    sys.exit(0 if somme / (25 * 3) > 200 else 1)


main()
