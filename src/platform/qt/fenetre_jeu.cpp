#include "platform/qt/fenetre_jeu.h"

#include "game/input/geometrie.h"
#include "platform/qt/a_propos.h"
#include "platform/qt/acces_qt.h"
#include "platform/qt/aide.h"
#include "platform/qt/analyse_qt.h"
#include "platform/qt/chrono_demarrage.h"
#include "platform/qt/clavier_qt.h"
#include "platform/qt/editeur_qt.h"
#include "platform/qt/feuille_match_qt.h"
#include "platform/qt/pendule_qt.h"
#include "platform/qt/ressources.h"
#include "platform/qt/revue_qt.h"
#include "platform/qt/traduction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>

#include <algorithm>

namespace {

using Geometrie::HauteurBarreEtat;
constexpr int LargeurHint = 280;
constexpr int LargeurNiveau = 198;

// The part of a picture drawn at the screen's pixels that shows in this part of a widget.
QRect AuxPixelsDeLEcran(const QRect& zone, int echelle) {
    return {zone.topLeft() * echelle, zone.size() * echelle};
}

} // namespace

FenetreJeu::FenetreJeu(std::string fichier) : fichierDemarrage_(std::move(fichier)) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(IconeProgramme());
    barre_ = new QMenuBar(this);
    surface_ =
        new VueImage(this, [this](QPainter& p, const QRect& zone) { PeindreSurface(p, zone); });
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    panneauCentre_ = new PanneauCentre(surface_);
    damier_ = new VueImage(panneauCentre_, [this](QPainter& p, const QRect& zone) {
        const TAffichage& ecran = affichage_;
        p.drawImage(zone, ecran.ImageDessin, AuxPixelsDeLEcran(zone, ecran.Echelle));
        if (jeu_.TourJoueur) NoterPremierDessin();
        // The audio opens once the board is on the screen, never on the window's way there.
        if (!sonDemande_) {
            sonDemande_ = true;
            QTimer::singleShot(0, this, [this] { plateforme_.OuvrirSon(); });
        }
    });
    damier_->setMouseTracking(true);
    damier_->installEventFilter(this);
    cadre_ = new CadreCase(panneauCentre_);
    cadre_->hide();
    cadreConseil_ = new CadreCase(panneauCentre_);
    cadreConseil_->hide();
    cadreFocus_ = new CadreCase(panneauCentre_);
    cadreFocus_->hide();
    damier_->setFocusPolicy(Qt::StrongFocus);
    pendule_ =
        new PanneauPendule(surface_, [this] { Relayer([this] { jeu_.MinuteriePenduleTimer(); }); });
    for (ImagePiece*& piece : pieces_) {
        piece = new ImagePiece(panneauCentre_);
        piece->setMouseTracking(true);
        piece->installEventFilter(this);
        piece->hide();
    }
    CreerBarreEtat();
    acces_ = new AccesFenetre(*this, damier_, panelBar_);
    CreerMenus();
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        Relayer([this] { jeu_.Minuterie1Timer(); });
    });
    aPropos_ = new BoiteAPropos(this);
    // The whole screen, over a window manager's title bar and panels, so that the status bar
    // lies on the screen's last lines; the window can be neither enlarged nor shrunk.
    QScreen* ecran = QGuiApplication::primaryScreen();
    CouvrirEcran(ecran->geometry());
    connect(ecran, &QScreen::geometryChanged, this, &FenetreJeu::CouvrirEcran);
    setWindowState(Qt::WindowFullScreen);
    Disposer();
    jeu_.FormCreate();
    Synchroniser();
    damier_->setFocus();
}

FenetreJeu::~FenetreJeu() = default;

