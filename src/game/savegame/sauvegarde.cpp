#include "game/feuille_damier.h"
#include "game/savegame/ecriture_dam.h"
#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/nom_fichier.h"

// "Sauve&garder..." writes again to the game's file when it has one; "Sauvegarder sous..."
// always asks where. Until the file is written whole, the game keeps its file name and counts
// as unsaved.
void TFeuilleDamier::MenuSauvegarderClick(TMenuItem* sender) {
    if (!TourJoueur) {
        Demander(TypeBoite::Information, Texte::SauvegardeHorsTour, Boutons::OK);
        return;
    }
    std::string fichier = NomFichier;
    if (sender == &MenuSauvegardersous || fichier.empty()) {
        if (!ChoisirFichier(DialogueSauvegarder)) return;
        fichier = AvecExtensionDam(DialogueSauvegarder.FileName);
        DialogueSauvegarder.FileName = fichier;
    }
    DessinerDamier(ToutLeDamier);
    if (const auto raison = EcrireEnEntier(fichier, TexteDam(PartieEnCours()))) {
        ErreurFichier(Texte::SauvegardeImpossible, fichier, *raison);
        return;
    }
    NomFichier = fichier;
    PartieModifiee = false;
    MenuSauvegarder.Enabled = false;
    MettreTitre();
}

// During the review this is the position shown, with the piles counted for it. A piece in
// the player's hand is still on its square: its square only looks left while it is held.
PartieSauvegardee TFeuilleDamier::PartieEnCours() const {
    PartieSauvegardee partie;
    partie.Plateau = Plateau;
    if (EnGlissement && Plateau[CaseDepart] == CaseQuittee)
        partie.Plateau[CaseDepart] = DameEnMain ? DameJoueur : PionJoueur;
    partie.Message = PanelMessage.Caption;
    partie.TasJoueur = TasJoueur;
    partie.TasOrdi = TasOrdi;
    partie.CouleurInverse = CouleurInverse;
    partie.Niveau = Niveau;
    return partie;
}
