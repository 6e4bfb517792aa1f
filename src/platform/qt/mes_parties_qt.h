#pragma once

#include "platform/ligne_journal.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// "Mes parties": the journal's games in a table that the player sorts by a click on a column's
// title and filters by words, with what could not be read of it above; modal.
std::optional<TChoixJournal> MontrerMesPartiesQt(QWidget* parent,
                                                 const std::vector<TLigneJournal>& lignes,
                                                 const std::vector<std::string>& erreurs);
