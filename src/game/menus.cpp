#include "game/feuille_damier.h"

namespace {

enum Groupe {
    SansGroupe,
    GroupeNiveaux,
    GroupeVitesses,
    GroupeFonds,
    GroupeDamiers,
    GroupePendules,
    GroupeForces
};

const char* const IndiceFond = "A vous de choisir votre fond d'écran";

void Definir(TMenuItem& item, const char* caption, TClic clic = nullptr, const char* raccourci = "",
             const char* indice = "", int image = -1) {
    item.Caption = caption;
    item.OnClick = clic;
    item.ShortCut = raccourci;
    item.Hint = indice;
    item.ImageIndex = image;
}

void Radio(TMenuItem& item, const char* caption, TClic clic, int groupe, int tag,
           const char* raccourci = "", const char* indice = "") {
    Definir(item, caption, clic, raccourci, indice);
    item.GroupIndex = groupe;
    item.Tag = tag;
}

} // namespace

void TFeuilleDamier::InitialiserMenus() {
    using F = TFeuilleDamier;
    Definir(MenuFichier, "   &Fichier");
    Definir(MenuOuvrir,
            "&Ouvrir...",
            &F::MenuOuvrirClick,
            "Ctrl+O",
            "Vous pouvez reprendre une partie enregistrée",
            7);
    Definir(MenuSauvegarder,
            "Sauve&garder...",
            &F::MenuSauvegarderClick,
            "Ctrl+G",
            "Vous pouvez enregistrer votre partie",
            8);
    MenuSauvegarder.Enabled = false;
    Definir(MenuSauvegardersous,
            "Sauvegarder sous...",
            &F::MenuSauvegarderClick,
            "",
            "Vous pouvez donner un nom à votre partie");
    Definir(MenuImporter,
            "&Importer une partie ou une position...",
            &F::MenuImporterClick,
            "",
            "Une partie PDN ou une position FEN venue d'ailleurs");
    Definir(MenuColler,
            "&Coller une partie ou une position",
            &F::MenuCollerClick,
            "Ctrl+V",
            "La position FEN ou la partie PDN que vous avez copiée");
    Definir(MenuExporter,
            "&Exporter la partie (PDN)...",
            &F::MenuExporterClick,
            "",
            "Votre partie, lisible par les autres programmes de dames");
    Definir(MenuQuitter, "&Quitter", &F::MenuQuitterClick, "Ctrl+Q", "Tout a une fin.", 5);

    Definir(MenuEdition, "  &Jeu  ");
    Definir(MenuNouveau,
            "Nouveau jeu...",
            &F::MenuNouveauClick,
            "F2",
            "Une nouvelle partie va commencer",
            6);
    Radio(Menuniveau1,
          "Niveau 1",
          &F::Menuniveau1Click,
          GroupeNiveaux,
          1,
          "F9",
          "Le niveau des débutants");
    Radio(Menuniveau2,
          "Niveau 2",
          &F::Menuniveau1Click,
          GroupeNiveaux,
          2,
          "F10",
          "Cela se corse un peu");
    Radio(Menuniveau3,
          "Niveau 3",
          &F::Menuniveau1Click,
          GroupeNiveaux,
          3,
          "F11",
          "Il faudra réfléchir");
    Radio(Menuniveau4,
          "Niveau expert",
          &F::Menuniveau1Click,
          GroupeNiveaux,
          NiveauExpert,
          "F12",
          "Les règles officielles, et un adversaire qui réfléchit");
    Menuniveau1.Checked = true;
    InitialiserMenuForce();
    Definir(MenuAnnuler,
            "Annuler le coup",
            &F::MenuAnnulerClick,
            "Ctrl+Z",
            "Vous pouvez reprendre votre dernier coup");
    MenuAnnuler.Enabled = false;
    Definir(MenuRetablir,
            "Rétablir le coup",
            &F::MenuRetablirClick,
            "Ctrl+Y",
            "Le coup annulé revient sur le damier");
    MenuRetablir.Enabled = false;
    Definir(MenuFeuilleMatch,
            "Feuille de match",
            &F::MenuFeuilleMatchClick,
            "Ctrl+F",
            "Les coups de la partie, numérotés");
    Definir(MenuRevoir, Texte::RevoirPosition, &F::MenuRevoirClick, "", "A vous de voir...", 3);
    Definir(MenuConseil,
            "Conseil",
            &F::MenuConseilClick,
            "F5",
            "L'ordinateur vous montre le coup qu'il jouerait à votre place");
    Definir(MenuProposerNulle,
            "Proposer la nulle",
            &F::MenuProposerNulleClick,
            "",
            "L'ordinateur accepte si la partie est égale");
    MenuRevoir.Enabled = false;

    Definir(MenuOptions, "   &Options   ");
    Radio(Lente1, "Vitesse du jeu = lente", &F::Lente1Click, GroupeVitesses, 7);
    Radio(Normale1, "Vitesse du jeu = moyenne", &F::Lente1Click, GroupeVitesses, 5);
    Radio(Rapide1, "Vitesse du jeu = rapide", &F::Lente1Click, GroupeVitesses, 0);
    Rapide1.Checked = true;
    const TClic fond = &F::MenuTextureBoisclairClick;
    Radio(MenuTextureBoisclair, "Fond \"bois clair\"", fond, GroupeFonds, 1, "", IndiceFond);
    Radio(MenuTextureBoisFonce, "Fond \"bois foncé\"", fond, GroupeFonds, 2, "", IndiceFond);
    Radio(MenuTextureLiege, "Fond \"liège\"", fond, GroupeFonds, 3, "", IndiceFond);
    Radio(MenuTextureParchemin, "Fond \"parchemin\"", fond, GroupeFonds, 4, "", IndiceFond);
    MenuTextureBoisFonce.Checked = true;
    Radio(MenuDamierMarbre, "Damier marbré", &F::MenuDamierMarbreClick, GroupeDamiers, 0);
    Radio(MenuDamierUni, "Damier couleurs unies", &F::MenuDamierMarbreClick, GroupeDamiers, 1);
    Radio(MenuDamierContraste, Texte::DamierContraste, &F::MenuDamierMarbreClick, GroupeDamiers, 2);
    MenuDamierMarbre.Checked = true;
    Definir(MenuCoupsPossibles,
            Texte::CoupsPossibles,
            &F::MenuCoupsPossiblesClick,
            "",
            Texte::IndiceCoupsPossibles);
    const TClic pendule = &F::MenuPenduleClick;
    const char* indice = Texte::IndicePendule;
    Radio(MenuPenduleAucune, Texte::PenduleAucune, pendule, GroupePendules, 0, "", indice);
    Radio(MenuPendule5, Texte::Pendule5, pendule, GroupePendules, 1, "", indice);
    Radio(MenuPendule10, Texte::Pendule10, pendule, GroupePendules, 2, "", indice);
    Radio(MenuPendule15, Texte::Pendule15, pendule, GroupePendules, 3, "", indice);
    Radio(MenuPendule3Plus2, Texte::Pendule3Plus2, pendule, GroupePendules, 4, "", indice);
    MenuPenduleAucune.Checked = true;
    Definir(MenuNumeroCases, "Numéro des cases", &F::EcritNumeroCases);
    Definir(MenuMusique,
            "Musique",
            &F::MenuMusiqueClick,
            "",
            "La musique est audible si cette option est cochée");

    Definir(MenuAide, "     ?     ");
    Definir(MenuRubriqueAide,
            "Rubriques d'&aide",
            &F::MenuRubriqueAideClick,
            "F1",
            "Le programme en détail");
    Definir(MenuAPropos, "A &propos de...", &F::MenuAProposClick, "", "Un peu d'info", 10);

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
          nullptr,
          &MenuMusique}},
        {&MenuAide, {&MenuRubriqueAide, &MenuAPropos}},
    };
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

