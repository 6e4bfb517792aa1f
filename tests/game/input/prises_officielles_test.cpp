#include "game/board/passerelle.h"
#include "game/input/saisie.h"

namespace {

const std::string Rappel = "Vous êtes obligé(e) de sauter !\nRegardez bien le jeu...";
constexpr std::uint8_t PJ = PionJoueur, DJ = DameJoueur, PO = PionOrdi;

// The man on 63 can take 52 and then 32 (two pieces), or 54 alone.
const Cases DeuxChemins = {{63, PJ}, {52, PO}, {32, PO}, {54, PO}, {96, PJ}};
// The king on 94 can take 72 alone, or 76 then 45 (two pieces) if it lands on 67 after 76.
const Cases DameDeuxChemins = {{94, DJ}, {72, PO}, {76, PO}, {45, PO}};

class PrisesOfficielles : public Saisie {
protected:
    void CommencerAuNiveau(int niveau, const Cases& pieces) {
        jeu.Niveau = static_cast<std::uint8_t>(niveau);
        Commencer(pieces);
    }

    std::vector<int> Liste(const std::array<std::uint8_t, MaxPrises + 1>& cases) const {
        std::vector<int> liste;
        for (int k = 1; k <= jeu.NbPrises; ++k) liste.push_back(cases[k]);
        return liste;
    }
};

// At the expert level a jump is accepted only when it begins, or goes on, a capture that
// takes the most; the other levels take any capture.
TEST_F(PrisesOfficielles, SeulesLesPrisesMaximalesSontAcceptees) {
    struct Cas {
        const char* raison;
        int niveau;
        Cases pieces;
        std::vector<std::pair<int, int>> sauts; // the last one is the one checked
        Glisse attendu;
        bool rappel;
    } cas[] = {
        {"a man's jump that takes one piece of two",
         4,
         DeuxChemins,
         {{63, 45}},
         Glisse::Remise,
         true},
        {"the same at level 3 is a capture", 3, DeuxChemins, {{63, 45}}, Glisse::Jouee, false},
        {"the jump that begins the longest capture",
         4,
         DeuxChemins,
         {{63, 41}},
         Glisse::Jouee,
         false},
        {"a king's jump over the piece that leads nowhere",
         4,
         DameDeuxChemins,
         {{94, 61}},
         Glisse::Remise,
         true},
        {"a king landing where it cannot go on",
         4,
         DameDeuxChemins,
         {{94, 58}},
         Glisse::Remise,
         true},
        {"a king landing where it goes on", 4, DameDeuxChemins, {{94, 67}}, Glisse::Jouee, false},
        {"the same landing at level 1 is a capture",
         1,
         DameDeuxChemins,
         {{94, 58}},
         Glisse::Jouee,
         false},
        {"the second jump of the longest capture",
         4,
         DameDeuxChemins,
         {{94, 67}, {67, 23}},
         Glisse::Jouee,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        CommencerAuNiveau(c.niveau, c.pieces);
        for (std::size_t k = 0; k + 1 < c.sauts.size(); ++k)
            ASSERT_EQ(GlisserPiece(jeu, c.sauts[k].first, c.sauts[k].second), Glisse::Jouee);
        plateforme.boites.clear();
        const auto [origine, arrivee] = c.sauts.back();
        EXPECT_EQ(GlisserPiece(jeu, origine, arrivee), c.attendu);
        EXPECT_EQ(TextesBoites(),
                  c.rappel ? std::vector<std::string>{Rappel} : std::vector<std::string>{});
        // A refused piece is back on its square; a capture has left it.
        EXPECT_EQ(jeu.LireCase(origine) != Vide, c.attendu == Glisse::Remise);
    }
}

// The capture goes on until it has taken the most, then hands the turn over.
TEST_F(PrisesOfficielles, LaRafleVaJusquAuBout) {
    CommencerAuNiveau(4, DeuxChemins);
    ASSERT_EQ(GlisserPiece(jeu, 63, 41), Glisse::Jouee);
    EXPECT_FALSE(jeu.MainPassee);
    EXPECT_EQ(jeu.PanelMessage.Caption, "Vous pouvez sauter de nouveau !");
    ASSERT_EQ(GlisserPiece(jeu, 41, 23), Glisse::Jouee);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_EQ(jeu.TasOrdi, 2);
    EXPECT_EQ(jeu.Plateau[54], PO);
}

// The lamps list only the jumps that begin a capture that takes the most.
TEST_F(PrisesOfficielles, LesLampesNeMontrentQueLesPrisesMaximales) {
    struct Cas {
        const char* raison;
        int niveau;
        Cases pieces;
        std::vector<int> preneuses, prises;
    } cas[] = {
        {"level 4, man", 4, DeuxChemins, {63}, {52}},
        {"level 2, man", 2, DeuxChemins, {63, 63}, {54, 52}},
        {"level 4, king", 4, DameDeuxChemins, {94}, {76}},
        {"level 1, king", 1, DameDeuxChemins, {94, 94}, {76, 72}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        CommencerAuNiveau(c.niveau, c.pieces);
        EXPECT_EQ(Liste(jeu.CasesPreneuses), c.preneuses);
        EXPECT_EQ(Liste(jeu.CasesPrises), c.prises);
    }
}

} // namespace
