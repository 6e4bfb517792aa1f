/*
 * Builds the analysis menus (pause, limit, number of lines, threads), answers their clicks, and
 * reads and writes the three choices among the settings. InitialiserMenusAnalyse must run before
 * LireReglagesAnalyse, which relies on the items' tags and on the number of thread items. A stored
 * value is applied by calling the click handler of its item, so the check mark, the state and any
 * running analyst change together, just as when the player chooses.
 */
#include "game/feuille_damier.h"

#include <algorithm>
#include <charconv>

namespace {

// Apart from the groups of the other menus.
enum Groupe { GroupeLimitesAnalyse = 20, GroupeLignesAnalyse, GroupeProcesseurs };

namespace Mot {
constexpr const char* Limite = "LimiteAnalyse";
constexpr const char* Lignes = "LignesAnalyse";
constexpr const char* Processeurs = "Processeurs";
} // namespace Mot

using namespace std::chrono_literals;

// The caption is only marked for translation, while mot is what the settings store: a caption can
// be reworded freely, but a changed mot no longer matches the values already saved.
struct Limite {
    const char* caption;
    const char* mot; // as the settings keep it
    Etude::LimitesAnalyse limites;
};
// The order matters: an item's Tag is its row plus one, and InitialiserMenusAnalyse checks row 3
// as the default. The rows bounded by depth alone carry a time of 0ms.
constexpr Limite Limites[NbLimitesAnalyse] = {
    {QT_TRANSLATE_NOOP("Quadrelle", "Profondeur 20"), "profondeur 20", {20, 0ms}},
    {QT_TRANSLATE_NOOP("Quadrelle", "Profondeur 30"), "profondeur 30", {30, 0ms}},
    {QT_TRANSLATE_NOOP("Quadrelle", "10 secondes"), "10 s", {Expert::ProfondeurMax, 10s}},
    {QT_TRANSLATE_NOOP("Quadrelle", "1 minute"), "60 s", LimiteAnalyseParDefaut},
    {QT_TRANSLATE_NOOP("Quadrelle", "5 minutes"), "300 s", {Expert::ProfondeurMax, 300s}},
    {QT_TRANSLATE_NOOP("Quadrelle", "Sans limite"), "sans limite", {Expert::ProfondeurMax, 0ms}},
};
// Entry k holds k + 1. Both the lines menu and the processors menu take their captions here, so
// neither maximum may outgrow the words listed: an entry without one would be null.
constexpr const char* Nombres[ProcesseursMax] = {"1", "2", "3", "4", "5", "6", "7", "8"};

void Definir(TMenuItem& item, const char* caption, const char* indice,
             std::vector<TMenuItem*> articles) {
    item.Caption = caption;
    item.Hint = indice;
    item.Articles = std::move(articles);
}

// Resets and fills the first items of the array and returns pointers to them, so the array must
// outlive the menu and stay where it is. Tags count from 1: the handlers use them as the number
// chosen, or less one as an index.
template <std::size_t N>
std::vector<TMenuItem*> Radios(std::array<TMenuItem, N>& items, std::size_t nombre, TClic clic,
                               int groupe, const auto& caption) {
    std::vector<TMenuItem*> articles;
    for (std::size_t k = 0; k < nombre && k < N; ++k) {
        items[k] = {};
        items[k].Caption = caption(k);
        items[k].GroupIndex = groupe;
        items[k].Tag = static_cast<int>(k) + 1;
        items[k].OnClick = clic;
        articles.push_back(&items[k]);
    }
    return articles;
}

// From 1 to the most, in decimal and nothing else.
std::optional<int> Nombre(const std::optional<std::string>& texte, int plus) {
    if (!texte) return std::nullopt;
    int valeur = 0;
    const char* fin = texte->data() + texte->size();
    const auto [reste, erreur] = std::from_chars(texte->data(), fin, valeur);
    // An empty text or an overflow sets erreur, and "4x" leaves reste short of the end. The range
    // check lets callers use the result less one as an index.
    if (erreur != std::errc() || reste != fin || valeur < 1 || valeur > plus) return std::nullopt;
    return valeur;
}

} // namespace

void TFeuilleDamier::InitialiserMenusAnalyse() {
    using F = TFeuilleDamier;
    MenuPauseAnalyse.Caption = Texte::PauseAnalyse;
    MenuPauseAnalyse.ShortCut = "F6";
    MenuPauseAnalyse.Hint =
        QT_TRANSLATE_NOOP("Quadrelle", "L'analyse s'arrête, puis repart de la position montrée");
    MenuPauseAnalyse.Enabled = false;
    MenuPauseAnalyse.OnClick = &F::MenuPauseAnalyseClick;
    Definir(MenuLimiteAnalyse,
            QT_TRANSLATE_NOOP("Quadrelle", "Limite de l'analyse"),
            QT_TRANSLATE_NOOP("Quadrelle", "Où l'analyse s'arrête d'elle-même"),
            Radios(MenuLimites,
                   NbLimitesAnalyse,
                   &F::MenuLimiteAnalyseClick,
                   GroupeLimitesAnalyse,
                   [](std::size_t k) { return Limites[k].caption; }));
    MenuLimites[3].Checked = true;
    Definir(MenuLignesAnalyse,
            QT_TRANSLATE_NOOP("Quadrelle", "Lignes de l'analyse"),
            QT_TRANSLATE_NOOP("Quadrelle",
                              "Les meilleurs coups que l'analyse montre, chacun avec "
                              "sa note et sa suite"),
            Radios(MenuLignes,
                   NbLignesAnalyseMax,
                   &F::MenuLignesAnalyseClick,
                   GroupeLignesAnalyse,
                   [](std::size_t k) { return Nombres[k]; }));
    Cocher(MenuLignes[Analyse.Lignes - 1]);
    // At least one item is built even if the platform reports no core. Six cores give six items,
    // and any number above ProcesseursMax gives ProcesseursMax.
    const int coeurs = std::max(1, plateforme_.Coeurs());
    Definir(MenuProcesseurs,
            QT_TRANSLATE_NOOP("Quadrelle", "Processeurs"),
            QT_TRANSLATE_NOOP("Quadrelle", "Les fils de calcul de l'expert et de l'analyse"),
            Radios(MenuFils,
                   static_cast<std::size_t>(std::min(coeurs, ProcesseursMax)),
                   &F::MenuProcesseursClick,
                   GroupeProcesseurs,
                   [](std::size_t k) { return Nombres[k]; }));
    // Goes through the handler so that Processeurs is set as well as the check mark. The default
    // always falls on an item just built, being at most the larger of 1 and half the cores.
    MenuProcesseursClick(&MenuFils[static_cast<std::size_t>(ProcesseursParDefaut() - 1)]);
}

