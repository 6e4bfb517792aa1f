/*
 * Builds the menu bar and the pop-up menu, and runs the command of an item that is clicked.
 * InitialiserMenus first fills in the items, which belong to the form, then lists their addresses
 * in Menus and MenuSurgissant, so a later change to an item is seen through every list that points
 * to it. Items that exclude one another share a group number, and Cocher relies on both that
 * number and Menus to leave one of them checked. Cliquer hands the item to its handler, which lets
 * several items share one.
 */
#include "game/feuille_damier.h"

namespace {

// Cocher only compares these values for equality. Each set of exclusive choices needs its own, as
// two sets sharing a number would uncheck each other.
enum Groupe {
    SansGroupe,
    GroupeNiveaux,
    GroupeVitesses,
    GroupeFonds,
    GroupeDamiers,
    GroupePendules,
    GroupeForces,
    GroupeLangues
};

const char* const IndiceFond =
    QT_TRANSLATE_NOOP("Quadrelle", "A vous de choisir votre fond d'écran");

// All five fields are written at each call, so an argument left out resets its field: no handler,
// empty shortcut and hint, image -1. Enabled, Checked, GroupIndex and Tag are left as they were.
void Definir(TMenuItem& item, const char* caption, TClic clic = nullptr, const char* raccourci = "",
             const char* indice = "", int image = -1) {
    item.Caption = caption;
    item.OnClick = clic;
    item.ShortCut = raccourci;
    item.Hint = indice;
    item.ImageIndex = image;
}

// An item of a group where one choice excludes the others. The group must not be SansGroupe, or
// Cocher would leave the other choices checked; the tag tells a shared handler which choice was
// clicked. There is no image parameter, so the image is always -1.
void Radio(TMenuItem& item, const char* caption, TClic clic, int groupe, int tag,
           const char* raccourci = "", const char* indice = "") {
    Definir(item, caption, clic, raccourci, indice);
    item.GroupIndex = groupe;
    item.Tag = tag;
}

} // namespace

