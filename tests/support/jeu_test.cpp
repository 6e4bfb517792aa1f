#include "support/jeu_test.h"

void JeuTest::Dessiner(std::string_view dessin) {
    int carre = 0;
    for (char c : dessin) {
        std::uint8_t code;
        switch (c) {
        case '-': code = HorsJeu; break;
        case '.': code = Vide; break;
        case 'o': code = PionJoueur; break;
        case 'x': code = PionOrdi; break;
        case 'O': code = DameJoueur; break;
        case 'X': code = DameOrdi; break;
        case '*': code = CaseQuittee; break;
        default: continue;
        }
        ASSERT_LT(carre, NbCases);
        jeu.Plateau[carre++] = code;
    }
    ASSERT_EQ(carre, NbCases);
}

TPlateau Position(TFeuilleDamier& jeu, const Pieces& pieces) {
    jeu.ViderPlateaux();
    for (auto [carre, code] : pieces) jeu.Plateau[carre] = code;
    return jeu.Plateau;
}

void JeuTest::Placer(std::initializer_list<std::pair<int, std::uint8_t>> pieces) {
    jeu.ViderPlateaux();
    for (auto [carre, code] : pieces) jeu.Plateau[carre] = code;
}

std::vector<std::string> JeuTest::TextesBoites() const {
    std::vector<std::string> textes;
    for (const auto& boite : plateforme.boites) textes.push_back(boite.texte);
    return textes;
}

void JeuTest::ApresPompes(int n, std::function<void()> action) {
    plateforme.messages.push_back([this, n, action] {
        if (n <= 1) action();
        else ApresPompes(n - 1, action);
    });
}

void JeuTest::NouvellePartieParLeMenu() {
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    plateforme.sons.clear();
    plateforme.casesDessinees.clear();
}
