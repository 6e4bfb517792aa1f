#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "game/input/geometrie.h"
#include "rules/cases.h"
#include "rules/notation.h"
#include "rules/rafles.h"
#include "rules/texte.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace {

// The keyboard's frame moves over the dark squares as over a table of ten rows of five, the
// way the squares are numbered: up and down to the square of the same rank in the next row.
constexpr int Rangees = 10;
constexpr int ParRangee = 5;
constexpr int LongueurSaisie = 60;
// The frame of the keyboard: gold, apart from the hover's white and the hints' lime and red.
constexpr unsigned CadreFocus = 0xFFD700;

int Colonne(int ligne, int rang) { return 2 * rang + (ligne % 2 == 0 ? 1 : 0); }

// The squares of a move as typed, "32-28", "28x19", "47x38x24": numbers from 1 to 50, a
// plain move between two of them only; nothing when the text is no move.
std::optional<std::vector<int>> NumerosTapes(const std::string& texte) {
    std::vector<int> numeros;
    char separateur = 0;
    std::size_t i = 0;
    while (i < texte.size()) {
        if (!numeros.empty()) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(texte[i])));
            if ((c != '-' && c != 'x') || (separateur != 0 && c != separateur)) return {};
            separateur = c;
            ++i;
        }
        int numero = 0, chiffres = 0;
        for (; i < texte.size() && std::isdigit(static_cast<unsigned char>(texte[i])); ++i) {
            numero = 10 * numero + (texte[i] - '0');
            if (++chiffres > 2) return {};
        }
        if (chiffres == 0 || numero < 1 || numero > 50) return {};
        numeros.push_back(numero);
    }
    if (numeros.size() < 2 || (separateur == '-' && numeros.size() != 2)) return {};
    return numeros;
}

bool Tapable(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == 'x' || c == 'X';
}

// A move that takes nothing, refused where a capture is due: that is why.
bool PriseDue(const std::string& texte, const Dames::Position& position) {
    if (texte.find_first_of("xX") != std::string::npos) return false;
    return position.trait == Dames::Camp::Blanc ? Dames::PriseExiste<Dames::Camp::Blanc>(position)
                                                : Dames::PriseExiste<Dames::Camp::Noir>(position);
}

} // namespace

// The keys of the board: the arrows move the frame, Space or Enter takes the piece under it
// in hand or plays it there, Escape puts it back; a move typed in notation plays on Enter.
void TFeuilleDamier::ToucheDamier(TTouche touche, char caractere) {
    switch (touche) {
    case TTouche::Gauche: return DeplacerFocus(0, -1);
    case TTouche::Droite: return DeplacerFocus(0, 1);
    case TTouche::Haut: return DeplacerFocus(-1, 0);
    case TTouche::Bas: return DeplacerFocus(1, 0);
    case TTouche::Caractere:
        if (!Tapable(caractere) || Saisie.size() >= LongueurSaisie) return;
        Saisie += caractere;
        return MontrerSaisie();
    case TTouche::Effacer:
        if (!Saisie.empty()) Saisie.pop_back();
        return MontrerSaisie();
    case TTouche::Echap:
        if (!Saisie.empty()) {
            Saisie.clear();
            return MontrerSaisie();
        }
        if (PieceLevee) ClicCase(CaseDepart);
        return;
    case TTouche::Entree:
        if (!Saisie.empty()) return JouerSaisie();
        [[fallthrough]];
    case TTouche::Espace:
        if (CaseFocus == HorsDamier) return DeplacerFocus(0, 0);
        return ClicCase(CaseFocus);
    }
}

// The first key shows the frame on square 32 of the player's front row, as it stands.
void TFeuilleDamier::DeplacerFocus(int lignes, int colonnes) {
    int ligne = 6, rang = 1;
    if (CaseFocus != HorsDamier) {
        ligne =
            std::clamp(LigneCase(static_cast<std::uint8_t>(CaseFocus)) + lignes, 0, Rangees - 1);
        rang = std::clamp(
            ColonneCase(static_cast<std::uint8_t>(CaseFocus)) / 2 + colonnes, 0, ParRangee - 1);
    }
    CaseFocus = CaseDe(Colonne(ligne, rang), ligne);
    ShapeFocus.Width = ShapeFocus.Height = TailleCase;
    ShapeFocus.Left = Geometrie::Cadre(Colonne(ligne, rang), TailleCase);
    ShapeFocus.Top = Geometrie::Cadre(ligne, TailleCase);
    ShapeFocus.CouleurCadre = CadreFocus;
    ShapeFocus.Visible = true;
}

void TFeuilleDamier::MontrerSaisie() {
    PanelHint.Caption = Saisie.empty() ? std::string() : Traduire(Texte::VotreCoup) + Saisie;
}

// The move typed, played square after square as clicks play it, with their checks, sounds
// and boxes. A capture written by its two ends alone lands where the rules make it land.
void TFeuilleDamier::JouerSaisie() {
    const std::string texte = std::exchange(Saisie, {});
    MontrerSaisie();
    if (!TourJoueur || !ImageDessin.Enabled) return;
    const auto numeros = NumerosTapes(texte);
    if (!numeros) {
        PanelHint.Caption = Dames::Guillemets(texte) + " " + Traduire(Texte::CoupIllisible);
        return Annoncer(PanelHint.Caption);
    }
    std::vector<int> cases;
    for (int numero : *numeros)
        cases.push_back(Dames::IndexDuBit(Dames::BitDeCase(numero), CouleurInverse));
    std::string raison;
    const auto trait = Dames::CampDuJoueur(CouleurInverse);
    const auto position = Dames::PositionDuPlateau(Plateau, CouleurInverse, trait);
    if (position && RaflePion == 0 && RafleDame == 0) {
        const auto regles = EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
        const auto lu = Dames::LireCoup(texte, *position, regles);
        if (const auto* coup = std::get_if<Dames::Coup>(&lu)) {
            cases = {Dames::IndexDuBit(coup->depart, CouleurInverse)};
            for (int k = 0; k + 1 < coup->NbPrises(); ++k)
                cases.push_back(
                    Dames::IndexDuBit(coup->escales[static_cast<std::size_t>(k)], CouleurInverse));
            cases.push_back(Dames::IndexDuBit(coup->arrivee, CouleurInverse));
        } else {
            raison = PriseDue(texte, *position)
                         ? Traduire(Texte::PriseDue, {Dames::Guillemets(texte)})
                         : std::get<std::string>(lu);
        }
    }
    const std::uint32_t partie = NumeroPartie;
    if (JouerCases(cases) || PartieChangee(partie) || raison.empty()) return;
    PanelHint.Caption = raison;
    Annoncer(raison);
}

// Clicks on these squares in turn, the first taking the piece; false when nothing was played.
bool TFeuilleDamier::JouerCases(const std::vector<int>& cases) {
    const std::uint32_t partie = NumeroPartie;
    ReposerPieceLevee();
    if (PartieChangee(partie)) return true;
    MainPassee = false;
    ClicCase(cases.front());
    if (!PieceLevee) return false;
    for (std::size_t k = 1; k < cases.size() && PieceLevee && !PartieChangee(partie); ++k)
        ClicCase(cases[k]);
    return PartieChangee(partie) || MainPassee || PieceLevee;
}
