#include "pdn/import.h"

#include "board/passerelle.h"
#include "game/tas.h"
#include "game/textes.h"

namespace {

constexpr std::string_view PrefixeOrdinateur = "Quadrelle niveau ";
constexpr std::uint8_t NiveauParDefaut = 1;

// The level of the computer that played this side, when the game names it.
std::uint8_t Niveau(const Dames::Partie& partie, Dames::Camp ordinateur) {
    const std::string_view tag = ordinateur == Dames::Camp::Blanc ? "White" : "Black";
    for (const Dames::Etiquette& etiquette : partie.etiquettes)
        for (int niveau = 1; niveau <= Dam::NiveauMax; ++niveau)
            if (etiquette.nom == tag && etiquette.valeur == NomOrdinateur(niveau))
                return static_cast<std::uint8_t>(niveau);
    return NiveauParDefaut;
}

std::string Etiquette(const Dames::PartiePdn& partie, std::string_view nom) {
    return partie.Valeur(nom).value_or("?");
}

} // namespace

std::string NomOrdinateur(int niveau) {
    return std::string(PrefixeOrdinateur) + std::to_string(niveau);
}

PartieSauvegardee PartieImportee(const Dames::Partie& partie) {
    const Dames::Position finale = partie.Finale();
    PartieSauvegardee sauvegarde;
    sauvegarde.CouleurInverse = finale.trait == Dames::Camp::Noir;
    sauvegarde.Plateau = Dames::PlateauDeLaPosition(finale, sauvegarde.CouleurInverse);
    sauvegarde.Message = Texte::AVousDeJouer;
    sauvegarde.TasJoueur = CompterTas(sauvegarde.Plateau, PionJoueur, DameJoueur);
    sauvegarde.TasOrdi = CompterTas(sauvegarde.Plateau, PionOrdi, DameOrdi);
    sauvegarde.Niveau = Niveau(partie, Dames::Adversaire(finale.trait));
    return sauvegarde;
}

std::string TitrePartie(std::size_t numero, const Dames::PartiePdn& partie) {
    return std::to_string(numero) + ". " + Etiquette(partie, "White") + " – " +
           Etiquette(partie, "Black") + ", " + Etiquette(partie, "Event") + ", " +
           partie.ResultatEcrit();
}
