#include "game/feuille_damier.h"
#include "study/score.h"

#include <algorithm>

namespace {

// The graph keeps to four men either way: past that, the game is won.
constexpr int ScoreMaxGraphe = 400;

std::string BilanDe(const std::vector<Etude::CoupRevu>& coups, Dames::Camp camp) {
    std::string bilan =
        Traduire(camp == Dames::Camp::Blanc ? QT_TRANSLATE_NOOP("Quadrelle", "Blancs :")
                                            : QT_TRANSLATE_NOOP("Quadrelle", "Noirs :"));
    for (const Etude::Marque marque :
         {Etude::Marque::Imprecision, Etude::Marque::Erreur, Etude::Marque::Gaffe}) {
        const auto n = std::count_if(coups.begin(), coups.end(), [&](const Etude::CoupRevu& c) {
            return c.camp == camp && c.marque == marque;
        });
        bilan += " " + std::to_string(n) + " " + std::string(Etude::TexteMarque(marque));
    }
    return bilan;
}

} // namespace

bool TCoupsRevus::Suit(const TFeuilleMatch& feuille) const {
    if (Coups.empty() || !(feuille.Depart == Feuille.Depart) ||
        feuille.Coups.size() < Feuille.Coups.size())
        return false;
    return std::equal(Feuille.Coups.begin(), Feuille.Coups.end(), feuille.Coups.begin());
}

// Only in the player's turn, as the export: the record is then whole. Clicked again while
// the engine looks, the review stops.
void TFeuilleDamier::MenuAnalyserPartieClick(TMenuItem*) {
    if (RevueEnCours) return ArreterRevuePartie();
    if (!TourJoueur || !Feuille.Tenue || Feuille.Coups.empty()) {
        Demander(TypeBoite::Information, Texte::RienAAnalyser, Boutons::OK);
        return;
    }
    LancerRevue();
}

// "Analyser la partie" of the end of game's box: the game stays on the board, reviewed.
void TFeuilleDamier::AnalyserPartieFinie() {
    if (Feuille.Tenue && !Feuille.Coups.empty()) LancerRevue();
}

void TFeuilleDamier::LancerRevue() {
    const std::uint64_t numero = ++NumeroRevue;
    const TFeuilleMatch feuille = Feuille;
    RevueEnCours = std::make_unique<Etude::RevueEnFond>(
        PartieDeLaFeuille(feuille),
        LimitesRevue,
        [this, numero](std::size_t faites, std::size_t total) {
            plateforme_.Signaler([=, this] { AvancerRevue(numero, faites, total); });
        },
        [this, numero, feuille](std::optional<std::vector<Etude::CoupRevu>> coups) {
            plateforme_.Signaler([=, this] { FinirRevue(numero, coups, feuille); });
        });
    RevuePartie = {};
    RevuePartie.Visible = RevuePartie.EnCours = true;
    RevuePartie.Total = static_cast<int>(feuille.Coups.size() + 1);
    MenuAnalyserPartie.Caption = Texte::ArreterAnalysePartie;
}

// The review stopped, its words still on their way forgotten; the last one done stays shown.
void TFeuilleDamier::ArreterRevuePartie() {
    if (!RevueEnCours) return;
    ++NumeroRevue;
    RevueEnCours.reset();
    MenuAnalyserPartie.Caption = Texte::AnalyserPartie;
    RevuePartie.EnCours = false;
    RevuePartie.Visible = CoupsRevus.Suit(Feuille);
    MettreAJourRevue();
}

void TFeuilleDamier::AvancerRevue(std::uint64_t numero, std::size_t faites, std::size_t total) {
    if (numero != NumeroRevue) return;
    RevuePartie.Faites = static_cast<int>(faites);
    RevuePartie.Total = static_cast<int>(total);
}

void TFeuilleDamier::FinirRevue(std::uint64_t numero,
                                const std::optional<std::vector<Etude::CoupRevu>>& coups,
                                const TFeuilleMatch& feuille) {
    if (numero != NumeroRevue) return;
    RevueEnCours.reset();
    MenuAnalyserPartie.Caption = Texte::AnalyserPartie;
    RevuePartie.EnCours = false;
    if (coups) CoupsRevus = {feuille, *coups};
    RevuePartie.Visible = CoupsRevus.Suit(Feuille);
    MettreAJourRevue();
    MontrerFeuille();
    EcrireJournal(std::nullopt);
}

// The graph, the marks and the counts of the record reviewed, and the move the board shows.
void TFeuilleDamier::MettreAJourRevue() {
    if (RevuePartie.EnCours || !RevuePartie.Visible) return;
    if (!CoupsRevus.Suit(Feuille)) {
        RevuePartie.Visible = false;
        return;
    }
    const auto& coups = CoupsRevus.Coups;
    RevuePartie.Scores.clear();
    RevuePartie.Marques.clear();
    for (const Etude::CoupRevu& coup : coups) {
        RevuePartie.Scores.push_back(
            std::clamp(coup.ApresPourLesBlancs(), -ScoreMaxGraphe, ScoreMaxGraphe));
        RevuePartie.Marques.push_back(coup.marque);
    }
    const std::size_t montre = CoupMontre ? *CoupMontre : Feuille.Coups.size();
    RevuePartie.Montre = montre >= 1 && montre <= coups.size() ? static_cast<int>(montre) - 1 : -1;
    RevuePartie.Bilan =
        BilanDe(coups, Dames::Camp::Blanc) + "\n" + BilanDe(coups, Dames::Camp::Noir);
}

void TFeuilleDamier::CliquerGraphe(int coup) {
    if (coup >= 0) MontrerCoup(static_cast<std::size_t>(coup) + 1);
}

std::vector<Dames::NoteDeCoup> TFeuilleDamier::NotesDeLaRevue() const {
    if (!CoupsRevus.Suit(Feuille)) return {};
    return Etude::NotesDeLaRevue(CoupsRevus.Coups);
}