void FenetreJeu::CreerBarreEtat() {
    panelBar_ = new Panneau(surface_);
    // The window's own font, 11 pixels; the menus keep the desktop's.
    QFont police = font();
    police.setPixelSize(11);
    panelBar_->setFont(police);
    panelBar_->setAutoFillBackground(true);
    panelBar_->setPalette(QPalette(CouleurFace));
    panelBar_->setFrameStyle(QFrame::Box | QFrame::Plain);
    panelBar_->setLineWidth(1);
    panelBar_->installEventFilter(this);
    auto panneau = [this](Qt::Alignment alignement) {
        auto* p = new Panneau(panelBar_);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setAlignment(alignement | Qt::AlignVCenter);
        p->setIndent(4);
        // The message panel may show a line of a saved game: never as markup.
        p->setTextFormat(Qt::PlainText);
        return p;
    };
    panelHint_ = panneau(Qt::AlignLeft);
    progression_ = new QProgressBar(panelHint_);
    progression_->setRange(0, 100);
    progression_->setTextVisible(false);
    progression_->hide();
    panelNiveau_ = panneau(Qt::AlignHCenter);
    panelMessage_ = panneau(Qt::AlignHCenter);
    QPalette rouge = panelMessage_->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    panelMessage_->setPalette(rouge);
    lampeAttaque_ = CreerLampe(jeu_.ImageAttaque);
    lampeDanger_ = CreerLampe(jeu_.ImageDanger);
}

// A lamp of the level panel, where the game places it; every move of the mouse over it
// counts, pressed or not.
QLabel* FenetreJeu::CreerLampe(const TIcone& icone) {
    auto* lampe = new QLabel(panelNiveau_);
    lampe->setGeometry(icone.Left, icone.Top, icone.Width, icone.Height);
    lampe->setStatusTip(Traduit(icone.Hint));
    lampe->setMouseTracking(true);
    lampe->installEventFilter(this);
    return lampe;
}

void FenetreJeu::Disposer() {
    const int hauteurMenus = barre_->sizeHint().height();
    barre_->setGeometry(0, 0, width(), hauteurMenus);
    surface_->setGeometry(0, hauteurMenus, width(), height() - hauteurMenus);
    const int largeur = surface_->width();
    panelBar_->setGeometry(0, surface_->height() - HauteurBarreEtat, largeur, HauteurBarreEtat);
    const int h = HauteurBarreEtat - 2;
    panelHint_->setGeometry(1, 1, LargeurHint, h);
    progression_->setGeometry(2, 2, LargeurHint - 4, h - 4);
    const int largeurNiveau = LargeurPanneauNiveau();
    panelNiveau_->setGeometry(1 + LargeurHint, 1, largeurNiveau, h);
    lampeDanger_->move(largeurNiveau - (LargeurNiveau - jeu_.ImageDanger.Left),
                       jeu_.ImageDanger.Top);
    const int debutMessage = 1 + LargeurHint + largeurNiveau;
    panelMessage_->setGeometry(debutMessage, 1, largeur - 1 - debutMessage, h);
}

void FenetreJeu::CouvrirEcran(const QRect& ecran) {
    setFixedSize(ecran.size());
    move(ecran.topLeft());
}

// The level panel keeps its width unless its text would run under a lamp, as the expert's
// longer step names may: it then grows, its red lamp with its right edge.
int FenetreJeu::LargeurPanneauNiveau() const {
    const int marge = jeu_.ImageAttaque.Left + jeu_.ImageAttaque.Width + panelNiveau_->indent();
    const int texte = panelNiveau_->fontMetrics().horizontalAdvance(panelNiveau_->text());
    return std::max(LargeurNiveau, texte + 2 * marge);
}

QSize FenetreJeu::TailleClient() const { return surface_->size(); }

QPoint FenetreJeu::PointeurSurDamier() const { return damier_->mapFromGlobal(QCursor::pos()); }

void FenetreJeu::InterrompreGlissement() {
    if (jeu_.EnGlissement) Relayer([this] { jeu_.RemettrePieceEnMain(); });
}

void FenetreJeu::resizeEvent(QResizeEvent*) { Disposer(); }

void FenetreJeu::moveEvent(QMoveEvent*) {
    jeu_.Left = x();
    jeu_.Top = y();
}

// The first game starts once the window is shown and laid out.
void FenetreJeu::showEvent(QShowEvent*) {
    if (montree_) return;
    montree_ = true;
    QTimer::singleShot(0, this, [this] { Relayer([this] { jeu_.FormShow(fichierDemarrage_); }); });
}

