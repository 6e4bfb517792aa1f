#pragma once

#include "display/affichage.h"
#include "game/feuille_damier.h"
#include "platform/qt/composants_qt.h"
#include "platform/qt/feuille_match_qt.h"
#include "platform/qt/plateforme_qt.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class AccesFenetre;
class BoiteAPropos;
class PanneauPendule;
class FenetreAnalyse;
class FenetreEditeur;
class FenetreRevue;
class FlecheDamier;
class QActionGroup;
class QMouseEvent;
class FenetreAide;

// The main window. The game object holds every state; this window copies that state onto
// its widgets in one place, Synchroniser, and passes every event on to the game's handler.
class FenetreJeu : public QWidget {
public:
    // fichier: a saved game to start on, or empty for a new game.
    explicit FenetreJeu(std::string fichier = {});
    ~FenetreJeu() override;

    TFeuilleDamier& Jeu() { return jeu_; }
    PlateformeQt& Plateforme() { return plateforme_; }

    // Copies the game's components onto the widgets; cheap when nothing changed.
    void Synchroniser();
    // A handler of the game, then the copy of what it changed.
    template <class Gestionnaire> void Relayer(Gestionnaire&& gestionnaire) {
        plateforme_.DebutEcart();
        gestionnaire();
        jeu_.SuivreAnalyse();
        Synchroniser();
        plateforme_.FinEcart();
    }

    // What the platform needs of the window.
    void DessinerCase(int carre);
    void SurfaceDessinee();
    QSize TailleClient() const;
    // The mouse pointer's place in the board picture's pixels, wherever it is.
    QPoint PointeurSurDamier() const;
    // A drag cut short by a menu, the window losing the focus or hidden: the piece goes back.
    void InterrompreGlissement();
    void MontrerAPropos();
    void AfficherAide();
    void MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes);
    void FermerFeuilleMatch();
    // The board panel on the screen, in the screen's coordinates.
    QRect RectangleDamier() const;

    // The widgets, for the tests that drive the window as a player would.
    QWidget* Damier() const { return damier_; }
    ImagePiece* Piece(int indice) const { return pieces_[indice]; }
    QMenuBar* BarreMenus() const { return barre_; }
    QMenu* MenuSurgissant() const { return surgissant_; }
    QAction* Action(const TMenuItem& item) const;
    QLabel* PanneauMessage() const { return panelMessage_; }
    QLabel* PanneauNiveau() const { return panelNiveau_; }
    QLabel* PanneauHint() const { return panelHint_; }
    QLabel* LampeAttaque() const { return lampeAttaque_; }
    QLabel* LampeDanger() const { return lampeDanger_; }
    QWidget* Cadre() const { return cadre_; }
    QWidget* CadreFocus() const { return cadreFocus_; }
    QLabel* Pendule() const;
    AccesFenetre* Acces() const { return acces_; }
    bool MinuterieActive() const { return minuterie_.isActive(); }
    QProgressBar* Progression() const { return progression_; }
    FenetreFeuilleMatch* FeuilleMatch() const { return feuille_; }
    FenetreAnalyse* Analyse() const { return analyse_; }
    FenetreEditeur* Editeur() const { return editeur_; }
    FenetreRevue* Revue() const { return revue_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CouvrirEcran(const QRect& ecran);
    void CreerBarreEtat();
    QLabel* CreerLampe(const TIcone& icone);
    void RelayerLampe(TIcone& lampe, QMouseEvent* event);
    void CreerMenus();
    void AjouterArticles(QMenu& qmenu, const std::vector<TMenuItem*>& articles,
                         std::map<int, QActionGroup*>& groupes);
    void Disposer();
    int LargeurPanneauNiveau() const;
    void SynchroniserPanneaux();
    void SynchroniserPieces();
    void SynchroniserMenus();
    void SynchroniserCurseur();
    void SynchroniserAnalyse();
    void SynchroniserEditeur();
    void SynchroniserRevue();
    QRect ColonneEtude() const;
    void PeindreSurface(QPainter& peintre, const QRect& zone);
    TImage& ImageDe(int indice);
    int CaseSous(QPoint p) const;
    TAbords Abords() const;
    QRect RectangleTas(const std::array<TPoint, PiecesParCamp + 1>& positions) const;

    PlateformeQt plateforme_{*this};
    TAffichage affichage_;
    TFeuilleDamier jeu_{plateforme_, affichage_};

    QMenuBar* barre_;
    QMenu* surgissant_;
    std::vector<std::pair<TMenuItem*, QAction*>> actions_;
    VueImage* surface_;
    PanneauCentre* panneauCentre_;
    VueImage* damier_;
    std::array<ImagePiece*, 4> pieces_{};
    CadreCase* cadre_;
    CadreCase* cadreConseil_;
    CadreCase* cadreFocus_;
    PanneauPendule* pendule_;
    AccesFenetre* acces_;
    Panneau* panelBar_;
    Panneau* panelHint_;
    QProgressBar* progression_;
    Panneau* panelNiveau_;
    QLabel* lampeAttaque_;
    QLabel* lampeDanger_;
    Panneau* panelMessage_;
    QTimer minuterie_;
    BoiteAPropos* aPropos_;
    FenetreAide* aide_ = nullptr;
    FenetreFeuilleMatch* feuille_ = nullptr;
    FenetreAnalyse* analyse_ = nullptr;
    FlecheDamier* fleche_ = nullptr;
    FenetreEditeur* editeur_ = nullptr;
    FenetreRevue* revue_ = nullptr;
    int curseur_ = Curseur::Defaut;
    bool montree_ = false;
    std::string fichierDemarrage_;
    bool sonDemande_ = false;
};
