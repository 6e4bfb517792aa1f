#include "platform/qt/analyse_qt.h"
#include "platform/qt/editeur_qt.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/feuille_match_qt.h"
#include "platform/qt/revue_qt.h"

#include <QGuiApplication>
#include <QScreen>

QRect FenetreJeu::ColonneEtude() const {
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect feuille =
        feuille_ != nullptr && feuille_->isVisible() ? feuille_->frameGeometry() : QRect();
    return ::ColonneEtude(ecran->availableGeometry(), RectangleDamier(), feuille, Abords());
}

// The analysis panel and its arrow copied from the game's; nothing is made until it is shown.
void FenetreJeu::SynchroniserAnalyse() {
    const TPanneauAnalyse& panneau = jeu_.Analyse.Panneau;
    if (!panneau.Visible) {
        if (analyse_ != nullptr) analyse_->hide();
        if (fleche_ != nullptr) fleche_->hide();
        return;
    }
    if (analyse_ == nullptr) {
        analyse_ = new FenetreAnalyse(this, Action(jeu_.MenuPauseAnalyse));
        analyse_->addAction(Action(jeu_.MenuAnalyse));
        fleche_ = new FlecheDamier(panneauCentre_);
    }
    analyse_->Montrer(panneau, PlaceAnalyse(ColonneEtude()));
    fleche_->setGeometry(damier_->geometry());
    fleche_->Placer(panneau.Fleche, jeu_.TailleCase);
    if (!fleche_->isVisible()) fleche_->show();
    fleche_->raise();
}

void FenetreJeu::SynchroniserEditeur() {
    if (!jeu_.Editeur.Visible) {
        if (editeur_ != nullptr) editeur_->hide();
        return;
    }
    if (editeur_ == nullptr) editeur_ = new FenetreEditeur(*this);
    editeur_->Montrer(jeu_.Editeur);
}

// Below the analysis panel, on the same side of the board.
void FenetreJeu::SynchroniserRevue() {
    if (!jeu_.Revue.Panneau.Visible) {
        if (revue_ != nullptr) revue_->hide();
        return;
    }
    if (revue_ == nullptr)
        revue_ = new FenetreRevue(
            this,
            [this](int coup) { Relayer([&] { jeu_.CliquerGraphe(coup); }); },
            [this] { Relayer([this] { jeu_.ArreterRevuePartie(); }); });
    revue_->Montrer(jeu_.Revue.Panneau, PlaceRevue(ColonneEtude()));
}
