/*
 * Builds the pair of buttons that ends a dialog; the dialog owns them as their parent, but the
 * caller still has to put them in its layout.
 */
#include "platform/qt/boutons_qt.h"

#include "platform/qt/traduction.h"

QDialogButtonBox* BoutonsOkAnnuler(QDialog& boite) {
    auto* boutons = new QDialogButtonBox(&boite);
    boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Annuler")),
                       QDialogButtonBox::RejectRole);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
    return boutons;
}
