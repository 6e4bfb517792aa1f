#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "rules/notation.h"
#include "study/chance.h"
#include "study/score.h"

#include <cmath>

namespace {

constexpr std::size_t NbMeilleurs = 3;
constexpr const char* Reflexion = QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur réfléchit...");
constexpr const char* EnAttente =
    QT_TRANSLATE_NOOP("Quadrelle", "L'analyse attend la position suivante.");
constexpr const char* SansCoup =
    QT_TRANSLATE_NOOP("Quadrelle", "Aucun coup possible : la partie est finie.");

int PourLesBlancs(const Dames::Position& position, int score) {
    return position.trait == Dames::Camp::Blanc ? score : -score;
}

// The line as players write it, each move among the legal ones of its position.
std::string Ligne(Dames::Position position, const std::vector<Dames::Coup>& coups) {
    std::string ligne;
    for (const Dames::Coup& coup : coups) {
        ligne += (ligne.empty() ? "" : " ") + Dames::NoterCoupDeLaPartie(coup, position);
        position.Jouer(coup);
    }
    return ligne;
}

} // namespace

void TFeuilleDamier::MenuAnalyseClick(TMenuItem*) {
    MenuAnalyse.Checked = !MenuAnalyse.Checked;
    MenuFlecheAnalyse.Enabled = MenuAnalyse.Checked;
    Analyse.Panneau = {};
    Analyse.Panneau.Visible = MenuAnalyse.Checked;
    Analyse.Position.reset();
    if (!MenuAnalyse.Checked) {
        if (Analyse.Analyste) Analyse.Analyste->Suspendre();
        return;
    }
    if (!Analyse.Analyste)
        Analyse.Analyste = std::make_unique<Etude::Analyste>(
            [this] { plateforme_.Signaler([this] { RecevoirAnalyse(); }); }, Analyse.Profondeur);
    Analyse.Panneau.Etat = Traduire(EnAttente);
    Analyse.Demande = 0;
    SuivreAnalyse();
}

void TFeuilleDamier::MenuFlecheAnalyseClick(TMenuItem*) {
    MenuFlecheAnalyse.Checked = !MenuFlecheAnalyse.Checked;
    RecevoirAnalyse();
}

std::optional<Dames::Position> TFeuilleDamier::PositionMontree() const {
    if (!TourJoueur || Simulation || EnGlissement || RaflePion != 0 || RafleDame != 0 ||
        RafleOfficielle.Prises != 0)
        return std::nullopt;
    if (Navigation.CoupMontre) return PositionApres(Feuille, *Navigation.CoupMontre);
    const Dames::Camp joueur = Dames::CampDuJoueur(CouleurInverse);
    // The review shows the board as the computer found it, its side to move.
    const bool revue = EnRevue();
    return Dames::PositionDuPlateau(
        Plateau, CouleurInverse, revue ? Dames::Adversaire(joueur) : joueur);
}

// Cheap when nothing changed: one board read after each event.
void TFeuilleDamier::SuivreAnalyse() {
    MettreAJourRevue();
    if (!Analyse.Panneau.Visible || !Analyse.Analyste) return;
    const std::optional<Dames::Position> position = PositionMontree();
    if (position == Analyse.Position) return;
    Analyse.Position = position;
    const bool visible = Analyse.Panneau.Visible;
    Analyse.Panneau = {};
    Analyse.Panneau.Visible = visible;
    if (!position) {
        Analyse.Analyste->Suspendre();
        Analyse.Demande = 0;
        Analyse.Panneau.Etat = Traduire(EnAttente);
        return;
    }
    // Repetitions count along the game only for the position in play.
    std::vector<Dames::Position> historique;
    if (!Navigation.CoupMontre && !EnRevue() && Feuille.Tenue && Feuille.Actuelle == *position) {
        const Dames::SuiviNulle suivi = SuiviDeLaPartie();
        historique.assign(suivi.Historique().begin(), suivi.Historique().end());
    }
    const auto regles = EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
    Analyse.Demande = Analyse.Analyste->Analyser(*position, regles, std::move(historique));
    Analyse.Panneau.Etat = Traduire(Reflexion);
}

// The analyst's word: the panel shows its last depth, if it is of the position still shown.
void TFeuilleDamier::RecevoirAnalyse() {
    if (!Analyse.Analyste || !Analyse.Panneau.Visible || Analyse.Demande == 0) return;
    const Etude::Analyse analyse = Analyse.Analyste->Derniere();
    if (analyse.demande != Analyse.Demande || analyse.profondeur == 0) return;
    TPanneauAnalyse& p = Analyse.Panneau;
    p.Meilleurs.clear();
    p.FlecheDe = p.FlecheA = 0;
    p.Profondeur = Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Profondeur %1"),
                            {std::to_string(analyse.profondeur + 1)});
    p.Etat = analyse.finie ? "" : Traduire(Reflexion);
    if (analyse.coups.empty()) {
        p.Etat = Traduire(SansCoup);
        return;
    }
    const Dames::Position& position = analyse.position;
    const auto& meilleur = analyse.coups.front();
    const int score = PourLesBlancs(position, meilleur.score);
    p.Score = Etude::TexteScoreTraduit(score);
    p.Jauge = static_cast<int>(std::lround(1000 * Etude::ChanceDeGain(score)));
    p.Variante = Ligne(position, meilleur.variante);
    for (std::size_t k = 0; k < analyse.coups.size() && k < NbMeilleurs; ++k) {
        const auto& coup = analyse.coups[k];
        p.Meilleurs.push_back(Dames::NoterCoupDeLaPartie(coup.coup, position) + "   " +
                              Etude::TexteScoreTraduit(PourLesBlancs(position, coup.score)));
    }
    if (MenuFlecheAnalyse.Checked) {
        p.FlecheDe = Dames::IndexDuBit(meilleur.coup.depart, CouleurInverse);
        p.FlecheA = Dames::IndexDuBit(meilleur.coup.arrivee, CouleurInverse);
    }
}
