#!/usr/bin/env python3
"""Which parts of the window differ between two screenshots (PPM) of the same size: "fond"
(the background round the board, below the menu bar), "damier" (the board in its frame),
"barre" (the status bar). Prints them on one line, nothing when the pictures agree there.

  zones.py AVANT.ppm APRES.ppm
"""

import sys

from damier import Damier, Ecran

BarreMenus = 20
BarreEtat = 24


def zones(avant, apres):
    damier = Damier(avant)
    t = damier.taille
    largeur = 3 * avant.largeur
    # The frame reaches 6 pixels round the squares.
    gauche, haut = damier.gauche - 6, damier.haut - 6
    droite, bas = damier.gauche + 10 * t + 6, damier.haut + 10 * t + 6

    def ligne(image, y, x1, x2):
        return image.pixels[y * largeur + 3 * x1:y * largeur + 3 * x2]

    def differe(y, x1, x2):
        return ligne(avant, y, x1, x2) != ligne(apres, y, x1, x2)

    trouvees = []
    if any(differe(y, 0, avant.largeur) if not haut <= y < bas else
           differe(y, 0, gauche) or differe(y, droite, avant.largeur)
           for y in range(BarreMenus, avant.hauteur - BarreEtat)):
        trouvees.append("fond")
    # Inside each square only: the seams between squares keep whatever was drawn there
    # before, and so depend on the board's past.
    if any(differe(y0 + dy, x0 + 2, x0 + t - 2)
           for x0, y0 in map(damier.coin, range(100)) for dy in range(2, t - 2)):
        trouvees.append("damier")
    if any(differe(y, 0, avant.largeur) for y in range(avant.hauteur - BarreEtat, avant.hauteur)):
        trouvees.append("barre")
    return trouvees


def main():
    avant, apres = Ecran(sys.argv[1]), Ecran(sys.argv[2])
    if (avant.largeur, avant.hauteur) != (apres.largeur, apres.hauteur):
        sys.exit("les deux captures n'ont pas la même taille")
    print(" ".join(zones(avant, apres)))


main()