void FenetreJeu::closeEvent(QCloseEvent* event) {
    if (jeu_.Fermee) {
        aPropos_->close();
        if (aide_ != nullptr) aide_->close();
        if (feuille_ != nullptr) feuille_->hide();
        if (analyse_ != nullptr) analyse_->hide();
        if (editeur_ != nullptr) editeur_->hide();
        if (revue_ != nullptr) revue_->hide();
        event->accept();
        return;
    }
    event->ignore();
    Relayer([this] { jeu_.Close(); });
}

void FenetreJeu::contextMenuEvent(QContextMenuEvent* event) {
    InterrompreGlissement();
    surgissant_->popup(event->globalPos());
}

// The hint of whatever the mouse is over: a menu item, a lamp; empty when it leaves.
bool FenetreJeu::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
        InterrompreGlissement();
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        Relayer([&] { jeu_.AfficherHint(tip.toStdString()); });
        return true;
    }
    return QWidget::event(event);
}

TImage& FenetreJeu::ImageDe(int indice) {
    TImage* images[] = {&jeu_.ImagePionB, &jeu_.ImagePionN, &jeu_.ImageDameB, &jeu_.ImageDameN};
    return *images[indice];
}

bool FenetreJeu::eventFilter(QObject* objet, QEvent* event) {
    const auto type = event->type();
    if (objet == panelBar_ && type == QEvent::Leave) {
        Relayer([this] { jeu_.SortieBarreEtat(); });
        return false;
    }
    if (objet == damier_ && type == QEvent::KeyPress)
        return RelayerTouche(*this, *static_cast<QKeyEvent*>(event));
    const bool souris = type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                        type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease;
    if (!souris) return false;
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (objet == surface_ && type == QEvent::MouseMove) {
        Relayer([&] { jeu_.FormMouseMove(p.x(), p.y()); });
        return true;
    }
    if (objet == damier_) {
        if (type == QEvent::MouseMove && jeu_.ImageDessin.Enabled)
            Relayer([&] { jeu_.ImageDessinMouseMove(p.x(), p.y()); });
        if (type == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Relayer([&] { jeu_.ClicCase(CaseSous(p)); });
        return true;
    }
    if (objet == lampeAttaque_ || objet == lampeDanger_) {
        RelayerLampe(objet == lampeAttaque_ ? jeu_.ImageAttaque : jeu_.ImageDanger,
                     static_cast<QMouseEvent*>(event));
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        if (objet != pieces_[i]) continue;
        // The right button opens the pop-up menu, which takes the left button's release: a
        // piece in hand goes back to its square first.
        if (type != QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            if (type == QEvent::MouseButtonPress) InterrompreGlissement();
            return false;
        }
        TImage& image = ImageDe(i);
        // Let go where it was pressed, the piece was clicked rather than dragged.
        const QPoint ecran = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (type == QEvent::MouseMove)
            Relayer([&] { jeu_.ImagePionBMouseMove(image, p.x(), p.y()); });
        else if (type == QEvent::MouseButtonRelease &&
                 (ecran - pieces_[i]->property("appui").toPoint()).manhattanLength() <
                     QApplication::startDragDistance())
            Relayer([&] { jeu_.ImagePionBClic(image); });
        else if (type == QEvent::MouseButtonRelease)
            Relayer([&] { jeu_.ImagePionBMouseUp(image); });
        else {
            pieces_[i]->setProperty("appui", ecran);
            Relayer([&] { jeu_.ImagePionBMouseDown(image, p.x(), p.y()); });
        }
        return true;
    }
    return false;
}

// A lamp is clicked when the left button is let go over it, as a button is.
void FenetreJeu::RelayerLampe(TIcone& lampe, QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->type() == QEvent::MouseMove) {
        Relayer([&] { jeu_.ImageDangerMouseMove(lampe, p.x(), p.y()); });
        return;
    }
    const bool clic = event->type() == QEvent::MouseButtonRelease &&
                      event->button() == Qt::LeftButton &&
                      QRect(0, 0, lampe.Width, lampe.Height).contains(p);
    if (!clic) return;
    if (&lampe == &jeu_.ImageAttaque) Relayer([this] { jeu_.ImageAttaqueClick(); });
    else Relayer([this] { jeu_.ImageDangerClick(); });
}