// The order matters in two places: the items of MenuForce are made before anything goes through
// the menus, and Menus is assigned before the study menus are added. Captions and hints are stored
// as marked source text, except those of the strengths, which are translated when built.
void TFeuilleDamier::InitialiserMenus() {
    using F = TFeuilleDamier;
    Definir(MenuFichier, QT_TRANSLATE_NOOP("Quadrelle", "   &Fichier"));
    Definir(MenuOuvrir,
            QT_TRANSLATE_NOOP("Quadrelle", "&Ouvrir..."),
            &F::MenuOuvrirClick,
            "Ctrl+O",
            QT_TRANSLATE_NOOP("Quadrelle", "Vous pouvez reprendre une partie enregistrée"),
            7);
    Definir(MenuSauvegarder,
            QT_TRANSLATE_NOOP("Quadrelle", "Sauve&garder..."),
            &F::MenuSauvegarderClick,
            "Ctrl+G",
            QT_TRANSLATE_NOOP("Quadrelle", "Vous pouvez enregistrer votre partie"),
            8);
    // While this is false Cliquer ignores the item, whatever asked for it. MenuSauvegarderClick
    // sets it back to false once the file is written.
    MenuSauvegarder.Enabled = false;
    // Same handler as the item above: it compares the sender's address with this item to know that
    // it must ask for a file name.
    Definir(MenuSauvegardersous,
            QT_TRANSLATE_NOOP("Quadrelle", "Sauvegarder sous..."),
            &F::MenuSauvegarderClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "Vous pouvez donner un nom à votre partie"));
    Definir(MenuImporter,
            QT_TRANSLATE_NOOP("Quadrelle", "&Importer une partie ou une position..."),
            &F::MenuImporterClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "Une partie PDN ou une position FEN venue d'ailleurs"));
    Definir(
        MenuColler,
        QT_TRANSLATE_NOOP("Quadrelle", "&Coller une partie ou une position"),
        &F::MenuCollerClick,
        "Ctrl+V",
        QT_TRANSLATE_NOOP("Quadrelle", "La position FEN ou la partie PDN que vous avez copiée"));
    Definir(
        MenuExporter,
        QT_TRANSLATE_NOOP("Quadrelle", "&Exporter la partie (PDN)..."),
        &F::MenuExporterClick,
        "",
        QT_TRANSLATE_NOOP("Quadrelle", "Votre partie, lisible par les autres programmes de dames"));
    Definir(MenuQuitter,
            QT_TRANSLATE_NOOP("Quadrelle", "&Quitter"),
            &F::MenuQuitterClick,
            "Ctrl+Q",
            QT_TRANSLATE_NOOP("Quadrelle", "Tout a une fin."),
            5);

    Definir(MenuEdition, QT_TRANSLATE_NOOP("Quadrelle", "  &Jeu  "));
    Definir(MenuNouveau,
            QT_TRANSLATE_NOOP("Quadrelle", "Nouveau jeu..."),
            &F::MenuNouveauClick,
            "F2",
            QT_TRANSLATE_NOOP("Quadrelle", "Une nouvelle partie va commencer"),
            6);
    // The four levels share one handler and differ by their tags. PoserPartie checks the item at
    // index Niveau - 1 of its own list of them, so a new level has to be added there and in
    // EstNiveau too.
    Radio(Menuniveau1,
          QT_TRANSLATE_NOOP("Quadrelle", "Niveau 1"),
          &F::Menuniveau1Click,
          GroupeNiveaux,
          1,
          "F9",
          QT_TRANSLATE_NOOP("Quadrelle", "Le niveau des débutants"));
    Radio(Menuniveau2,
          QT_TRANSLATE_NOOP("Quadrelle", "Niveau 2"),
          &F::Menuniveau1Click,
          GroupeNiveaux,
          2,
          "F10",
          QT_TRANSLATE_NOOP("Quadrelle", "Cela se corse un peu"));
    Radio(Menuniveau3,
          QT_TRANSLATE_NOOP("Quadrelle", "Niveau 3"),
          &F::Menuniveau1Click,
          GroupeNiveaux,
          3,
          "F11",
          QT_TRANSLATE_NOOP("Quadrelle", "Il faudra réfléchir"));
    Radio(Menuniveau4,
          QT_TRANSLATE_NOOP("Quadrelle", "Niveau expert"),
          &F::Menuniveau1Click,
          GroupeNiveaux,
          NiveauExpert,
          "F12",
          QT_TRANSLATE_NOOP("Quadrelle", "Les règles officielles, et un adversaire qui réfléchit"));
    // The starting choices are checked directly: Menus is not filled yet, so Cocher would find
    // nothing to uncheck.
    Menuniveau1.Checked = true;
    // Builds the submenu that hangs from MenuForce, which itself enters the menu bar further down.
    InitialiserMenuForce();
    Definir(MenuAnnuler,
            QT_TRANSLATE_NOOP("Quadrelle", "Annuler le coup"),
            &F::MenuAnnulerClick,
            "Ctrl+Z",
            QT_TRANSLATE_NOOP("Quadrelle", "Vous pouvez reprendre votre dernier coup"));
    MenuAnnuler.Enabled = false;
    Definir(MenuRetablir,
            QT_TRANSLATE_NOOP("Quadrelle", "Rétablir le coup"),
            &F::MenuRetablirClick,
            "Ctrl+Y",
            QT_TRANSLATE_NOOP("Quadrelle", "Le coup annulé revient sur le damier"));
    MenuRetablir.Enabled = false;
    Definir(MenuFeuilleMatch,
            QT_TRANSLATE_NOOP("Quadrelle", "Feuille de match"),
            &F::MenuFeuilleMatchClick,
            "Ctrl+F",
            QT_TRANSLATE_NOOP("Quadrelle", "Les coups de la partie, numérotés"));
    Definir(MenuRevoir,
            Texte::RevoirPosition,
            &F::MenuRevoirClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "A vous de voir..."),
            3);
    Definir(MenuConseil,
            QT_TRANSLATE_NOOP("Quadrelle", "Conseil"),
            &F::MenuConseilClick,
            "F5",
            QT_TRANSLATE_NOOP("Quadrelle",
                              "L'ordinateur vous montre le coup qu'il jouerait à votre place"));
    Definir(MenuProposerNulle,
            QT_TRANSLATE_NOOP("Quadrelle", "Proposer la nulle"),
            &F::MenuProposerNulleClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur accepte si la partie est égale"));
    MenuRevoir.Enabled = false;

    Definir(MenuOptions, QT_TRANSLATE_NOOP("Quadrelle", "   &Options   "));
    // The speeds' tags are 7, 5 and 0, values rather than ranks, so they cannot serve as an index
    // into the three items.
    Radio(Lente1,
          QT_TRANSLATE_NOOP("Quadrelle", "Vitesse du jeu = lente"),
          &F::Lente1Click,
          GroupeVitesses,
          7);
    Radio(Normale1,
          QT_TRANSLATE_NOOP("Quadrelle", "Vitesse du jeu = moyenne"),
          &F::Lente1Click,
          GroupeVitesses,
          5);
    Radio(Rapide1,
          QT_TRANSLATE_NOOP("Quadrelle", "Vitesse du jeu = rapide"),
          &F::Lente1Click,
          GroupeVitesses,
          0);
    Rapide1.Checked = true;
    // One handler for the four backgrounds, whose tags run from 1 to 4, unlike the boards below,
    // which start from 0.
    const TClic fond = &F::MenuTextureBoisclairClick;
    Radio(MenuTextureBoisclair,
          QT_TRANSLATE_NOOP("Quadrelle", "Fond \"bois clair\""),
          fond,
          GroupeFonds,
          1,
          "",
          IndiceFond);
    Radio(MenuTextureBoisFonce,
          QT_TRANSLATE_NOOP("Quadrelle", "Fond \"bois foncé\""),
          fond,
          GroupeFonds,
          2,
          "",
          IndiceFond);
    Radio(MenuTextureLiege,
          QT_TRANSLATE_NOOP("Quadrelle", "Fond \"liège\""),
          fond,
          GroupeFonds,
          3,
          "",
          IndiceFond);
    Radio(MenuTextureParchemin,
          QT_TRANSLATE_NOOP("Quadrelle", "Fond \"parchemin\""),
          fond,
          GroupeFonds,
          4,
          "",
          IndiceFond);
    MenuTextureBoisFonce.Checked = true;
    Radio(MenuDamierMarbre,
          QT_TRANSLATE_NOOP("Quadrelle", "Damier marbré"),
          &F::MenuDamierMarbreClick,
          GroupeDamiers,
          0);
    Radio(MenuDamierUni,
          QT_TRANSLATE_NOOP("Quadrelle", "Damier couleurs unies"),
          &F::MenuDamierMarbreClick,
          GroupeDamiers,
          1);
    Radio(MenuDamierContraste, Texte::DamierContraste, &F::MenuDamierMarbreClick, GroupeDamiers, 2);
    MenuDamierMarbre.Checked = true;
    Definir(MenuCoupsPossibles,
            Texte::CoupsPossibles,
            &F::MenuCoupsPossiblesClick,
            "",
            Texte::IndiceCoupsPossibles);
    // The tags here are ranks from 0 to 5, not minutes: Pendule15 has 3. Changing the order of the
    // items in the menu is harmless, changing their tags changes what the handler receives.
    const TClic pendule = &F::MenuPenduleClick;
    const char* indice = Texte::IndicePendule;
    Radio(MenuPenduleAucune, Texte::PenduleAucune, pendule, GroupePendules, 0, "", indice);
    Radio(MenuPendule5, Texte::Pendule5, pendule, GroupePendules, 1, "", indice);
    Radio(MenuPendule10, Texte::Pendule10, pendule, GroupePendules, 2, "", indice);
    Radio(MenuPendule15, Texte::Pendule15, pendule, GroupePendules, 3, "", indice);
    Radio(MenuPendule3Plus2, Texte::Pendule3Plus2, pendule, GroupePendules, 4, "", indice);
    // The one clock item with a hint of its own, since its times are left to the player.
    Radio(MenuPenduleAutre,
          Texte::PenduleAutre,
          pendule,
          GroupePendules,
          5,
          "",
          QT_TRANSLATE_NOOP("Quadrelle",
                            "Le temps de chaque camp pour la partie, et ce qui s'ajoute à chaque "
                            "coup, à votre choix"));
    MenuPenduleAucune.Checked = true;
    // Belongs to no group, so Cocher would check it without touching any other item.
    Definir(
        MenuNumeroCases, QT_TRANSLATE_NOOP("Quadrelle", "Numéro des cases"), &F::EcritNumeroCases);
    Definir(MenuMusique,
            QT_TRANSLATE_NOOP("Quadrelle", "Musique"),
            &F::MenuMusiqueClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "La musique est audible si cette option est cochée"));
    // The tag 0 stands for the system's language, 1 for French and 2 for English.
    const TClic langue = &F::MenuLangueClick;
    Radio(MenuLangueSysteme,
          QT_TRANSLATE_NOOP("Quadrelle", "Langue = celle du système"),
          langue,
          GroupeLangues,
          0);
    Radio(MenuLangueFrancais,
          QT_TRANSLATE_NOOP("Quadrelle", "Langue = Français"),
          langue,
          GroupeLangues,
          1);
    Radio(MenuLangueAnglais,
          QT_TRANSLATE_NOOP("Quadrelle", "Langue = English"),
          langue,
          GroupeLangues,
          2);
    MenuLangueSysteme.Checked = true;

    Definir(MenuAide, QT_TRANSLATE_NOOP("Quadrelle", "     ?     "));
    Definir(MenuRubriqueAide,
            QT_TRANSLATE_NOOP("Quadrelle", "Rubriques d'&aide"),
            &F::MenuRubriqueAideClick,
            "F1",
            QT_TRANSLATE_NOOP("Quadrelle", "Le programme en détail"));
    Definir(MenuAPropos,
            QT_TRANSLATE_NOOP("Quadrelle", "A &propos de..."),
            &F::MenuAProposClick,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "Un peu d'info"),
            10);

    // Fills in the journal's item, defined next to its handler; the list below only takes its
    // address.
    DefinirMenuMesParties();
    // A null entry separates groups of items, so any loop over Articles has to test for it, as
    // Cocher does. An exclusive item left out of these lists would stay checked when another of
    // its group is chosen.
    Menus = {
        {&MenuFichier,
         {&MenuOuvrir,
          &MenuSauvegarder,
          &MenuSauvegardersous,
          nullptr,
          &MenuImporter,
          &MenuColler,
          &MenuExporter,
          nullptr,
          &MenuMesParties,
          nullptr,
          &MenuQuitter}},
        {&MenuEdition,
         {&MenuNouveau,
          nullptr,
          &Menuniveau1,
          &Menuniveau2,
          &Menuniveau3,
          &Menuniveau4,
          &MenuForce,
          nullptr,
          &MenuAnnuler,
          &MenuRetablir,
          nullptr,
          &MenuRevoir,
          nullptr,
          &MenuConseil,
          &MenuProposerNulle,
          nullptr,
          &MenuFeuilleMatch}},
        {&MenuOptions,
         {&Lente1,
          &Normale1,
          &Rapide1,
          nullptr,
          &MenuTextureBoisclair,
          &MenuTextureBoisFonce,
          &MenuTextureLiege,
          &MenuTextureParchemin,
          nullptr,
          &MenuDamierMarbre,
          &MenuDamierUni,
          &MenuDamierContraste,
          nullptr,
          &MenuNumeroCases,
          &MenuCoupsPossibles,
          nullptr,
          &MenuPenduleAucune,
          &MenuPendule5,
          &MenuPendule10,
          &MenuPendule15,
          &MenuPendule3Plus2,
          &MenuPenduleAutre,
          nullptr,
          &MenuMusique,
          nullptr,
          &MenuLangueSysteme,
          &MenuLangueFrancais,
          &MenuLangueAnglais}},
        {&MenuAide, {&MenuRubriqueAide, &MenuAPropos}},
    };
    // Has to follow the assignment of Menus, which replaces the whole list and would drop anything
    // added earlier.
    AjouterMenusEtude();
    // The pop-up menu shows the twins of these items of the menu bar.
    MenuSurgissant = {&MenuNouveau,
                      nullptr,
                      &MenuOuvrir,
                      &MenuSauvegarder,
                      &MenuSauvegardersous,
                      nullptr,
                      &MenuRevoir,
                      nullptr,
                      &MenuQuitter};
}

