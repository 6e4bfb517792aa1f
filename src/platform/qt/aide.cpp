#include "platform/qt/aide.h"

#include "platform/qt/ecran.h"
#include "platform/qt/ressources.h"
#include "platform/qt/traduction.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QSize TailleUsuelle(720, 640);

} // namespace

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Quadrelle — Aide")));
    pages_ = new QTextBrowser(this);
    pages_->setOpenExternalLinks(false);
    auto* outils = new QToolBar(this);
    QAction* retour = outils->addAction(
        Traduit(QT_TRANSLATE_NOOP("Quadrelle", "◀ Précédent")), pages_, &QTextBrowser::backward);
    QAction* suivant = outils->addAction(
        Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Suivant ▶")), pages_, &QTextBrowser::forward);
    outils->addAction(
        Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Sommaire")), pages_, &QTextBrowser::home);
    connect(pages_, &QTextBrowser::backwardAvailable, retour, &QAction::setEnabled);
    connect(pages_, &QTextBrowser::forwardAvailable, suivant, &QAction::setEnabled);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(outils);
    disposition->addWidget(pages_);
}

void FenetreAide::Montrer() {
    // The pages in the window's language: their place is a text translated like the others.
    QString sommaire =
        DossierDonnees() + Traduit(QT_TRANSLATE_NOOP("Quadrelle", "/aide/index.html"));
    if (!QFileInfo::exists(sommaire))
        sommaire = DossierDonnees() + QStringLiteral("/aide/index.html");
    if (QFileInfo::exists(sommaire)) pages_->setSource(QUrl::fromLocalFile(sommaire));
    else
        pages_->setHtml(Traduit(QT_TRANSLATE_NOOP("Quadrelle",
                                                  "<p>Les pages d'aide sont introuvables : elles "
                                                  "devraient se trouver dans <b>%1</b>.</p>"))
                            .arg(sommaire.toHtmlEscaped()));
    AjusterALEcran(*this, TailleUsuelle);
    show();
    raise();
    activateWindow();
}
