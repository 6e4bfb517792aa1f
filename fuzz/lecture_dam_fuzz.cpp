#include "game/savegame/ecriture_dam.h"
#include "game/savegame/lecture_dam.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// No control character and no long quotation reaches the player.
bool Montrable(const std::string& texte, std::size_t longueurMax) {
    if (texte.size() > longueurMax) return false;
    for (char c : texte)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// What the game relies on once a file is accepted.
bool Jouable(const PartieSauvegardee& partie) {
    for (int carre = 0; carre < NbCases; ++carre) {
        const std::uint8_t code = partie.Plateau[static_cast<std::size_t>(carre)];
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        if (foncee ? !(code <= DameOrdi || code == CaseQuittee) : code != HorsJeu) return false;
    }
    return partie.TasJoueur <= PiecesParCamp && partie.TasOrdi <= PiecesParCamp &&
           partie.Niveau >= 1 && partie.Niveau <= Dam::NiveauMax;
}

} // namespace

// Any bytes as the text of a saved game. The reader answers without fault; a refusal says
// why in words fit to show; an accepted game is one the game can play, and written back
// then read again it is the same game.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const ResultatLecture lue =
        LirePartie(std::string(reinterpret_cast<const char*>(donnees), taille));
    if (const auto* raison = std::get_if<std::string>(&lue)) {
        if (!Montrable(*raison, 200)) std::abort();
        return 0;
    }
    const PartieSauvegardee& partie = std::get<PartieSauvegardee>(lue);
    if (!Jouable(partie) || !Montrable(partie.Message.value_or(""), 100)) std::abort();
    const ResultatLecture relue = LirePartie(TexteDam(partie));
    const auto* autre = std::get_if<PartieSauvegardee>(&relue);
    // The message alone may change: characters the code page lacks are written '?'.
    if (autre == nullptr || autre->Plateau != partie.Plateau ||
        autre->TasJoueur != partie.TasJoueur || autre->TasOrdi != partie.TasOrdi ||
        autre->CouleurInverse != partie.CouleurInverse || autre->Niveau != partie.Niveau)
        std::abort();
    return 0;
}
