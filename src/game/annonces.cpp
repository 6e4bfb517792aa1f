#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "rules/cases.h"

namespace {

// A window that never takes them keeps only the last few.
constexpr std::size_t AnnoncesGardees = 16;

} // namespace

void TFeuilleDamier::Annoncer(const std::string& texte) {
    if (Simulation) return;
    if (Annonces.size() >= AnnoncesGardees) Annonces.erase(Annonces.begin());
    Annonces.push_back(texte);
}

int TFeuilleDamier::NumeroCase(int carre) const {
    const int bit = Dames::BitDeLIndex(carre, CouleurInverse);
    return bit < 0 ? 0 : Dames::CaseDuBit(bit);
}

std::string TFeuilleDamier::NomCase(int carre) const {
    const int numero = NumeroCase(carre);
    if (numero == 0) return {};
    std::uint8_t code = Plateau[carre];
    const bool enMain = EnGlissement && carre == CaseDepart && code == CaseQuittee;
    if (enMain) code = DameEnMain ? DameJoueur : PionJoueur;
    const bool blanche = EstJoueur(code) != CouleurInverse;
    const bool dame = code == DameJoueur || code == DameOrdi;
    const char* contenu = !EstJoueur(code) && !EstOrdi(code) ? Texte::Vide
                          : dame ? (blanche ? Texte::DameBlanche : Texte::DameNoire)
                                 : (blanche ? Texte::PionBlanc : Texte::PionNoir);
    std::string nom = std::to_string(numero) + ", " + Traduire(contenu);
    if (enMain) nom += ", " + Traduire(Texte::EnMain);
    if (CoupsPossibles[static_cast<std::size_t>(carre)])
        nom += ", " + Traduire(Texte::CoupPossible);
    return nom;
}
