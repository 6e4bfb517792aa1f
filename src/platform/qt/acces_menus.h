#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The titles of the menu bar as assistive technology reads them. Their captions carry spaces
// that lay the bar out ("   &Fichier"); a screen reader should say "Fichier", so each title's
// action gets an interface of ours, the same as Qt's but for its name. For
// QAccessible::installFactory.
QAccessibleInterface* FabriqueTitresMenus(const QString& classe, QObject* objet);
