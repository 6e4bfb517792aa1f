#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

void TFeuilleDamier::Lente1Click(TMenuItem* sender) {
    Cocher(*sender);
    Vitesse = static_cast<std::uint8_t>(sender->Tag);
}

void TFeuilleDamier::MenuTextureBoisclairClick(TMenuItem* sender) {
    Cocher(*sender);
    ChoisirFond(sender->Tag);
    plateforme_.RepeindreFenetre();
}

// The high-contrast board has pieces of its own, on the piles too.
void TFeuilleDamier::MenuDamierMarbreClick(TMenuItem* sender) {
    Cocher(*sender);
    if (vue_.ChoisirContraste(MenuDamierContraste.Checked)) {
        vue_.PreparerPieces(Geometrie::CotePiece(TailleCase), plateforme_.EchellePixels());
        plateforme_.RepeindreFenetre();
    }
    RedessinerDamier();
}

void TFeuilleDamier::EcritNumeroCases(TMenuItem* sender) {
    if (sender == &MenuNumeroCases) MenuNumeroCases.Checked = !MenuNumeroCases.Checked;
    RedessinerDamier();
}

void TFeuilleDamier::RedessinerDamier() {
    if (Simulation) {
        AttenteRecherche.Dessin = true;
        return;
    }
    DessinerDamier(ToutLeDamier);
}

// While "Musique" stays checked, the timer starts the music again whenever it stops.
void TFeuilleDamier::MenuMusiqueClick(TMenuItem*) {
    MenuMusique.Checked = !MenuMusique.Checked;
    if (MenuMusique.Checked) {
        PanelHint.Caption = Texte::Patienter;
        plateforme_.DemarrerMusique();
        PanelHint.Caption.clear();
    } else {
        plateforme_.ArreterMusique();
    }
}

void TFeuilleDamier::MenuRubriqueAideClick(TMenuItem*) {
    plateforme_.AfficherAide(Texte::FichierAide);
}

// The pointing hand stays after the box closes, until something else sets the cursor.
void TFeuilleDamier::MenuAProposClick(TMenuItem*) {
    CurseurEcran = Curseur::MainPointee;
    MontrerAPropos();
}
