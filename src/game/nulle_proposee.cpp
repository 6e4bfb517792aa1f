#include "endgames/tables.h"
#include "game/board/passerelle.h"
#include "game/feuille_damier.h"

#include <cstdlib>

namespace {

constexpr auto TempsNulle = std::chrono::milliseconds(500);
// Level, to the expert: less than a tenth of a man either way.
constexpr int EcartNul = 10;

} // namespace

// Between two moves of the player only: the computer answers from its search, or from the
// position seen a third time.
void TFeuilleDamier::MenuProposerNulleClick(TMenuItem*) {
    if (!EnTourLibre() || EnGlissement) return;
    bool accepte = Feuille.Tenue && SuiviDeLaPartie().Etat() == Dames::Nulle::Repetition;
    // In an ending the tables hold, the computer knows: it refuses only when it wins.
    const auto position =
        Dames::PositionDuPlateau(Plateau, CouleurInverse, Dames::CampDuJoueur(CouleurInverse));
    std::optional<Finales::Valeur> valeur;
    if (!accepte && EstExpert() && position) valeur = Finales::TablesCommunes().Sonder(*position);
    if (valeur) accepte = *valeur != Finales::Valeur::Perte;
    if (accepte || valeur) return RepondreNulle(accepte);
    const auto regles = EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
    RechercheDuJoueur(regles, TempsNulle, [this](const std::optional<Expert::Resultat>& r) {
        // A move forced answers without a search, which then says nothing of the position.
        RepondreNulle(r && r->dernier.profondeur > 0 && std::abs(r->dernier.score) < EcartNul);
    });
}

void TFeuilleDamier::RepondreNulle(bool accepte) {
    if (accepte) return FinDePartieNulle();
    Demander(TypeBoite::Information, Texte::NulleRefusee, Boutons::OK);
}
