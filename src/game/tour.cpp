#include "game/feuille_damier.h"
#include "game/savegame/montrable.h"
#include "game/tas.h"

void TFeuilleDamier::ReinitialiserPartie() {
    // Whatever runs under a handler (the computer's move) belongs to the game that ends here;
    // the new game is no trial of its search.
    ++NumeroPartie;
    AbandonnerExpert();
    Simulation = false;
    GarderOuOublierTours();
    Journal.Arreter();
    NomFichier.clear();
    NomImporte.clear();
    Importee.reset();
    EnteteImporte.clear();
    MenuSauvegarder.Enabled = false;
    MenuRevoir.Caption = Texte::RevoirPosition;
    MettreAJourFichiers();
    Minuterie1.Enabled = true;
    MenuRevoir.Enabled = false;
    ImageDessin.Enabled = true;
    ImageAttaque.Picture = TLampe::Vert;
    ImageDanger.Picture = TLampe::Rouge;
    // The hints of the new game start from its first capture, not where the old one stood.
    DerniereAide = 0;
    CompteurMinuterie = 0;
    TasOrdi = 0;
    TasJoueur = 0;
    NbPrises = 0;
    PartieModifiee = false;
    TourJoueur = false;
    RaflePion = 0;
    RafleDame = 0;
    // A piece held over from the game that ends here must not be put back on the next one.
    EnGlissement = false;
    PieceLevee = false;
    CoupsPossibles = {};
    Saisie.clear();
    CaseArriveeOrdi = 0;
    ShapeConseil.Visible = false;
    ReglerPendule();
    QuitterNavigation();
    ArreterRevuePartie();
    Revue.Panneau.Visible = false;
    MettreAJourReprise();
    ViderPlateaux();
    PreparerAffichage();
}

void TFeuilleDamier::DebutPartie() {
    ReinitialiserPartie();
    PoserPositionDepart();
    CommencerFeuille(Dames::Camp::Blanc);
    if (Menuniveau1.Checked) Niveau = 1;
    else if (Menuniveau2.Checked) Niveau = 2;
    else if (Menuniveau3.Checked) Niveau = 3;
    else if (Menuniveau4.Checked) Niveau = NiveauExpert;
    if (EstExpert()) PreparerExpert();
    DessinerDamier(ToutLeDamier);
    plateforme_.RepeindreFenetre();
    NbPrises = ChercherPrises(ToutLeDamier);
    MettreLegendeNiveau();
    MettreTitre();
    if (!CouleurInverse) return DebutTourJoueur();
    DonnerPendule(false);
    TourOrdinateur();
}

void TFeuilleDamier::MettreLegendeNiveau() {
    PanelNiveau.Caption = EstExpert() ? Traduire(Texte::DifficulteExpert,
                                                 {Traduire(Expert::ForceDe(Moteur.Force).nom)})
                                      : Traduire(Texte::Difficulte) + std::to_string(Niveau);
}

// The product title, and the name of the game's file (or of the file it was imported from),
// without its folder, in brackets.
void TFeuilleDamier::MettreTitre() {
    Caption = Texte::Titre;
    const std::string& fichier = NomFichier.empty() ? NomImporte : NomFichier;
    if (fichier.empty()) return;
    constexpr std::size_t LongueurNom = 255;
    const std::string nom = fichier.substr(fichier.rfind('/') + 1);
    Caption += " [" + TexteMontrable(nom, LongueurNom) + "]";
}

void TFeuilleDamier::DebutTourJoueur() {
    NoterCoupOrdi();
    if (!OuvrirTourJoueur() || FinirSiNulle()) return;
    NoterDebutTour();
    SurvolerSousLePointeur();
}

// The turn as it began, again: after the review, or a take-back. No new turn is noted.
void TFeuilleDamier::ReprendreTourJoueur() {
    if (!OuvrirTourJoueur()) return;
    MettreAJourReprise();
    SurvolerSousLePointeur();
}

// False when the turn is not the player's after all: the game has ended, or was replaced.
bool TFeuilleDamier::OuvrirTourJoueur() {
    ProgressBar1.Visible = false;
    if (!NomFichier.empty()) MenuSauvegarder.Enabled = true;
    if (TasJoueur >= PiecesParCamp) {
        FinDePartie(false);
        return false;
    }
    const std::uint32_t partie = NumeroPartie;
    CouronnerPionsOrdi();
    if (PartieChangee(partie)) return false;
    ImageDessin.Enabled = true;
    PanelMessage.Caption = Texte::AVousDeJouer;
    TourJoueur = true;
    CompteurMinuterie = 0;
    CurseurEcran = Curseur::Defaut;
    for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        image->Visible = false;
    Shape1.Visible = false;
    ShapeConseil.Visible = false;
    DameEnMain = false;
    NbPrises = ChercherPrises(ToutLeDamier);
    if (EstExpert()) PreparerPrisesOfficielles();
    // As in any game of draughts, a player left without a move has lost.
    if (JoueurBloque()) {
        FinDePartie(false);
        return false;
    }
    DonnerPendule(true);
    return true;
}

// A man of the computer that ended its move on the player's back row becomes a king; the
// second piece of the king comes from the computer's pile.
void TFeuilleDamier::CouronnerPionsOrdi() {
    const std::uint32_t partie = NumeroPartie;
    for (int carre = RangeeDamesOrdi.premiere; carre <= RangeeDamesOrdi.derniere; ++carre) {
        if (Plateau[carre] != PionOrdi) continue;
        PoserCase(DameOrdi, carre);
        if (PartieChangee(partie)) return;
        PrendreAuTas(TasOrdi);
        plateforme_.RepeindreFenetre();
    }
}

void TFeuilleDamier::FinDePartie(bool gagnee) {
    TerminerPartie(gagnee ? Texte::Gagne : Texte::Perdu);
}

void TFeuilleDamier::FinDePartieNulle() { TerminerPartie(Texte::Nulle); }

void TFeuilleDamier::TerminerPartie(const char* issue) {
    JouerSon(Son::Note);
    PartieModifiee = false;
    Minuterie1.Enabled = false;
    Historique.Terminee = true;
    EcrireJournal(ResultatDeLIssue(issue));
    Horloge.Pendule.Arreter();
    AfficherPendule();
    Annoncer(Traduire(issue));
    const std::string texte = Traduire(issue) + "\n" + Traduire(Texte::Rejouer);
    const Reponse reponse = Demander(TypeBoite::Confirmation, texte, Boutons::OuiNonAnalyser);
    if (reponse == Reponse::Oui) DebutPartie();
    else if (reponse == Reponse::Analyser) AnalyserPartieFinie();
    else Close();
}
