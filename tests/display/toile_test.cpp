#include "display/toile.h"

#include <gtest/gtest.h>

namespace {

// The sprites' fills rely on closed outlines that stay inside their box: a flood from the
// centre of any ellipse, flat or tall, stays inside it.
TEST(Toile, UneEllipseResteDansSaBoiteEtRetientLeRemplissage) {
    const QRgb blanc = qRgb(255, 255, 255), rouge = qRgb(255, 0, 0);
    for (int largeur = 3; largeur <= 80; ++largeur) {
        for (int hauteur = 3; hauteur <= 40; ++hauteur) {
            SCOPED_TRACE(testing::Message() << largeur << " x " << hauteur);
            QImage image(90, 50, QImage::Format_RGB32);
            image.fill(Qt::white);
            Toile toile(image);
            toile.Stylo = Qt::black;
            toile.Ellipse(4, 5, 4 + largeur, 5 + hauteur);
            toile.Pinceau = QColor(Qt::red);
            toile.Remplir(4 + largeur / 2, 5 + hauteur / 2, Qt::white);
            int hors = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool dedans = x >= 4 && x < 4 + largeur && y >= 5 && y < 5 + hauteur;
                    hors += !dedans && image.pixel(x, y) != blanc;
                }
            ASSERT_EQ(hors, 0);
            for (const auto& [x, y] :
                 {std::pair{4, 5}, {3 + largeur, 5}, {4, 4 + hauteur}, {3 + largeur, 4 + hauteur}})
                ASSERT_NE(image.pixel(x, y), rouge) << "corner " << x << "," << y;
            // The curve touches all four sides of its box.
            EXPECT_EQ(image.pixel(4 + largeur / 2, 5), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(4, 5 + hauteur / 2), qRgb(0, 0, 0));
        }
    }
}

// A filled rectangle covers its box exactly, down to a single pixel: the smallest sprites
// are first wiped with one.
TEST(Toile, UnRectanglePleinCouvreSaBoiteMemeDUnPixel) {
    for (const auto& [largeur, hauteur] : {std::pair{1, 1}, {1, 4}, {4, 1}, {2, 2}, {5, 3}}) {
        SCOPED_TRACE(testing::Message() << largeur << " x " << hauteur);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        Toile toile(image);
        toile.Stylo = QColor(0, 255, 255);
        toile.Pinceau = toile.Stylo;
        toile.Rectangle(2, 3, 2 + largeur, 3 + hauteur);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool dedans = x >= 2 && x < 2 + largeur && y >= 3 && y < 3 + hauteur;
                ASSERT_EQ(image.pixel(x, y), dedans ? qRgb(0, 255, 255) : qRgb(255, 255, 255))
                    << x << "," << y;
            }
    }
}

} // namespace