void FenetreJeu::PeindreSurface(QPainter& peintre, const QRect& zone) {
    jeu_.FormPaint();
    const TAffichage& ecran = affichage_;
    if (ecran.ImageFond.isNull() || ecran.Fenetre.size() != surface_->size() * ecran.Echelle)
        peintre.fillRect(zone, CouleurFace);
    else peintre.drawImage(zone, ecran.Fenetre, AuxPixelsDeLEcran(zone, ecran.Echelle));
}

void FenetreJeu::DessinerCase(int carre) {
    if (carre < 0 || carre >= NbCases) {
        damier_->update();
        return;
    }
    const int t = jeu_.TailleCase;
    damier_->update(carre % 10 * t, carre / 10 * t, t, t);
}

void FenetreJeu::SurfaceDessinee() { surface_->update(); }

void FenetreJeu::MontrerAPropos() {
    aPropos_->Montrer();
    activateWindow();
    damier_->setFocus();
}

void FenetreJeu::AfficherAide() {
    if (aide_ == nullptr) aide_ = new FenetreAide(this);
    aide_->Montrer();
}

void FenetreJeu::Synchroniser() {
    const QString titre = QString::fromStdString(jeu_.Caption);
    if (windowTitle() != titre) setWindowTitle(titre);
    if (jeu_.Left != x() || jeu_.Top != y()) move(jeu_.Left, jeu_.Top);
    if (jeu_.Minuterie1.Enabled != minuterie_.isActive()) {
        if (jeu_.Minuterie1.Enabled) minuterie_.start(jeu_.Minuterie1.Interval);
        else minuterie_.stop();
    }
    SynchroniserPanneaux();
    SynchroniserPieces();
    SynchroniserMenus();
    SynchroniserCurseur();
    pendule_->Synchroniser(jeu_.Horloge.Panel, jeu_.Horloge.Minuterie, jeu_.Horloge.QuiTourne);
    acces_->Synchroniser();
    SynchroniserAnalyse();
    SynchroniserEditeur();
    SynchroniserRevue();
}

QLabel* FenetreJeu::Pendule() const { return pendule_; }

int FenetreJeu::CaseSous(QPoint p) const {
    const int t = jeu_.TailleCase;
    return TFeuilleDamier::CaseDe(Geometrie::Indice(p.x(), t), Geometrie::Indice(p.y(), t));
}

namespace {

void Placer(QWidget* widget, int gauche, int haut, int largeur, int hauteur, bool visible) {
    const QRect r(gauche, haut, largeur, hauteur);
    if (widget->geometry() != r) widget->setGeometry(r);
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
}

void Ecrire(Panneau* panneau, const std::string& texte) {
    if (TexteChange(panneau, texte)) panneau->Ecrire(Traduit(texte));
}

} // namespace

void FenetreJeu::SynchroniserPanneaux() {
    const TPanel& c = jeu_.PanelCentre;
    Placer(panneauCentre_, c.Left, c.Top, c.Width, c.Height, true);
    const TImage& d = jeu_.ImageDessin;
    Placer(damier_, d.Left, d.Top, d.Width, d.Height, true);
    Ecrire(panelHint_, jeu_.PanelHint.Caption);
    Ecrire(panelNiveau_, jeu_.PanelNiveau.Caption);
    if (panelNiveau_->width() != LargeurPanneauNiveau()) Disposer();
    Ecrire(panelMessage_, jeu_.PanelMessage.Caption);
    const TProgressBar& barre = jeu_.ProgressBar1;
    if (progression_->value() != barre.Position) {
        // A new value repaints the bar at once, outside the loop, which takes milliseconds
        // during the expert's search: with updates off it is only marked, and the next pass
        // of the loop paints it.
        progression_->setUpdatesEnabled(false);
        progression_->setValue(barre.Position);
        progression_->setUpdatesEnabled(true);
    }
    if (progression_->isVisibleTo(panelHint_) != barre.Visible)
        progression_->setVisible(barre.Visible);
    for (auto [label, icone] : {std::pair{lampeAttaque_, &jeu_.ImageAttaque},
                                std::pair{lampeDanger_, &jeu_.ImageDanger}}) {
        const int lampe = static_cast<int>(icone->Picture);
        if (label->property("lampe") == lampe) continue;
        label->setProperty("lampe", lampe);
        label->setPixmap(Lampe(icone->Picture));
    }
}

