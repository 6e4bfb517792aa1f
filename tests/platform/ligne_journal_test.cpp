#include "platform/ligne_journal.h"

#include <gtest/gtest.h>

namespace {

// Four games of the journal, in the order played.
const std::vector<TLigneJournal> Lignes = {
    {"2027.01.02", "Quadrelle niveau 2", false, "Blancs", "Perdue", 40, false, 0},
    {"2027.01.02", "Quadrelle niveau 1", true, "Noirs", "Gagnée", 71, true, 1},
    {"2027.01.04", "quadrelle niveau 3", false, "Blancs", "En cours", 6, false, 2},
    {"2026.12.31", "Quadrelle niveau 1", true, "Noirs", "Nulle", 80, false, 3},
};

} // namespace

// Each column sorts both ways; lines equal on it keep the order they were played in, the
// newest first when the order is reversed.
TEST(ClasserJournal, ParColonne) {
    struct Cas {
        ColonneJournal colonne;
        bool croissant;
        std::vector<std::size_t> ordre;
    };
    const std::vector<Cas> cas = {
        {ColonneJournal::Date, true, {3, 0, 1, 2}},
        {ColonneJournal::Date, false, {2, 1, 0, 3}},
        {ColonneJournal::Adversaire, true, {1, 3, 0, 2}}, // in any case
        {ColonneJournal::Couleur, true, {0, 2, 1, 3}},
        {ColonneJournal::Couleur, false, {3, 1, 2, 0}},
        {ColonneJournal::Resultat, true, {2, 1, 3, 0}},
        {ColonneJournal::Coups, false, {3, 1, 0, 2}},
        {ColonneJournal::Revue, false, {1, 3, 2, 0}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ClasserJournal(Lignes, c.colonne, c.croissant, ""), c.ordre)
            << static_cast<int>(c.colonne) << (c.croissant ? " croissant" : " décroissant");
}

// Every word of the filter must be found in the line, in any case; blanks alone keep all. The
// lines kept are sorted by date.
TEST(ClasserJournal, Filtre) {
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cas = {
        {"", {3, 0, 1, 2}},
        {"   ", {3, 0, 1, 2}},
        {"noirs", {3, 1}},
        {"NOIRS gagnée", {1}},
        {"2027.01.02", {0, 1}},
        {"2026", {3}},
        {"niveau 9", {}},
        {"en cours", {2}},
    };
    for (const auto& [filtre, ordre] : cas)
        EXPECT_EQ(ClasserJournal(Lignes, ColonneJournal::Date, true, filtre), ordre) << filtre;
}
