#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "game/savegame/ecriture_dam.h"
#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/lecture_dam.h"
#include "game/savegame/nom_fichier.h"

// Opening a saved game. The file is read and checked whole before the game in progress is
// touched: a file that cannot be played leaves that game exactly as it was, unsaved if it
// was, and only a game read in full replaces it.
void TFeuilleDamier::MenuOuvrirClick(TMenuItem*) {
    const bool modifiee = PartieModifiee;
    const bool garderLaPartie = ConfirmerSansSauvegarde();
    if (garderLaPartie) return;
    const std::optional<PartieSauvegardee> partie = ChoisirPartie();
    if (!partie) {
        PartieModifiee = modifiee;
        return;
    }
    MettreEnJeu(*partie, DialogueOuvrir.FileName);
}

// The game in the file the player chooses; nothing when the player cancels or the file
// cannot be played, which the player has been told.
std::optional<PartieSauvegardee> TFeuilleDamier::ChoisirPartie() {
    if (!ChoisirFichier(DialogueOuvrir)) return std::nullopt;
    return LirePartie(DialogueOuvrir.FileName);
}

// The game saved in a file; nothing when it cannot be played, which the player has been told.
std::optional<PartieSauvegardee> TFeuilleDamier::LirePartie(const std::string& chemin) {
    if (!FinitParDam(chemin)) {
        JouerSon(Son::Coucou);
        Demander(TypeBoite::Erreur, Texte::ExtensionDam, Boutons::OK);
        return std::nullopt;
    }
    ResultatLecture lue = LireFichierPartie(chemin);
    if (const auto* raison = std::get_if<std::string>(&lue)) {
        ErreurFichier(Texte::OuvertureImpossible, chemin, *raison);
        return std::nullopt;
    }
    return std::get<PartieSauvegardee>(std::move(lue));
}

void TFeuilleDamier::MettreEnJeu(const PartieSauvegardee& partie, const std::string& fichier) {
    PoserPartie(partie, fichier);
    const std::uint32_t numero = NumeroPartie;
    DebutTourJoueur();
    // The turn has just enabled saving again to the file: the game has not moved since.
    if (!PartieChangee(numero)) MenuSauvegarder.Enabled = false;
}

void TFeuilleDamier::PoserPartie(const PartieSauvegardee& partie, const std::string& fichier) {
    ReinitialiserPartie();
    NomFichier = fichier;
    Plateau = partie.Plateau;
    if (partie.Message) PanelMessage.Caption = *partie.Message;
    TasJoueur = partie.TasJoueur;
    TasOrdi = partie.TasOrdi;
    CouleurInverse = partie.CouleurInverse;
    Niveau = partie.Niveau;
    if (EstExpert()) PreparerExpert();
    CommencerFeuille(Dames::CampDuJoueur(CouleurInverse));
    TMenuItem* const niveaux[] = {&Menuniveau1, &Menuniveau2, &Menuniveau3, &Menuniveau4};
    Cocher(*niveaux[Niveau - 1]);
    MettreLegendeNiveau();
    MettreTitre();
    DessinerDamier(ToutLeDamier);
    plateforme_.RepeindreFenetre();
}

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
