#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/ressources.h"
#include "platform/qt/traduction.h"

#include <QActionGroup>

#include <map>

// One action per item of the game: the menu bar and the pop-up menu show the same action,
// so an item and its twin can never disagree.
void FenetreJeu::CreerMenus() {
    std::map<int, QActionGroup*> groupes;
    for (const TMenu& menu : jeu_.Menus) {
        QMenu* qmenu = barre_->addMenu(Traduit(menu.Titre->Caption));
        connect(qmenu, &QMenu::aboutToShow, this, &FenetreJeu::InterrompreGlissement);
        AjouterArticles(*qmenu, menu.Articles, groupes);
    }
    surgissant_ = new QMenu(this);
    connect(surgissant_, &QMenu::aboutToShow, this, &FenetreJeu::InterrompreGlissement);
    for (TMenuItem* item : jeu_.MenuSurgissant) {
        if (item == nullptr) surgissant_->addSeparator();
        else surgissant_->addAction(Action(*item));
    }
}

// An item with items of its own opens a sub-menu of them.
void FenetreJeu::AjouterArticles(QMenu& qmenu, const std::vector<TMenuItem*>& articles,
                                 std::map<int, QActionGroup*>& groupes) {
    for (TMenuItem* item : articles) {
        if (item == nullptr) {
            qmenu.addSeparator();
            continue;
        }
        if (!item->Articles.empty()) {
            QMenu* sousMenu = qmenu.addMenu(Traduit(item->Caption));
            sousMenu->menuAction()->setStatusTip(Traduit(item->Hint));
            AjouterArticles(*sousMenu, item->Articles, groupes);
            continue;
        }
        auto* action = new QAction(Traduit(item->Caption), this);
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(item->ShortCut)));
        action->setStatusTip(Traduit(item->Hint));
        action->setIcon(IconeMenu(item->ImageIndex));
        action->setIconVisibleInMenu(true);
        const bool radio = item->GroupIndex != 0;
        action->setCheckable(radio || item == &jeu_.MenuNumeroCases || item == &jeu_.MenuMusique ||
                             item == &jeu_.MenuFeuilleMatch || item == &jeu_.MenuCoupsPossibles ||
                             item == &jeu_.MenuAnalyse || item == &jeu_.MenuFlecheAnalyse);
        if (radio) {
            QActionGroup*& groupe = groupes[item->GroupIndex];
            if (groupe == nullptr) groupe = new QActionGroup(this);
            groupe->addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, item] {
            Relayer([this, item] { jeu_.Cliquer(*item); });
        });
        addAction(action);
        qmenu.addAction(action);
        actions_.emplace_back(item, action);
    }
}

QAction* FenetreJeu::Action(const TMenuItem& item) const {
    for (auto [article, action] : actions_)
        if (article == &item) return action;
    return nullptr;
}

// Qt checks a radio item as soon as it is clicked; the game may refuse (a level kept), so
// every check mark is copied back from the game's items.
void FenetreJeu::SynchroniserMenus() {
    for (auto [item, action] : actions_) {
        if (TexteChange(action, item->Caption)) action->setText(Traduit(item->Caption));
        action->setEnabled(item->Enabled);
        if (action->isCheckable()) action->setChecked(item->Checked);
    }
}
