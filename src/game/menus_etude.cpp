#include "game/feuille_damier.h"

namespace {

void Definir(TMenuItem& item, const char* caption, TClic clic, const char* raccourci,
             const char* indice) {
    item.Caption = caption;
    item.OnClick = clic;
    item.ShortCut = raccourci;
    item.Hint = indice;
}

void Inserer(std::vector<TMenuItem*>& articles, TMenuItem* apres,
             std::initializer_list<TMenuItem*> nouveaux) {
    const auto ou = std::find(articles.begin(), articles.end(), apres);
    articles.insert(ou == articles.end() ? ou : ou + 1, nouveaux);
}

} // namespace

// The items to study the game, beside the Feuille de match: off until they can serve.
void TFeuilleDamier::AjouterMenusEtude() {
    using F = TFeuilleDamier;
    Definir(MenuCoupPrecedent,
            QT_TRANSLATE_NOOP("Quadrelle", "Coup précédent"),
            &F::MenuCoupPrecedentClick,
            "Left",
            QT_TRANSLATE_NOOP("Quadrelle", "La position avant le coup montré"));
    Definir(MenuCoupSuivant,
            QT_TRANSLATE_NOOP("Quadrelle", "Coup suivant"),
            &F::MenuCoupSuivantClick,
            "Right",
            QT_TRANSLATE_NOOP("Quadrelle", "La position après le coup suivant"));
    Definir(MenuReprendreIci,
            QT_TRANSLATE_NOOP("Quadrelle", "Reprendre d'ici"),
            &F::MenuReprendreIciClick,
            "",
            QT_TRANSLATE_NOOP(
                "Quadrelle",
                "La partie reprend de la position montrée, sans les coups qui la suivaient"));
    Definir(MenuAnalyse,
            QT_TRANSLATE_NOOP("Quadrelle", "Analyse"),
            &F::MenuAnalyseClick,
            "Ctrl+A",
            QT_TRANSLATE_NOOP("Quadrelle",
                              "Ce que l'ordinateur pense de la position, à côté du damier"));
    Definir(MenuFlecheAnalyse,
            QT_TRANSLATE_NOOP("Quadrelle", "Flèche du meilleur coup"),
            &F::MenuFlecheAnalyseClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "Le meilleur coup de l'analyse, dessiné sur le damier"));
    MenuFlecheAnalyse.Checked = true;
    MenuFlecheAnalyse.Enabled = false;
    Definir(
        MenuEditer,
        QT_TRANSLATE_NOOP("Quadrelle", "Éditer une position"),
        &F::MenuEditerClick,
        "",
        QT_TRANSLATE_NOOP("Quadrelle",
                          "Posez les pièces où vous voulez, puis jouez ou analysez la position"));
    Definir(MenuAnalyserPartie,
            Texte::AnalyserPartie,
            &F::MenuAnalyserPartieClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle",
                              "L'ordinateur revoit chaque coup de la partie et marque les fautes"));
    InitialiserMenusAnalyse();
    MettreAJourNavigation();
    for (TMenu& menu : Menus) {
        if (menu.Titre == &MenuOptions)
            menu.Articles.insert(
                menu.Articles.end(),
                {nullptr, &MenuLimiteAnalyse, &MenuLignesAnalyse, &MenuProcesseurs});
        if (menu.Titre == &MenuFichier) Inserer(menu.Articles, &MenuExporter, {&MenuEditer});
        if (menu.Titre == &MenuEdition)
            Inserer(menu.Articles,
                    &MenuFeuilleMatch,
                    {&MenuCoupPrecedent,
                     &MenuCoupSuivant,
                     &MenuReprendreIci,
                     nullptr,
                     &MenuAnalyse,
                     &MenuPauseAnalyse,
                     &MenuFlecheAnalyse,
                     &MenuAnalyserPartie});
    }
}
