#include "game/feuille_damier.h"
#include "game/input/geometrie.h"
#include "game/tas.h"

#include <algorithm>
#include <chrono>
#include <utility>

// The computer's whole turn. Handlers run inside its writes and pumps: when one of them has
// replaced or closed the game, the turn stops there and leaves the new game alone.
void TFeuilleDamier::TourOrdinateur() {
    const std::uint32_t partie = NumeroPartie;
    ImageAttaque.Picture = TLampe::Vert;
    ImageDanger.Picture = TLampe::Rouge;
    PanelMessage.Caption = Texte::Patienter;
    DameEnMain = false;
    DerniereAide = 0;
    TourJoueur = false;
    MettreAJourReprise();
    EffacerTraces();
    ShapeConseil.Visible = false;
    PartieModifiee = true;
    ImageDessin.Enabled = false;
    CompteurMinuterie = 0;
    MenuRevoir.Enabled = true;
    NbPrises = ChercherPrises(ToutLeDamier);
    CaseChoisie = 0;
    DirectionChoisie = 0;
    FinTourOrdi = TFinTour::Interrompu;
    DureeRecherche = {};
    if (TasOrdi >= PiecesParCamp) {
        FinTourOrdi = TFinTour::Gagne;
        FinDePartie(true);
        return;
    }

    ProgressBar1.Position = 0;
    ProgressBar1.Visible = true;
    CurseurEcran = Curseur::Sablier;
    if (!CouronnerPionsJoueur(partie)) return;
    std::copy(Plateau.begin() + PremiereCase,
              Plateau.begin() + DerniereCase + 1,
              PlateauAvant.begin() + PremiereCase);
    RaflePion = 0;
    RafleDame = 0;
    if (EstExpert()) return TourExpert(partie);
    CommencerRecherche();
    PriseTrouvee = false;
    ProgressBar1.Position = 5;
    const auto debutRecherche = std::chrono::steady_clock::now();
    if (!EssayerCoups(partie)) return;
    ProgressBar1.Position = 80;
    ChoisirCoup();
    DureeRecherche = std::chrono::steady_clock::now() - debutRecherche;
    if (!JouerCoupChoisi(partie)) DeplacementSecours(partie);
}

// A man of the player that reached row 0 becomes a king; its second piece comes off the
// player's pile, and the pile is drawn again at once.
bool TFeuilleDamier::CouronnerPionsJoueur(std::uint32_t partie) {
    for (int carre = RangeeDamesJoueur.premiere; carre <= RangeeDamesJoueur.derniere; ++carre) {
        if (Plateau[carre] != PionJoueur) continue;
        PoserCase(DameJoueur, carre);
        if (PartieChangee(partie)) return false;
        PrendreAuTas(TasJoueur);
        plateforme_.RepeindreFenetre();
    }
    return true;
}

void TFeuilleDamier::CommencerRecherche() {
    AttenteRecherche.CasesPreneuses = CasesPreneuses;
    AttenteRecherche.CasesPrises = CasesPrises;
    Simulation = true;
}

// The real position and the player's lists are back: what waited for them is done now.
void TFeuilleDamier::FinirRecherche() {
    Simulation = false;
    Restaurer(PlateauAvant);
    CasesPreneuses = AttenteRecherche.CasesPreneuses;
    CasesPrises = AttenteRecherche.CasesPrises;
    if (std::exchange(AttenteRecherche.Dessin, false)) RedessinerDamier();
    for (const unsigned couleur : std::exchange(AttenteRecherche.Cadres, {}))
        Encadrer(couleur == Geometrie::CadreVert ? CasesPreneuses : CasesPrises, couleur);
}

// Copies the playing squares of a saved board back, without pause, sound or drawing.
void TFeuilleDamier::Restaurer(const TPlateau& depuis) {
    std::copy(depuis.begin() + PremiereCase,
              depuis.begin() + DerniereCase + 1,
              Plateau.begin() + PremiereCase);
}

// Plays the chosen capture or plain step for real. False when it gives no move, and the
// fallback must find one.
bool TFeuilleDamier::JouerCoupChoisi(std::uint32_t partie) {
    FinirRecherche();
    Score = 0;
    DirectionPrise = DirectionChoisie;
    // Nothing chosen leaves CaseChoisie at 0, a light square.
    const int p = CaseChoisie;
    if (Plateau[p] == PionOrdi) PrisePionOrdi(CaseChoisie);
    else if (Plateau[p] == DameOrdi) PriseDameOrdi(CaseChoisie);
    if (PartieChangee(partie)) return true;
    if (Score > 0) {
        FinTourOrdi = TFinTour::Prise;
        DebutTourJoueur();
        return true;
    }
    ProgressBar1.Position = 90;
    if (Plateau[p] != PionOrdi || (DirectionChoisie != 1 && DirectionChoisie != 2)) return false;
    const int cible = p + Decalages[DirectionChoisie];
    if (LireCase(cible) != Vide) return false;
    PoserCase(PionOrdi, cible);
    if (PartieChangee(partie)) return true;
    PoserCase(CaseQuittee, p);
    if (PartieChangee(partie)) return true;
    FinTourOrdi = TFinTour::Pas;
    DebutTourJoueur();
    return true;
}
