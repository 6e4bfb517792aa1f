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
    if (Revue.EnFond) return ArreterRevuePartie();
    if (!TourJoueur || !Feuille.Tenue || Feuille.Coups.empty()) {
        Demander(TypeBoite::Information, Texte::RienAAnalyser, Boutons::OK);
        return;
    }
    const std::uint64_t numero = ++Revue.Numero;
    const TFeuilleMatch feuille = Feuille;
    Revue.EnFond = std::make_unique<Etude::RevueEnFond>(
        PartieDeLaFeuille(feuille),
        Revue.Limites,
        [this, numero](std::size_t faites, std::size_t total) {
            plateforme_.Signaler([=, this] { AvancerRevue(numero, faites, total); });
        },
        [this, numero, feuille](std::optional<std::vector<Etude::CoupRevu>> coups) {
            plateforme_.Signaler([=, this] { FinirRevue(numero, coups, feuille); });
        });
    Revue.Panneau = {};
    Revue.Panneau.Visible = Revue.Panneau.EnCours = true;
    Revue.Panneau.Total = static_cast<int>(feuille.Coups.size() + 1);
    MenuAnalyserPartie.Caption = Texte::ArreterAnalysePartie;
}

// The review stopped, its words still on their way forgotten; the last one done stays shown.
void TFeuilleDamier::ArreterRevuePartie() {
    if (!Revue.EnFond) return;
    ++Revue.Numero;
    Revue.EnFond.reset();
    MenuAnalyserPartie.Caption = Texte::AnalyserPartie;
    Revue.Panneau.EnCours = false;
    Revue.Panneau.Visible = Revue.Coups.Suit(Feuille);
    MettreAJourRevue();
}

void TFeuilleDamier::AvancerRevue(std::uint64_t numero, std::size_t faites, std::size_t total) {
    if (numero != Revue.Numero) return;
    Revue.Panneau.Faites = static_cast<int>(faites);
    Revue.Panneau.Total = static_cast<int>(total);
}

void TFeuilleDamier::FinirRevue(std::uint64_t numero,
                                const std::optional<std::vector<Etude::CoupRevu>>& coups,
                                const TFeuilleMatch& feuille) {
    if (numero != Revue.Numero) return;
    Revue.EnFond.reset();
    MenuAnalyserPartie.Caption = Texte::AnalyserPartie;
    Revue.Panneau.EnCours = false;
    if (coups) Revue.Coups = {feuille, *coups};
    Revue.Panneau.Visible = Revue.Coups.Suit(Feuille);
    MettreAJourRevue();
    MontrerFeuille();
}

// The graph, the marks and the counts of the record reviewed, and the move the board shows.
void TFeuilleDamier::MettreAJourRevue() {
    if (Revue.Panneau.EnCours || !Revue.Panneau.Visible) return;
    if (!Revue.Coups.Suit(Feuille)) {
        Revue.Panneau.Visible = false;
        return;
    }
    const auto& coups = Revue.Coups.Coups;
    Revue.Panneau.Scores.clear();
    Revue.Panneau.Marques.clear();
    for (const Etude::CoupRevu& coup : coups) {
        Revue.Panneau.Scores.push_back(
            std::clamp(coup.ApresPourLesBlancs(), -ScoreMaxGraphe, ScoreMaxGraphe));
        Revue.Panneau.Marques.push_back(coup.marque);
    }
    const std::size_t montre =
        Navigation.CoupMontre ? *Navigation.CoupMontre : Feuille.Coups.size();
    Revue.Panneau.Montre =
        montre >= 1 && montre <= coups.size() ? static_cast<int>(montre) - 1 : -1;
    Revue.Panneau.Bilan =
        BilanDe(coups, Dames::Camp::Blanc) + "\n" + BilanDe(coups, Dames::Camp::Noir);
}

void TFeuilleDamier::CliquerGraphe(int coup) {
    if (coup >= 0) MontrerCoup(static_cast<std::size_t>(coup) + 1);
}

std::vector<Dames::NoteDeCoup> TFeuilleDamier::NotesDeLaRevue() const {
    if (!Revue.Coups.Suit(Feuille)) return {};
    return Etude::NotesDeLaRevue(Revue.Coups.Coups);
}
