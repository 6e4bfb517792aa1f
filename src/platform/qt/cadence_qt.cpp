/*
 * Lets the player set a game's time and increment in a modal dialog, with text coming in and going
 * out. The proposal is parsed to fill the two fields, and their values are formatted again once
 * the dialog is accepted.
 */
#include "platform/qt/cadence_qt.h"

#include "game/pendule.h"
#include "game/textes.h"
#include "platform/qt/boutons_qt.h"
#include "platform/qt/traduction.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTimeEdit>

#include <chrono>

namespace {

using std::chrono::seconds;

constexpr int IncrementMax = 60;

// The time editor holds a time of day, so a duration is carried as the time since midnight: 600
// seconds become 0:10:00, and fractions of a second are dropped.
QTime EnHeure(std::chrono::milliseconds temps) {
    return QTime(0, 0).addSecs(
        static_cast<int>(std::chrono::duration_cast<seconds>(temps).count()));
}

} // namespace

std::optional<std::string> ChoisirUneCadence(QWidget* parent, const std::string& proposee) {
    // A proposal that cannot be read is no error: the fields start from a default TCadence.
    const TCadence cadence = LireCadence(proposee).value_or(TCadence{});
    QDialog boite(parent);
    boite.setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Autre cadence")));
    auto* temps = new QTimeEdit(&boite);
    temps->setDisplayFormat(QStringLiteral("H:mm:ss"));
    temps->setTimeRange(QTime(0, 0, 1), QTime(10, 0));
    temps->setTime(EnHeure(cadence.Temps));
    auto* increment = new QSpinBox(&boite);
    increment->setRange(0, IncrementMax);
    increment->setSuffix(Traduit(QT_TRANSLATE_NOOP("Quadrelle", " s")));
    increment->setValue(
        static_cast<int>(std::chrono::duration_cast<seconds>(cadence.Increment).count()));
    auto* boutons = BoutonsOkAnnuler(boite);
    auto* disposition = new QFormLayout(&boite);
    disposition->addRow(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Temps de chaque camp (h:mm:ss) :")),
                        temps);
    disposition->addRow(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Ajouté à chaque coup :")),
                        increment);
    disposition->addRow(boutons);
    if (boite.exec() != QDialog::Accepted) return std::nullopt;
    // EnHeure undone: 0:10:00 is again 600 seconds from midnight.
    const TCadence choisie{seconds(QTime(0, 0).secsTo(temps->time())), seconds(increment->value())};
    return TexteCadence(choisie);
}
