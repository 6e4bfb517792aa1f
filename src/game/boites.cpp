#include "game/feuille_damier.h"
#include "game/savegame/montrable.h"

namespace {

// Counts one box open for as long as it lives, however the box ends: an exception out of it
// must not leave the watchdog believing a box is still open. The clock stands still meanwhile.
class BoiteOuverte {
public:
    explicit BoiteOuverte(TFeuilleDamier& jeu) : jeu_(jeu) {
        ++jeu_.BoitesOuvertes;
        jeu_.Horloge.Pendule.Suspendre();
    }
    ~BoiteOuverte() {
        --jeu_.BoitesOuvertes;
        jeu_.Horloge.Pendule.Reprendre();
    }
    BoiteOuverte(const BoiteOuverte&) = delete;
    BoiteOuverte& operator=(const BoiteOuverte&) = delete;

private:
    TFeuilleDamier& jeu_;
};

} // namespace

// Every modal window of the game goes through here: while one is open the game under it is
// suspended, and the watchdog must not count that time against the computer. A piece held
// in the player's hand goes back first: the box takes the mouse's release.
Reponse TFeuilleDamier::Demander(TypeBoite type, const std::string& texte, Boutons boutons) {
    RemettrePieceEnMain();
    const BoiteOuverte ouverte(*this);
    return plateforme_.BoiteMessage(type, texte, boutons);
}

bool TFeuilleDamier::ChoisirFichier(TDialogueFichier& dialogue) {
    RemettrePieceEnMain();
    const BoiteOuverte ouverte(*this);
    return plateforme_.ExecuterDialogue(dialogue);
}

std::optional<std::size_t>
TFeuilleDamier::ChoisirDansLaListe(const std::string& question,
                                   const std::vector<std::string>& lignes) {
    RemettrePieceEnMain();
    const BoiteOuverte ouverte(*this);
    return plateforme_.ChoisirDansLaListe(question, lignes);
}

std::optional<std::string> TFeuilleDamier::DemanderCadence(const std::string& proposee) {
    RemettrePieceEnMain();
    const BoiteOuverte ouverte(*this);
    return plateforme_.DemanderCadence(proposee);
}

void TFeuilleDamier::MontrerAPropos() {
    RemettrePieceEnMain();
    const BoiteOuverte ouverte(*this);
    plateforme_.MontrerAPropos();
}

void TFeuilleDamier::ErreurFichier(const char* echec, const std::string& chemin,
                                   const std::string& raison) {
    constexpr std::size_t LongueurChemin = 300;
    Demander(
        TypeBoite::Erreur,
        Traduire(
            QT_TRANSLATE_NOOP("Quadrelle", "%1 « %2 » :\n%3"),
            {Traduire(echec), TexteMontrable(chemin, LongueurChemin), Traduire(raison.c_str())}),
        Boutons::OK);
}
