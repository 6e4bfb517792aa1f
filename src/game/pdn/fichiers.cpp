/*
 * Joins the PDN reader and writer to the file functions used for saved games: text is read whole
 * and then parsed, or built whole and then written.
 */
#include "game/pdn/fichiers.h"

#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/lecture_fichier.h"

std::variant<std::vector<Dames::PartiePdn>, std::string> LireFichierPdn(const std::string& chemin) {
    FichierLu lu = LireFichier(chemin, Dames::TailleMaxPdn);
    // Checked before the general error, so that the message can give the file's size.
    if (lu.tropGrand) return Dames::TropGrandPourDuPdn(Dames::FichierTropGrand, lu.taille);
    if (!lu.erreur.empty()) return lu.erreur;
    return Dames::LireFenOuPdn(lu.contenu);
}

std::optional<std::string> EcrireFichierPdn(const std::string& chemin,
                                            const std::vector<Dames::Partie>& parties) {
    return EcrireTextePdn(chemin, Dames::EcrirePdn(parties));
}

// Takes the text as it is, without checking that it is PDN.
std::optional<std::string> EcrireTextePdn(const std::string& chemin, const std::string& texte) {
    return EcrireEnEntier(chemin, texte);
}

std::optional<std::string> EcrireFichierPdn(const std::string& chemin,
                                            const Dames::PartiePdn& partie) {
    return EcrireEnEntier(chemin, Dames::EcrirePdn(partie));
}
