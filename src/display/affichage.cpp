#include "display/affichage.h"

#include "display/contraste.h"
#include "display/utils_damier.h"

#include <QPainter>

#include <utility>

namespace {

// The board surface keeps this size for the whole run, larger than the largest board.
constexpr int LargeurDessin = 1000;
constexpr int HauteurDessin = 1200;
// The screen's resolution, so that a size in points reads as it does on screen.
constexpr int PointsParMetre = 3780;

QImage Texture(const char* nom) {
    return QImage(QString(":/textures/") + nom).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The resources live in the game's static library: the linker keeps them only if asked.
static void ChargerTextures() { Q_INIT_RESOURCE(textures); }

TAffichage::TAffichage() {
    ChargerTextures();
    Echelonner(1);
    ImageMarbreVertfonce = Texture("dark_marble.png");
    ImageMarbrevertclair = Texture("light_marble.png");
    ImageMarronFonce = Texture("dark_brown.png");
    ImageMarronClair = Texture("light_brown.png");
    ImageBoisclair = Texture("light_wood.png");
    ImageBoisFonce = Texture("dark_wood.png");
    ImageLiege = Texture("cork.png");
    ImageParchemin = Texture("parchment.png");
}

// A black frame round a white surface; the board drawing never paints the first row and
// column of a square, which keep this white (and black along the picture's own edges). Text
// on it is measured at the scale's resolution, so that points stay the same size on screen.
void TAffichage::Echelonner(int echelle) {
    if (echelle == Echelle && !ImageDessin.isNull()) return;
    Echelle = echelle;
    const int largeur = LargeurDessin * echelle, hauteur = HauteurDessin * echelle;
    ImageDessin = QImage(largeur, hauteur, QImage::Format_RGB32);
    ImageDessin.setDotsPerMeterX(PointsParMetre * echelle);
    ImageDessin.setDotsPerMeterY(PointsParMetre * echelle);
    QPainter peintre(&ImageDessin);
    peintre.setPen(Qt::black);
    peintre.setBrush(Qt::white);
    peintre.drawRect(0, 0, largeur - 1, hauteur - 1);
}

void TAffichage::AjusterFenetre(TTaille client) {
    const int largeur = client.Largeur * Echelle, hauteur = client.Hauteur * Echelle;
    if (Fenetre.width() == largeur && Fenetre.height() == hauteur) return;
    Fenetre = QImage(largeur, hauteur, QImage::Format_RGB32);
    Fenetre.fill(CouleurFace);
}

const QImage& TAffichage::Sprite(std::uint8_t code, bool couleurInverse) const {
    const bool blanche = (code == PionJoueur || code == DameJoueur) != couleurInverse;
    if (code == DameJoueur || code == DameOrdi) return blanche ? ImageDameB : ImageDameN;
    return blanche ? ImagePionB : ImagePionN;
}

void TAffichage::DessinerPieceDuTas(TPoint coin, const QImage& sprite) {
    CopierTransparent(
        coin.X * Echelle, coin.Y * Echelle, sprite.width(), sprite.height(), sprite, Fenetre);
}

void TAffichage::DessinerSprites(int cote) {
    for (QImage* sprite : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        *sprite = QImage(cote, cote, QImage::Format_RGB32);
    if (Contraste) {
        Contraste::DessinerPiece(ImagePionB, true, false, Aqua);
        Contraste::DessinerPiece(ImagePionN, false, false, Aqua);
        Contraste::DessinerPiece(ImageDameB, true, true, Aqua);
        Contraste::DessinerPiece(ImageDameN, false, true, Aqua);
        return;
    }
    DessinerPion(ImagePionB, 0, 0, cote, cote, Qt::white, Aqua);
    DessinerPion(ImagePionN, 0, 0, cote, cote, Qt::black, Aqua);
    DessinerDame(ImageDameB, 0, 0, cote, cote, Qt::white, Aqua);
    DessinerDame(ImageDameN, 0, 0, cote, cote, Qt::black, Aqua);
}

void TAffichage::PreparerPieces(int cote, int echelle) {
    Echelonner(echelle);
    DessinerSprites(cote * Echelle);
}

void TAffichage::ChoisirFond(int tag) {
    const QImage* fonds[] = {&ImageBoisclair, &ImageBoisFonce, &ImageLiege, &ImageParchemin};
    ImageFond = *fonds[tag - 1];
}

bool TAffichage::ChoisirContraste(bool contraste) {
    return std::exchange(Contraste, contraste) != contraste;
}
