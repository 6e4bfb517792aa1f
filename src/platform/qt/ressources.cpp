#include "platform/qt/ressources.h"

#include "common/dossiers.h"
#include "platform/qt/composants_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

static void ChargerIcones() { Q_INIT_RESOURCE(icones); }

QIcon IconeProgramme() {
    ChargerIcones();
    QIcon icone;
    for (int taille : {16, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/quadrelle-%1.png").arg(taille));
    return icone;
}

QIcon IconeMenu(int indice) {
    ChargerIcones();
    switch (indice) {
    case 3: return QIcon(QStringLiteral(":/icones/revoir.png"));
    case 5: return QIcon(QStringLiteral(":/icones/quitter.png"));
    case 6: return QIcon(QStringLiteral(":/icones/nouveau.png"));
    case 7: return QIcon(QStringLiteral(":/icones/ouvrir.png"));
    case 8: return QIcon(QStringLiteral(":/icones/sauvegarder.png"));
    case 10: return QIcon(QStringLiteral(":/icones/apropos.png"));
    default: return {};
    }
}

QPixmap Lampe(TLampe lampe) {
    ChargerIcones();
    const char* noms[] = {
        "lampe_verte", "lampe_rouge", "lampe_verte_allumee", "lampe_rouge_allumee"};
    const QImage image(QStringLiteral(":/icones/%1.png").arg(noms[static_cast<int>(lampe)]));
    if (image.isNull()) return {};
    return SansCouleurCle(image.copy(0, 0, 16, 16), QColor(128, 128, 0));
}

QCursor Pointeur(int curseur) {
    switch (curseur) {
    case Curseur::Poing: return Qt::ClosedHandCursor;
    case Curseur::MainOuverte: return Qt::OpenHandCursor;
    case Curseur::MainPointee: return Qt::PointingHandCursor;
    case Curseur::Sablier: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

QString DossierDonnees() {
    const auto dossiers = Commun::DossiersDuProgramme();
    for (const auto& dossier : dossiers)
        if (std::filesystem::exists(dossier / "aide/index.html"))
            return QString::fromStdString(dossier.string());
    return QString::fromStdString(dossiers.back().string());
}

std::string FichierSon(const std::string& nom) {
    return (DossierDonnees() + QStringLiteral("/sons/") + QString::fromStdString(nom))
        .toStdString();
}
