#include "expert/temps.h"
#include "game/board/passerelle.h"
#include "game/board/saut.h"
#include "game/feuille_damier.h"

namespace {

// A table of a few megabytes fills the budget of a move; the window's game keeps it small.
constexpr std::size_t TableExpertMo = 16;
constexpr auto TempsRapide = std::chrono::milliseconds(1000);
constexpr auto TempsMoyen = std::chrono::milliseconds(2000);
constexpr auto TempsLent = std::chrono::milliseconds(3000);
// The share of the progress bar that the search fills, after the 5 % of its start.
constexpr int DebutBarre = 5;
constexpr int PartBarre = 75;

} // namespace

// On the clock, the engine's time manager shares out the expert's time left; never more than
// the slow speed gives, which the watchdog allows.
Expert::Limites TFeuilleDamier::LimitesExpert() const {
    Expert::Limites limites;
    if (Horloge.Pendule.Active()) {
        const auto position = Dames::PositionDuPlateau(Plateau, CouleurInverse, Dames::Camp::Blanc);
        return Expert::LimitesDuCoup(
            {Horloge.Pendule.Reste(false), Horloge.Pendule.Cadence().Increment, 0, TempsLent},
            position.value_or(Dames::PositionDeDepart()));
    }
    limites.temps = Vitesse == 0 ? TempsRapide : Vitesse <= Normale1.Tag ? TempsMoyen : TempsLent;
    return limites;
}

void TFeuilleDamier::PreparerExpert() {
    if (Moteur.Service) return;
    Moteur.Service = std::make_unique<Expert::ServiceMoteur>(TableExpertMo);
    Moteur.Service->Regler(
        [fils = Processeurs](Expert::Moteur& moteur) { moteur.ChoisirFils(fils); });
}

void TFeuilleDamier::AbandonnerExpert() {
    if (!ExpertPense()) return;
    Moteur.Demande = 0;
    Moteur.Service->Arreter();
}

Dames::SuiviNulle TFeuilleDamier::SuiviDeLaPartie() const {
    Dames::SuiviNulle suivi(Feuille.Depart);
    for (const TCoupNote& note : Feuille.Coups) suivi.Jouer(note.Coup);
    return suivi;
}

bool TFeuilleDamier::FinirSiNulle() {
    if (!EstExpert() || !Feuille.Tenue || SuiviDeLaPartie().Etat() == Dames::Nulle::Aucune)
        return false;
    FinDePartieNulle();
    return true;
}

void TFeuilleDamier::ChercherExpert(Dames::Camp trait, Dames::Regles regles,
                                    std::chrono::milliseconds temps, int force, SuiteExpert suite,
                                    std::chrono::milliseconds vise) {
    const auto position = Dames::PositionDuPlateau(Plateau, CouleurInverse, trait);
    if (!position) return suite(std::nullopt);
    PreparerExpert();
    Expert::Demande demande;
    demande.position = *position;
    demande.regles = regles;
    // Repetitions count only along the record of the game that led to this board.
    const Dames::SuiviNulle suivi = SuiviDeLaPartie();
    if (Feuille.Tenue && suivi.Actuelle() == *position)
        demande.historique.assign(suivi.Historique().begin(), suivi.Historique().end());
    demande.limites.temps = temps;
    demande.limites.vise = vise;
    // The whole engine draws nothing: its games scatter the piles as they always have.
    demande.force = Expert::Demande::Pas{force, force < Expert::ForceComplete ? Hasard() : 0};
    const auto debut = std::chrono::steady_clock::now();
    const auto attendu = vise.count() > 0 ? vise : temps;
    demande.pouls = [this, debut, attendu](std::uint64_t numero) {
        plateforme_.Signaler([=, this] { AvancerBarreExpert(numero, debut, attendu); });
    };
    const std::uint32_t partie = NumeroPartie;
    demande.fin = [this, partie, suite = std::move(suite)](std::uint64_t numero,
                                                           const Expert::Resultat& resultat) {
        plateforme_.Signaler([=, this] {
            if (numero != Moteur.Demande) return;
            Moteur.Demande = 0;
            if (!PartieChangee(partie)) suite(resultat);
        });
    };
    const std::uint64_t numero = Moteur.Service->Lancer(std::move(demande));
    Moteur.Demande = numero;
    plateforme_.Patienter([this, numero] { return Moteur.Demande != numero; });
}

void TFeuilleDamier::AvancerBarreExpert(std::uint64_t numero,
                                        std::chrono::steady_clock::time_point debut,
                                        std::chrono::milliseconds temps) {
    if (numero != Moteur.Demande) return;
    const auto part = PartBarre * (std::chrono::steady_clock::now() - debut) /
                      std::max(temps, std::chrono::milliseconds(1));
    ProgressBar1.Position = DebutBarre + static_cast<int>(std::min<std::int64_t>(PartBarre, part));
}

// A new step plays from the computer's next move on.
void TFeuilleDamier::MenuForceClick(TMenuItem* sender) {
    Cocher(*sender);
    Moteur.Force = sender->Tag;
    MettreLegendeNiveau();
}

// The computer's turn at the expert level, from its search to its move shown on the board.
void TFeuilleDamier::TourExpert(std::uint32_t partie) {
    ProgressBar1.Position = DebutBarre;
    const auto debut = std::chrono::steady_clock::now();
    const auto camp = Dames::Adversaire(Dames::CampDuJoueur(CouleurInverse));
    const auto fin = [this, partie, debut](const std::optional<Expert::Resultat>& resultat) {
        DureeRecherche = std::chrono::steady_clock::now() - debut;
        ProgressBar1.Position = DebutBarre + PartBarre;
        // A side that cannot move has lost.
        if (!resultat || !resultat->trouve) {
            FinTourOrdi = TFinTour::Gagne;
            return FinDePartie(true);
        }
        JouerCoupExpert(resultat->coup, partie);
    };
    const Expert::Limites limites = LimitesExpert();
    ChercherExpert(
        camp, Dames::Regles::Officielles, limites.temps, Moteur.Force, fin, limites.vise);
}

// The move goes on the board as the classic levels' moves do: jump after jump through its
// landing squares, each piece taken leaving for the pile as it is jumped.
void TFeuilleDamier::JouerCoupExpert(const Dames::Coup& coup, std::uint32_t partie) {
    const int depart = Dames::IndexDuBit(coup.depart, CouleurInverse);
    const int arrivee = Dames::IndexDuBit(coup.arrivee, CouleurInverse);
    const std::uint8_t piece = Plateau[depart];
    Score = 0;
    if (!coup.EstPrise()) {
        PoserCase(piece, arrivee);
        if (PartieChangee(partie)) return;
        PoserCase(CaseQuittee, depart);
        if (PartieChangee(partie)) return;
        FinTourOrdi = TFinTour::Pas;
        return DebutTourJoueur();
    }
    int ici = depart;
    const int sauts = coup.NbPrises();
    for (int k = 0; k < sauts; ++k) {
        const int suivante =
            k + 1 < sauts
                ? Dames::IndexDuBit(coup.escales[static_cast<std::size_t>(k)], CouleurInverse)
                : arrivee;
        const int pas = PasVers(ici, suivante);
        int dessus = ici + pas;
        while (!EstJoueur(Plateau[dessus])) dessus += pas;
        if (!JouerSaut(*this, true, piece, ici, dessus, suivante)) return;
        ici = suivante;
    }
    FinTourOrdi = TFinTour::Prise;
    DebutTourJoueur();
}
