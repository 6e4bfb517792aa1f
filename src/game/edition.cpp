#include "game/feuille_damier.h"

// The editor opens on the position the board shows, or the one in play.
void TFeuilleDamier::MenuEditerClick(TMenuItem*) {
    const std::optional<Dames::Position> montree = PositionMontree();
    Editeur.Poser(montree ? *montree : Feuille.Actuelle);
    Editeur.Visible = true;
}

void TFeuilleDamier::CliquerEditeur(int numero) { Editeur.Cliquer(numero); }

void TFeuilleDamier::SaisirFenEditeur(const std::string& fen) { Editeur.Saisir(fen); }

void TFeuilleDamier::ChoisirPieceEditee(TPieceEditee piece) { Editeur.Piece = piece; }

void TFeuilleDamier::ChoisirTraitEdite(Dames::Camp trait) {
    Editeur.Trait = trait;
    Editeur.Verifier();
}

void TFeuilleDamier::ViderEditeur(bool depart) {
    Dames::Position position = depart ? Dames::PositionDeDepart() : Dames::Position{};
    position.trait = Editeur.Trait;
    Editeur.Poser(position);
}

// The position set becomes a game, as one imported: the player takes the side to move.
void TFeuilleDamier::JouerEdition(bool analyser) {
    const std::optional<Dames::Position> position = Editeur.Position();
    if (!position || ConfirmerSansSauvegarde()) return;
    Dames::Partie partie;
    partie.depart = *position;
    Editeur.Visible = false;
    ImporterPartie(partie, {});
    if (analyser && !MenuAnalyse.Checked) Cliquer(MenuAnalyse);
}

void TFeuilleDamier::FermerEditeur() { Editeur.Visible = false; }
