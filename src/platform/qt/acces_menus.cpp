/*
 * Gives Qt's accessibility layer a node for each action that stands in a menu bar. The factory
 * returns null for other objects, which leaves them to Qt's other factories and defaults. The node
 * it makes for a title hangs between two interfaces that Qt supplies, the bar's above and the
 * popup's below. It keeps no copy of caption, state or position: each query reads them from the
 * action and the bar as they are then.
 */
#include "platform/qt/acces_menus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// A caption as it reads: the mnemonic's "&" gone ("&&" is one "&"), the padding trimmed.
QString CaptionLue(const QString& caption) {
    QString lue;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an "&" is copied without being looked at, so the second of a pair
        // survives. An "&" that ends the caption has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        lue += caption[i];
    }
    return lue.trimmed();
}

// Null means that the action is no title of a bar, an entry inside a popup for instance.
QMenuBar* BarreDe(QAction* action) {
    for (QObject* objet : action->associatedObjects())
        if (auto* barre = qobject_cast<QMenuBar*>(objet)) return barre;
    return nullptr;
}

// One title of the bar: its popup its only child, opened or closed by its one action.
class TitreMenu : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TitreMenu(QMenuBar* barre, QAction* action) : barre_(barre), action_(action) {}

    // The two QPointers turn null when Qt destroys the bar or the action, and the interface then
    // reports itself invalid.
    bool isValid() const override { return barre_ && action_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(barre_);
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        // Compared by the object behind the interface, since the popup's interface is made by Qt
        // and not held here.
        return enfant && enfant->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Name) return CaptionLue(action_->text());
        if (quoi == QAccessible::Accelerator) return Raccourci();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // actionGeometry is relative to the bar, while accessibility rectangles are in screen
        // coordinates.
        return barre_->actionGeometry(action_).translated(barre_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& nom) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The mnemonic's letter, as Alt+letter opens the menu.
    QString Raccourci() const {
        const QString caption = action_->text();
        const qsizetype et = caption.indexOf(u'&');
        // "&Fichier" gives "Alt+F"; with no letter after the "&" there is no shortcut to tell.
        return et >= 0 && et + 1 < caption.size()
                   ? QStringLiteral("Alt+") + caption[et + 1].toUpper()
                   : QString();
    }

    QPointer<QMenuBar> barre_;
    QPointer<QAction> action_;
};

QAccessible::State TitreMenu::state() const {
    QAccessible::State etat;
    etat.invisible = !barre_->isVisible() || !action_->isVisible();
    etat.focused = barre_->activeAction() == action_;
    etat.hotTracked = barre_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    etat.disabled = !action_->isEnabled();
    etat.hasPopup = action_->menu() != nullptr;
    return etat;
}

void TitreMenu::doAction(const QString& nom) {
    if (nom != showMenuAction() || !action_->isEnabled()) return;
    // The one action is a toggle: a popup already up is closed, otherwise making the title the
    // bar's active one opens it.
    if (action_->menu() && action_->menu()->isVisible()) action_->menu()->hide();
    else barre_->setActiveAction(action_);
}

} // namespace

QAccessibleInterface* FabriqueTitresMenus(const QString&, QObject* objet) {
    auto* action = qobject_cast<QAction*>(objet);
    if (action == nullptr) return nullptr;
    QMenuBar* barre = BarreDe(action);
    // Qt's accessibility cache takes over the interface that a factory returns and deletes it, so
    // nobody here keeps the pointer.
    return barre ? new TitreMenu(barre, action) : nullptr;
}
