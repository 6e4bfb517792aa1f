#include "display/numeros.h"
#include "game/board/passerelle.h"
#include "support/application_gui.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int Cote = 66;

// The numbers stamped on a white board, as the window draws them.
QImage Numerote(bool couleurInverse) {
    AssurerApplicationGui();
    QImage image(10 * Cote, 10 * Cote, QImage::Format_RGB32);
    image.fill(Qt::white);
    EcrireNumeros(image, Cote, couleurInverse);
    return image;
}

// The digits written on the light square beside a dark one, cut to the black they cover:
// to the left of the dark squares of even rows, to the right on odd rows.
QImage Chiffres(const QImage& image, int cellule) {
    const int ligne = cellule / 10;
    const int claire = cellule + (ligne % 2 == 0 ? -1 : 1);
    const QImage carre = image.copy(claire % 10 * Cote, ligne * Cote, Cote, Cote);
    QRect noir;
    for (int y = 0; y < Cote; ++y)
        for (int x = 0; x < Cote; ++x)
            if (carre.pixel(x, y) != qRgb(255, 255, 255)) noir |= QRect(x, y, 1, 1);
    return carre.copy(noir);
}

// Beside each dark square stands its number counted from White's side: from the top left
// when the player has White, from the bottom right when the player, at the bottom, has Black.
TEST(Numeros, ChaqueCaseALeNumeroDuCoteDesBlancs) {
    const QImage blanc = Numerote(false);
    const QImage noir = Numerote(true);
    // The digits of each number, as drawn for the player on White.
    std::map<int, QImage> chiffres;
    for (int cellule = 0; cellule < 100; ++cellule) {
        const int bit = Dames::BitDeLIndex(cellule, false);
        if (bit >= 0) chiffres[Dames::CaseDuBit(bit)] = Chiffres(blanc, cellule);
    }
    ASSERT_EQ(chiffres.size(), 50u);
    ASSERT_NE(chiffres[12], chiffres[21]);
    struct Cas {
        int cellule;
        int surBlanc, surNoir;
    } cas[] = {{1, 1, 50}, {9, 5, 46}, {10, 6, 45}, {90, 46, 5}, {98, 50, 1}, {43, 22, 29}};
    for (const Cas& c : cas) {
        EXPECT_EQ(Chiffres(blanc, c.cellule), chiffres[c.surBlanc]) << c.cellule;
        EXPECT_EQ(Chiffres(noir, c.cellule), chiffres[c.surNoir]) << c.cellule;
    }
    for (int cellule = 0; cellule < 100; ++cellule) {
        const int bit = Dames::BitDeLIndex(cellule, true);
        if (bit < 0) continue;
        EXPECT_EQ(Chiffres(noir, cellule), chiffres[Dames::CaseDuBit(bit)]) << cellule;
    }
}

} // namespace