// Checks the item and, if it has a group, unchecks the rest of that group across all the menus.
// For Menuniveau3, of group 1, the four levels are unchecked, then Menuniveau3 alone is checked.
// It does not run the item's handler.
void TFeuilleDamier::Cocher(TMenuItem& item) {
    // Works on a list so that the same test serves a single item and a submenu; null entries are
    // skipped here.
    const auto decocher = [&](const std::vector<TMenuItem*>& articles) {
        for (TMenuItem* autre : articles)
            if (autre != nullptr && autre->GroupIndex == item.GroupIndex) autre->Checked = false;
    };
    if (item.GroupIndex != SansGroupe)
        for (const TMenu& menu : Menus)
            for (TMenuItem* article : menu.Articles) {
                // The item itself first, null or not, then its submenu. The search goes one level
                // down, enough to reach the strengths under MenuForce; items nested deeper would
                // not be unchecked.
                decocher({article});
                if (article != nullptr) decocher(article->Articles);
            }
    // Must come last: the item belongs to its own group and has just been unchecked with the
    // others.
    item.Checked = true;
}

void TFeuilleDamier::InitialiserMenuForce() {
    // No handler, so a click on this item does nothing by itself; it only carries the submenu.
    Definir(MenuForce,
            QT_TRANSLATE_NOOP("Quadrelle", "Force de l'expert"),
            nullptr,
            "",
            QT_TRANSLATE_NOOP("Quadrelle", "De l'adversaire d'un débutant au moteur entier"));
    // Without this, building the menu a second time would list each strength twice.
    MenuForce.Articles.clear();
    // MenuForces must hold at least NbForces items, as each k indexes it directly.
    for (int k = 0; k < Expert::NbForces; ++k) {
        TMenuItem& item = MenuForces[static_cast<std::size_t>(k)];
        // Strengths are numbered from 1 while k starts from 0: k = 0 shows "1 – " and the name of
        // ForceDe(1). The number is joined to the name, so the name is translated now, in the
        // language of the moment; a change of language needs the caption built again.
        const std::string caption =
            std::to_string(k + 1) + " – " + Traduire(Expert::ForceDe(k + 1).nom);
        // The tag is the strength's number, the same as the one shown in the caption.
        Radio(item, caption.c_str(), &TFeuilleDamier::MenuForceClick, GroupeForces, k + 1);
        MenuForce.Articles.push_back(&item);
    }
    // The last strength is the one checked at the start.
    MenuForces.back().Checked = true;
}

// The window forwards every menu command here, with the item as sender.
void TFeuilleDamier::Cliquer(TMenuItem& item) {
    // Titles of menus and submenus have no handler and are passed over, as are disabled items. The
    // item is given to the handler so that it can read its tag or compare its address.
    if (item.Enabled && item.OnClick != nullptr) (this->*item.OnClick)(&item);
}

// Compares addresses, not groups or tags, so a null item gives false, and so does a strength whose
// tag equals a level's.
bool TFeuilleDamier::EstNiveau(const TMenuItem* item) const {
    return item == &Menuniveau1 || item == &Menuniveau2 || item == &Menuniveau3 ||
           item == &Menuniveau4;
}
