#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "rules/notation.h"
#include "study/chance.h"
#include "study/score.h"

#include <cmath>

namespace {

// Enough of a line to read at a glance beside the board.
constexpr std::size_t CoupsMontres = 8;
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
    for (std::size_t k = 0; k < coups.size() && k < CoupsMontres; ++k) {
        ligne += (ligne.empty() ? "" : " ") + Dames::NoterCoupDeLaPartie(coups[k], position);
        position.Jouer(coups[k]);
    }
    return coups.size() > CoupsMontres ? ligne + " ..." : ligne;
}

// The squares the piece stands on, one after the other: a capture turns on each landing.
std::vector<int> Trajet(const Dames::Coup& coup, bool couleurInverse) {
    std::vector<int> cases = {Dames::IndexDuBit(coup.depart, couleurInverse)};
    for (int k = 0; k + 1 < coup.NbPrises(); ++k)
        cases.push_back(
            Dames::IndexDuBit(coup.escales[static_cast<std::size_t>(k)], couleurInverse));
    cases.push_back(Dames::IndexDuBit(coup.arrivee, couleurInverse));
    return cases;
}

} // namespace

void TFeuilleDamier::MenuAnalyseClick(TMenuItem*) {
    MenuAnalyse.Checked = !MenuAnalyse.Checked;
    MenuFlecheAnalyse.Enabled = MenuAnalyse.Checked;
    MenuPauseAnalyse.Enabled = MenuAnalyse.Checked;
    MenuPauseAnalyse.Caption = Texte::PauseAnalyse;
    Analyse.Suspendue = false;
    Analyse.Panneau = {};
    Analyse.Panneau.Visible = MenuAnalyse.Checked;
    Analyse.Position.reset();
    if (!MenuAnalyse.Checked) {
        if (Analyse.Analyste) Analyse.Analyste->Suspendre();
        return;
    }
    if (!Analyse.Analyste) {
        Analyse.Analyste = std::make_unique<Etude::Analyste>(
            [this] { plateforme_.Signaler([this] { RecevoirAnalyse(); }); }, Analyse.Limites);
        Analyse.Analyste->ChoisirFils(Processeurs);
    }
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
    Analyse.Panneau.Entete = EnteteImporte;
    const std::optional<Dames::Position> position = PositionMontree();
    if (position == Analyse.Position) {
        // The same position on a board turned round: the arrow turns with it.
        if (Analyse.Inversee != CouleurInverse) RecevoirAnalyse();
        return;
    }
    Analyse.Position = position;
    Analyse.Inversee = CouleurInverse;
    const bool visible = Analyse.Panneau.Visible;
    Analyse.Panneau = {};
    Analyse.Panneau.Visible = visible;
    Analyse.Panneau.Entete = EnteteImporte;
    if (Analyse.Suspendue) {
        Analyse.Analyste->Suspendre();
        Analyse.Demande = 0;
        Analyse.Panneau.Etat = Traduire(Texte::AnalyseSuspendue);
        return;
    }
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
    Analyse.Inversee = CouleurInverse;
    if (!Analyse.Analyste || !Analyse.Panneau.Visible || Analyse.Demande == 0) return;
    const Etude::Analyse analyse = Analyse.Analyste->Derniere();
    if (analyse.demande != Analyse.Demande || analyse.profondeur == 0) return;
    TPanneauAnalyse& p = Analyse.Panneau;
    p.Meilleurs.clear();
    p.Fleche.clear();
    p.Profondeur = Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Profondeur %1"),
                            {std::to_string(analyse.profondeur + 1)});
    p.Etat = !analyse.finie      ? Traduire(Reflexion)
             : analyse.aLaLimite ? Traduire(Texte::AnalyseALaLimite)
                                 : "";
    if (analyse.coups.empty()) {
        p.Etat = Traduire(SansCoup);
        return;
    }
    const Dames::Position& position = analyse.position;
    const auto& meilleur = analyse.coups.front();
    const int score = PourLesBlancs(position, meilleur.score);
    p.Score = Etude::TexteScoreTraduit(score);
    p.Jauge = static_cast<int>(std::lround(1000 * Etude::ChanceDeGain(score)));
    for (std::size_t k = 0; k < analyse.coups.size() && k < Analyse.Lignes; ++k) {
        const auto& coup = analyse.coups[k];
        p.Meilleurs.push_back(Etude::TexteScoreTraduit(PourLesBlancs(position, coup.score)) +
                              "   " + Ligne(position, coup.variante));
    }
    if (MenuFlecheAnalyse.Checked) p.Fleche = Trajet(meilleur.coup, CouleurInverse);
}
