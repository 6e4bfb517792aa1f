#include "game/feuille_damier.h"
#include "savegame/montrable.h"

// Every question of the game goes through here: while one is open the game under it is
// suspended, and the watchdog must not count that time against the computer.
Reponse TFeuilleDamier::Demander(TypeBoite type, const std::string& texte, Boutons boutons) {
    ++BoitesOuvertes;
    const Reponse reponse = plateforme_.BoiteMessage(type, texte, boutons);
    --BoitesOuvertes;
    return reponse;
}

bool TFeuilleDamier::ChoisirFichier(TDialogueFichier& dialogue) {
    ++BoitesOuvertes;
    const bool choisi = plateforme_.ExecuterDialogue(dialogue);
    --BoitesOuvertes;
    return choisi;
}

void TFeuilleDamier::ErreurFichier(const char* echec, const std::string& chemin,
                                   const std::string& raison) {
    constexpr std::size_t LongueurChemin = 300;
    Demander(TypeBoite::Erreur,
             std::string(echec) + " « " + TexteMontrable(chemin, LongueurChemin) + " » :\n" +
                 raison,
             Boutons::OK);
}
