#include "game/feuille_damier.h"

TFeuilleDamier::TFeuilleDamier(Plateforme& plateforme, Vue& vue)
    : plateforme_(plateforme), vue_(vue) {
    InitialiserMenus();
    PanelMessage.Caption = Texte::Chargement;
    // The dragged-piece pictures wait hidden until the hover shows one.
    for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        image->Visible = false;
    // The lamps stand on either side of the level text.
    ImageAttaque.Hint = Texte::VoirAttaques;
    ImageAttaque.Left = 19;
    ImageAttaque.Top = 3;
    ImageDanger.Hint = Texte::VoirPrises;
    ImageDanger.Left = 163;
    ImageDanger.Top = 3;
    DialogueOuvrir = {false, Texte::FiltreParties, Texte::ExtensionParties, ""};
    // The names proposed are in the window's language, as the player would name a file.
    DialogueSauvegarder = {
        true, Texte::FiltreParties, Texte::ExtensionParties, Traduire(Texte::NomPropose)};
    DialogueImporter = {false, Texte::FiltrePdn, "", ""};
    DialogueExporter = {true, Texte::FiltrePdn, Texte::ExtensionPdn, Texte::NomPdnPropose};
    ViderPlateaux();
    Hasard = std::mt19937(plateforme_.Graine());
}