void TFeuilleDamier::Cocher(TMenuItem& item) {
    const auto decocher = [&](const std::vector<TMenuItem*>& articles) {
        for (TMenuItem* autre : articles)
            if (autre != nullptr && autre->GroupIndex == item.GroupIndex) autre->Checked = false;
    };
    if (item.GroupIndex != SansGroupe)
        for (const TMenu& menu : Menus)
            for (TMenuItem* article : menu.Articles) {
                decocher({article});
                if (article != nullptr) decocher(article->Articles);
            }
    item.Checked = true;
}

void TFeuilleDamier::InitialiserMenuForce() {
    Definir(MenuForce,
            "Force de l'expert",
            nullptr,
            "",
            "De l'adversaire d'un débutant au moteur entier");
    MenuForce.Articles.clear();
    for (int k = 0; k < Expert::NbForces; ++k) {
        TMenuItem& item = MenuForces[static_cast<std::size_t>(k)];
        const std::string caption = std::to_string(k + 1) + " – " + Expert::ForceDe(k + 1).nom;
        Radio(item, caption.c_str(), &TFeuilleDamier::MenuForceClick, GroupeForces, k + 1);
        MenuForce.Articles.push_back(&item);
    }
    MenuForces.back().Checked = true;
}

// The window forwards every menu command here, with the item as sender.
void TFeuilleDamier::Cliquer(TMenuItem& item) {
    if (item.Enabled && item.OnClick != nullptr) (this->*item.OnClick)(&item);
}

bool TFeuilleDamier::EstNiveau(const TMenuItem* item) const {
    return item == &Menuniveau1 || item == &Menuniveau2 || item == &Menuniveau3 ||
           item == &Menuniveau4;
}