// Half the cores: the other half is the desktop's, and the other programs'.
int TFeuilleDamier::ProcesseursParDefaut() const {
    // Six cores give 3 threads; a single core gives 0 by the division, raised to 1.
    return std::clamp(plateforme_.Coeurs() / 2, 1, ProcesseursMax);
}

void TFeuilleDamier::MenuPauseAnalyseClick(TMenuItem*) {
    if (!Analyse.Panneau.Visible || !Analyse.Analyste) return;
    Analyse.Suspendue = !Analyse.Suspendue;
    MenuPauseAnalyse.Caption = Analyse.Suspendue ? Texte::ReprendreAnalyse : Texte::PauseAnalyse;
    Annoncer(Traduire(Analyse.Suspendue ? Texte::AnalyseSuspendue : Texte::AnalyseReprise));
    if (!Analyse.Suspendue) {
        // Position is cleared before SuivreAnalyse here as after a change of limits, so that the
        // position shown is taken up again.
        Analyse.Position.reset();
        return SuivreAnalyse();
    }
    // What was found stays shown, of the position still on the board.
    Analyse.Analyste->Suspendre();
    Analyse.Demande = 0;
    Analyse.Panneau.Etat = Traduire(Texte::AnalyseSuspendue);
}

// The position shown is thought again within the new limits.
void TFeuilleDamier::MenuLimiteAnalyseClick(TMenuItem* sender) {
    Cocher(*sender);
    Analyse.Limites = Limites[static_cast<std::size_t>(sender->Tag - 1)].limites;
    // The limits are kept even without an analyst, which lets the settings be read through this
    // same handler.
    if (!Analyse.Analyste) return;
    Analyse.Analyste->Limiter(Analyse.Limites);
    Analyse.Position.reset();
    SuivreAnalyse();
}

void TFeuilleDamier::MenuLignesAnalyseClick(TMenuItem* sender) {
    Cocher(*sender);
    Analyse.Lignes = static_cast<std::size_t>(sender->Tag);
    // Unlike a change of limits, this leaves Position and the analyst's limits untouched.
    RecevoirAnalyse();
}

// Taken by the next searches; the one under way keeps its own.
void TFeuilleDamier::MenuProcesseursClick(TMenuItem* sender) {
    Cocher(*sender);
    Processeurs = sender->Tag;
    // The count is copied into the lambda, which therefore does not depend on later changes to
    // Processeurs.
    const auto fils = [n = Processeurs](Expert::Moteur& moteur) { moteur.ChoisirFils(n); };
    if (Moteur.Service) Moteur.Service->Regler(fils);
    if (Analyse.Analyste) Analyse.Analyste->ChoisirFils(Processeurs);
}

// A value that names no choice leaves the one made at start.
void TFeuilleDamier::LireReglagesAnalyse(
    const std::function<std::optional<std::string>(const char*)>& lire) {
    const std::optional<std::string> limite = lire(Mot::Limite);
    // A missing setting equals no row's word, so no handler is called.
    for (TMenuItem& item : MenuLimites)
        if (limite == Limites[static_cast<std::size_t>(item.Tag - 1)].mot)
            MenuLimiteAnalyseClick(&item);
    if (const auto lignes = Nombre(lire(Mot::Lignes), static_cast<int>(NbLignesAnalyseMax)))
        MenuLignesAnalyseClick(&MenuLignes[static_cast<std::size_t>(*lignes - 1)]);
    // The bound is the number of items on this machine: "8" read where there are four cores is
    // ignored, and the default of 2 stays.
    const int fils = static_cast<int>(MenuProcesseurs.Articles.size());
    if (const auto processeurs = Nombre(lire(Mot::Processeurs), fils))
        MenuProcesseursClick(&MenuFils[static_cast<std::size_t>(*processeurs - 1)]);
}

// Written once chosen, as the options that came after the first five.
void TFeuilleDamier::EcrireReglagesAnalyse(MagasinReglages& magasin) {
    const auto ecrire = [&](const char* nom, const std::string& valeur, bool defaut) {
        // A default is written only over a value already stored; otherwise a player who returned
        // to the default would find the old choice again at the next start.
        if (!defaut || magasin.Lire(nom)) magasin.Ecrire(nom, valeur);
    };
    for (const Limite& limite : Limites)
        if (limite.limites == Analyse.Limites)
            ecrire(Mot::Limite, limite.mot, limite.limites == LimiteAnalyseParDefaut);
    ecrire(Mot::Lignes, std::to_string(Analyse.Lignes), Analyse.Lignes == 3);
    // The default depends on the machine: with eight cores a choice of 4 is not stored unless a
    // value already was, and the same settings read on four cores then give 2.
    ecrire(Mot::Processeurs, std::to_string(Processeurs), Processeurs == ProcesseursParDefaut());
}