void FenetreJeu::SynchroniserPieces() {
    const TAffichage& ecran = affichage_;
    const QImage* sprites[] = {
        &ecran.ImagePionB, &ecran.ImagePionN, &ecran.ImageDameB, &ecran.ImageDameN};
    for (int i = 0; i < 4; ++i) {
        const TImage& image = ImageDe(i);
        if (pieces_[i]->Cle() != sprites[i]->cacheKey())
            pieces_[i]->MontrerSprite(*sprites[i], ecran.Echelle);
        Placer(pieces_[i], image.Left, image.Top, image.Width, image.Height, image.Visible);
    }
    for (auto [cadre, s] : {std::pair{cadre_, &jeu_.Shape1},
                            std::pair{cadreConseil_, &jeu_.ShapeConseil},
                            std::pair{cadreFocus_, &jeu_.ShapeFocus}}) {
        cadre->Colorer(QColor::fromRgb(s->CouleurCadre));
        Placer(cadre, s->Left, s->Top, s->Width, s->Height, s->Visible);
    }
}

void FenetreJeu::SynchroniserCurseur() {
    if (curseur_ == jeu_.CurseurEcran) return;
    // The game's screen cursor is one override cursor of ours, over every widget.
    const bool pose = curseur_ != Curseur::Defaut;
    curseur_ = jeu_.CurseurEcran;
    if (curseur_ == Curseur::Defaut) QGuiApplication::restoreOverrideCursor();
    else if (pose) QGuiApplication::changeOverrideCursor(Pointeur(curseur_));
    else QGuiApplication::setOverrideCursor(Pointeur(curseur_));
}

void FenetreJeu::MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes) {
    if (feuille_ == nullptr) {
        feuille_ = new FenetreFeuilleMatch(
            this,
            [this] { Relayer([this] { jeu_.Cliquer(jeu_.MenuFeuilleMatch); }); },
            [this](int rang, int colonne) {
                Relayer([&] { jeu_.CliquerFeuille(rang, colonne); });
            });
        // Its shortcut closes it from there too.
        for (const TMenuItem* item :
             {&jeu_.MenuFeuilleMatch, &jeu_.MenuCoupPrecedent, &jeu_.MenuCoupSuivant})
            feuille_->addAction(Action(*item));
    }
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    feuille_->Montrer(lignes,
                      PlaceFeuille(ecran->availableGeometry(), RectangleDamier(), Abords()));
}

void FenetreJeu::FermerFeuilleMatch() {
    if (feuille_ != nullptr) feuille_->hide();
}

QRect FenetreJeu::RectangleDamier() const {
    return {panneauCentre_->mapToGlobal(QPoint(0, 0)), panneauCentre_->size()};
}

TAbords FenetreJeu::Abords() const {
    const QRect pendule = pendule_->isVisibleTo(this)
                              ? QRect(pendule_->mapToGlobal(QPoint(0, 0)), pendule_->size())
                              : QRect();
    return {RectangleTas(jeu_.PositionsTasJoueur), RectangleTas(jeu_.PositionsTasOrdi), pendule};
}

// Every slot of a pile, filled or not, and as far sideways as a new game may scatter them.
QRect FenetreJeu::RectangleTas(const std::array<TPoint, PiecesParCamp + 1>& positions) const {
    constexpr int Ecart = 10;
    const int cote = Geometrie::CotePiece(jeu_.TailleCase);
    QRect tas;
    for (std::size_t k = 1; k < positions.size(); ++k) {
        const QPoint coin = surface_->mapToGlobal(QPoint(positions[k].X, positions[k].Y));
        tas |= QRect(coin, QSize(cote, cote)).adjusted(-Ecart, 0, Ecart, 0);
    }
    return tas;
}
