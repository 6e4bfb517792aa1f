#include "game/feuille_damier.h"

namespace {

enum Groupe { SansGroupe, GroupeNiveaux, GroupeVitesses, GroupeFonds, GroupeDamiers };

const char* const IndiceFond = "A vous de choisir votre fond d'écran";

void Definir(TMenuItem& item, const char* caption, const char* raccourci = "",
             const char* indice = "", int image = -1) {
    item.Caption = caption;
    item.ShortCut = raccourci;
    item.Hint = indice;
    item.ImageIndex = image;
}

void Radio(TMenuItem& item, const char* caption, int groupe, int tag, const char* raccourci = "",
           const char* indice = "") {
    Definir(item, caption, raccourci, indice);
    item.GroupIndex = groupe;
    item.Tag = tag;
}

} // namespace

void TFeuilleDamier::InitialiserMenus() {
    Definir(MenuFichier, "   &Fichier");
    Definir(MenuOuvrir, "&Ouvrir...", "Ctrl+O", "Vous pouvez reprendre une partie enregistrée", 7);
    Definir(MenuSauvegarder, "Sauve&garder...", "Ctrl+G", "Vous pouvez enregistrer votre partie",
            8);
    MenuSauvegarder.Enabled = false;
    Definir(MenuSauvegardersous, "Sauvegarder sous...", "",
            "Vous pouvez donner un nom à votre partie");
    Definir(MenuQuitter, "&Quitter", "Ctrl+Q", "Tout a une fin.", 5);

    Definir(MenuEdition, "  &Jeu  ");
    Definir(MenuNouveau, "Nouveau jeu...", "F2", "Une nouvelle partie va commencer", 6);
    Radio(Menuniveau1, "Niveau 1", GroupeNiveaux, 1, "F9", "Le niveau des débutants");
    Radio(Menuniveau2, "Niveau 2", GroupeNiveaux, 2, "F10", "Cela se corse un peu");
    Radio(Menuniveau3, "Niveau 3", GroupeNiveaux, 3, "F11", "Il faudra réfléchir");
    Menuniveau1.Checked = true;
    Definir(MenuRevoir, Texte::RevoirPosition, "", "A vous de voir...", 3);
    MenuRevoir.Enabled = false;

    Definir(MenuOptions, "   &Options   ");
    Radio(Lente1, "Vitesse du jeu = lente", GroupeVitesses, 7);
    Radio(Normale1, "Vitesse du jeu = moyenne", GroupeVitesses, 5);
    Radio(Rapide1, "Vitesse du jeu = rapide", GroupeVitesses, 0);
    Rapide1.Checked = true;
    Radio(MenuTextureBoisclair, "Fond \"bois clair\"", GroupeFonds, 1, "", IndiceFond);
    Radio(MenuTextureBoisFonce, "Fond \"bois foncé\"", GroupeFonds, 2, "", IndiceFond);
    Radio(MenuTextureLiege, "Fond \"liège\"", GroupeFonds, 3, "", IndiceFond);
    Radio(MenuTextureParchemin, "Fond \"parchemin\"", GroupeFonds, 4, "", IndiceFond);
    MenuTextureBoisFonce.Checked = true;
    Radio(MenuDamierMarbre, "Damier marbré", GroupeDamiers, 0);
    Radio(MenuDamierUni, "Damier couleurs unies", GroupeDamiers, 1);
    MenuDamierMarbre.Checked = true;
    Definir(MenuNumeroCases, "Numéro des cases");
    Definir(MenuMusique, "Musique", "", "La musique est audible si cette option est cochée");

    Definir(MenuAide, "     ?     ");
    Definir(MenuRubriqueAide, "Rubriques d'&aide", "F1", "Le programme en détail");
    Definir(MenuAPropos, "A &propos de...", "", "Un peu d'info", 10);
}

void TFeuilleDamier::Cocher(TMenuItem& item) {
    if (item.GroupIndex != SansGroupe) {
        for (TMenuItem* autre : {&Menuniveau1, &Menuniveau2, &Menuniveau3, &Lente1, &Normale1,
                                 &Rapide1, &MenuTextureBoisclair, &MenuTextureBoisFonce,
                                 &MenuTextureLiege, &MenuTextureParchemin, &MenuDamierMarbre,
                                 &MenuDamierUni}) {
            if (autre->GroupIndex == item.GroupIndex) autre->Checked = false;
        }
    }
    item.Checked = true;
}

bool TFeuilleDamier::EstNiveau(const TMenuItem* item) const {
    return item == &Menuniveau1 || item == &Menuniveau2 || item == &Menuniveau3;
}
