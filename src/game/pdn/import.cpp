/*
 * Turns a PDN game into a saved game the player can go on with, and builds the names shown for
 * games and for the computer. The computer's name works both ways: NomOrdinateur writes it into a
 * game, and NommeLOrdinateur recognises it on import to find the level again. A change to the
 * wording of one must therefore be made in the other.
 */
#include "game/pdn/import.h"

#include "expert/force.h"
#include "game/board/passerelle.h"
#include "game/tas.h"
#include "game/textes.h"

namespace {

constexpr const char* NomDeLOrdinateur = QT_TRANSLATE_NOOP("Quadrelle", "Quadrelle niveau %1");
//: the expert's name in a game's PDN tags, with the name of its step
constexpr const char* NomDeLExpert = QT_TRANSLATE_NOOP("Quadrelle", "Quadrelle expert (%1)");
// The computer's name in each language the window speaks: a game exported in one is read in
// the other.
constexpr std::string_view PrefixesOrdinateur[] = {"Quadrelle niveau ", "Quadrelle level "};
constexpr std::uint8_t NiveauParDefaut = 1;

// Ordinary levels need the whole name to match, so "Quadrelle niveau 12" is not taken for level 1.
// The expert matches on its beginning alone, because the step in brackets varies and is
// translated.
bool NommeLOrdinateur(const std::string& nom, int niveau) {
    if (niveau == Dam::NiveauMax && nom.starts_with("Quadrelle expert (")) return true;
    for (const std::string_view prefixe : PrefixesOrdinateur)
        if (nom == std::string(prefixe) + std::to_string(niveau)) return true;
    return false;
}

// The level of the computer that played this side, when the game names it.
std::uint8_t Niveau(const Dames::Partie& partie, Dames::Camp ordinateur) {
    // Only the tag of the computer's side is read, so a computer named on the player's side does
    // not set the level.
    const std::string_view tag = ordinateur == Dames::Camp::Blanc ? "White" : "Black";
    for (const Dames::Etiquette& etiquette : partie.etiquettes)
        for (int niveau = 1; niveau <= Dam::NiveauMax; ++niveau)
            if (etiquette.nom == tag && NommeLOrdinateur(etiquette.valeur, niveau))
                return static_cast<std::uint8_t>(niveau);
    return NiveauParDefaut;
}

std::string Etiquette(const Dames::PartiePdn& partie, std::string_view nom) {
    return partie.Valeur(nom).value_or("?");
}

} // namespace

std::string NomOrdinateur(int niveau, int force) {
    // The force counts only at the top level; below it, the level's number is enough.
    if (niveau == Dam::NiveauMax)
        return Traduire(NomDeLExpert, {Traduire(Expert::ForceDe(force).nom)});
    return Traduire(NomDeLOrdinateur, {std::to_string(niveau)});
}

PartieSauvegardee PartieImportee(const Dames::Partie& partie) {
    const Dames::Position finale = partie.Finale();
    PartieSauvegardee sauvegarde;
    // The player takes the side to move, so the colours are reversed when Black is to move. The
    // board has to be built with this same flag, and the piles counted from that board.
    sauvegarde.CouleurInverse = finale.trait == Dames::Camp::Noir;
    sauvegarde.Plateau = Dames::PlateauDeLaPosition(finale, sauvegarde.CouleurInverse);
    sauvegarde.Message = Texte::AVousDeJouer;
    sauvegarde.TasJoueur = CompterTas(sauvegarde.Plateau, PionJoueur, DameJoueur);
    sauvegarde.TasOrdi = CompterTas(sauvegarde.Plateau, PionOrdi, DameOrdi);
    // The computer is the side that has just moved, the opponent of the side to move.
    sauvegarde.Niveau = Niveau(partie, Dames::Adversaire(finale.trait));
    return sauvegarde;
}

std::string TitrePartie(std::size_t numero, const Dames::PartiePdn& partie) {
    return std::to_string(numero) + ". " + Etiquette(partie, "White") + " – " +
           Etiquette(partie, "Black") + ", " + Etiquette(partie, "Event") + ", " +
           partie.ResultatEcrit();
}

std::string EnteteDePartie(const Dames::Partie& partie) {
    // A tag present but empty counts as missing, and the search goes on to a later one of the same
    // name.
    const auto valeur = [&](std::string_view nom) -> std::optional<std::string> {
        for (const Dames::Etiquette& etiquette : partie.etiquettes)
            if (etiquette.nom == nom && !etiquette.valeur.empty()) return etiquette.valeur;
        return std::nullopt;
    };
    const auto blancs = valeur("White"), noirs = valeur("Black"), tournoi = valeur("Event");
    // One known tag is enough for a header, the others showing "?": with only White named A and a
    // result of 2-0, the lines are "A – ?" and "?, 2-0".
    if (!blancs && !noirs && !tournoi) return {};
    return blancs.value_or("?") + " – " + noirs.value_or("?") + "\n" + tournoi.value_or("?") +
           ", " + partie.resultat;
}
