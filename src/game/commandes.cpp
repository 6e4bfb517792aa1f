#include "game/feuille_damier.h"

void TFeuilleDamier::MenuNouveauClick(TMenuItem* sender) {
    const bool garderLaPartie = ConfirmerSansSauvegarde();
    if (garderLaPartie) return;
    if (EstNiveau(sender)) Cocher(*sender);
    JouerSon(Son::Note);
    CouleurInverse =
        Demander(TypeBoite::Confirmation, Texte::JouerBlancs, Boutons::OuiNon) == Reponse::Non;
    DebutPartie();
}

// The level never changes in the middle of a game: choosing another level starts a new one.
void TFeuilleDamier::Menuniveau1Click(TMenuItem* sender) {
    if (!sender->Checked) MenuNouveauClick(sender);
}

bool TFeuilleDamier::ConfirmerSansSauvegarde() {
    if (!PartieModifiee) return false;
    JouerSon(Son::Coucou);
    const std::string texte =
        Traduire(Texte::NonSauvegardee) + "\n\n" + Traduire(Texte::ContinuerSansSauver);
    if (Demander(TypeBoite::Avertissement, texte, Boutons::OuiNon) == Reponse::Non) return true;
    PartieModifiee = false;
    return false;
}

void TFeuilleDamier::MenuQuitterClick(TMenuItem*) { Close(); }

void TFeuilleDamier::Close() {
    if (Fermee || !FormClose()) return;
    Fermee = true;
    ++NumeroPartie;
    AbandonnerExpert();
    Minuterie1.Enabled = false;
    plateforme_.FermerFenetre();
}

bool TFeuilleDamier::FormClose() {
    const bool garderLaPartie = ConfirmerSansSauvegarde();
    if (garderLaPartie) return false;
    if (Demander(TypeBoite::Confirmation, Texte::Quitter, Boutons::OuiNon) == Reponse::Oui) {
        // The music's failure to stop must not keep the program from ending.
        plateforme_.ArreterMusique();
        // Options that could not be kept are lost: the player is told, and the game ends.
        if (!EcrireReglages(plateforme_.Reglages()))
            Demander(TypeBoite::Erreur, Texte::ReglagesPerdus, Boutons::OK);
        return true;
    }
    DebutPartie();
    return false;
}
