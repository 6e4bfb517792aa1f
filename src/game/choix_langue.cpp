#include "game/feuille_damier.h"

#include "platform/plateforme.h"

void TFeuilleDamier::MenuLangueClick(TMenuItem* sender) {
    if (sender->Checked) return;
    Cocher(*sender);
    Demander(TypeBoite::Information, Traduire(Texte::LangueAuProchainLancement), Boutons::OK);
}

// A word that names no language leaves the system's.
void TFeuilleDamier::AppliquerLangue(const std::optional<std::string>& valeur) {
    if (valeur == Reglage::LangueFrancais) Cocher(MenuLangueFrancais);
    if (valeur == Reglage::LangueAnglais) Cocher(MenuLangueAnglais);
}

const char* TFeuilleDamier::MotLangue() const {
    if (MenuLangueFrancais.Checked) return Reglage::LangueFrancais;
    if (MenuLangueAnglais.Checked) return Reglage::LangueAnglais;
    return Reglage::LangueSysteme;
}
