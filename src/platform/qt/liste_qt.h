#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// A question with a list to choose one line from, modal: the line's index, nothing when the
// player cancels.
std::optional<std::size_t> ChoisirDansUneListe(QWidget* parent, const std::string& question,
                                               const std::vector<std::string>& lignes);
