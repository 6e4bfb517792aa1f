#include "display/utils_damier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb AquaRgb = qRgb(0, 255, 255);
const QRgb Noir = qRgb(0, 0, 0);

QImage Ligne(const std::vector<QRgb>& pixels) {
    QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, pixels[x]);
    return image;
}

std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> pixels;
    for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, 0));
    return pixels;
}

TEST(CopierTransparent, LaCleEtLeNoirPurLaissentLaDestination) {
    const QRgb rouge = qRgb(200, 0, 0), vert = qRgb(0, 120, 0), blanc = qRgb(255, 255, 255);
    struct Cas {
        const char* quoi;
        std::vector<QRgb> source;   // five pixels; four copied, at x = 1
        std::vector<QRgb> attendus; // six pixels of a green destination
    } cas[] = {
        {"key aqua: aqua and black are transparent",
         {AquaRgb, Noir, rouge, AquaRgb, rouge},
         {vert, vert, vert, rouge, vert, vert}},
        {"key black: only black is, aqua is copied",
         {Noir, AquaRgb, rouge, Noir, rouge},
         {vert, vert, AquaRgb, rouge, vert, vert}},
        {"key white: white and black are transparent",
         {blanc, Noir, rouge, blanc, rouge},
         {vert, vert, vert, rouge, vert, vert}},
    };
    for (const Cas& c : cas) {
        QImage destination = Ligne(std::vector<QRgb>(6, vert));
        CopierTransparent(1, 0, 4, 1, Ligne(c.source), destination);
        EXPECT_EQ(Pixels(destination), c.attendus) << c.quoi;
    }
}

struct Sprite {
    const char* quoi;
    bool dame;
    QColor piece;
    QRgb dessus, flanc;
};

const Sprite Sprites[] = {
    {"white man", false, Qt::white, qRgb(255, 255, 255), qRgb(192, 192, 192)},
    {"black man", false, Qt::black, qRgb(32, 32, 32), qRgb(128, 128, 128)},
    {"white king", true, Qt::white, qRgb(255, 255, 255), qRgb(192, 192, 192)},
    {"black king", true, Qt::black, qRgb(32, 32, 32), qRgb(128, 128, 128)},
};

// Every sprite size that a square side of 9..80 can give, from the largest to small ones.
TEST(Sprites, FondAquaAuDehorsPasDeNoirPurDedansEtLeursCouleurs) {
    for (int cote : {72, 58, 41, 22}) {
        for (const Sprite& s : Sprites) {
            SCOPED_TRACE(testing::Message() << s.quoi << ", side " << cote);
            QImage image(cote, cote, QImage::Format_RGB32);
            image.fill(Qt::red);
            if (s.dame) DessinerDame(image, 0, 0, cote, cote, s.piece, Aqua);
            else DessinerPion(image, 0, 0, cote, cote, s.piece, Aqua);
            const int dernier = cote - 1;
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {dernier, 0}, {0, dernier}, {dernier, dernier}})
                EXPECT_EQ(image.pixel(x, y), AquaRgb) << "corner " << x << "," << y;
            // Above the top face nothing is drawn.
            for (int y = 0; y < (s.dame ? 1 : 3) * cote / 16; ++y)
                for (int x = 0; x < cote; ++x) ASSERT_EQ(image.pixel(x, y), AquaRgb);
            int noirs = 0;
            for (int y = 0; y < cote; ++y)
                for (int x = 0; x < cote; ++x) noirs += image.pixel(x, y) == Noir;
            EXPECT_EQ(noirs, 0);
            EXPECT_EQ(image.pixel(cote / 2, (s.dame ? 5 : 7) * cote / 16), s.dessus);
            EXPECT_EQ(image.pixel(cote / 2, 13 * cote / 16), s.flanc);
            EXPECT_EQ(image.pixel(0, (s.dame ? 8 : 7) * cote / 16),
                      s.flanc == qRgb(192, 192, 192) ? qRgb(128, 128, 128) : qRgb(32, 32, 32))
                << "the outline on the side";
        }
    }
}

TEST(Sprites, UnPionDessineDansUneImagePlusGrandeResteDansSaBoite) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    DessinerPion(image, 5, 7, 20, 20, Qt::white, Aqua);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool dedans = x >= 5 && x < 25 && y >= 7 && y < 27;
            if (!dedans) {
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
            }
        }
    EXPECT_EQ(image.pixel(15, 7 + 7 * 20 / 16), qRgb(255, 255, 255));
}

} // namespace
