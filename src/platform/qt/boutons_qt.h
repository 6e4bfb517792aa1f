#pragma once

#include <QDialog>
#include <QDialogButtonBox>

// The "OK" and "Annuler" of the game's own small dialogs, which accept and reject the box.
QDialogButtonBox* BoutonsOkAnnuler(QDialog& boite);
