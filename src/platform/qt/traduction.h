#pragma once

class QTranslator;

// Installs Qt's own French texts (file dialogs, standard buttons, context menus); false
// when Qt's French translation is not installed, and Qt then speaks English.
bool TraduireQt(QTranslator& traducteur);
