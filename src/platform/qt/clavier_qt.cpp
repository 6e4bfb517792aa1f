#include "platform/qt/clavier_qt.h"

#include "platform/qt/fenetre_jeu.h"

#include <QKeyEvent>

#include <optional>

namespace {

std::optional<TTouche> ToucheDe(int cle) {
    switch (cle) {
    case Qt::Key_Left: return TTouche::Gauche;
    case Qt::Key_Right: return TTouche::Droite;
    case Qt::Key_Up: return TTouche::Haut;
    case Qt::Key_Down: return TTouche::Bas;
    case Qt::Key_Space: return TTouche::Espace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TTouche::Entree;
    case Qt::Key_Escape: return TTouche::Echap;
    case Qt::Key_Backspace: return TTouche::Effacer;
    default: return std::nullopt;
    }
}

} // namespace

bool RelayerTouche(FenetreJeu& fenetre, const QKeyEvent& touche) {
    if (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    TFeuilleDamier& jeu = fenetre.Jeu();
    if (const auto t = ToucheDe(touche.key())) {
        fenetre.Relayer([&] { jeu.ToucheDamier(*t); });
        return true;
    }
    const QString texte = touche.text();
    if (texte.size() != 1 || texte[0].unicode() > 127) return false;
    const char c = static_cast<char>(texte[0].unicode());
    fenetre.Relayer([&] { jeu.ToucheDamier(TTouche::Caractere, c); });
    return true;
}
