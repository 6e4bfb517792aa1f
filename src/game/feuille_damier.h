#pragma once

#include "expert/force.h"
#include "expert/moteur.h"
#include "expert/service.h"
#include "game/board/codes.h"
#include "game/composants.h"
#include "game/computer/fin_tour.h"
#include "game/editeur.h"
#include "game/etat_analyse.h"
#include "game/etat_pendule.h"
#include "game/etat_revue.h"
#include "game/journal/journal.h"
#include "game/journal/lecture.h"
#include "game/pdn/import.h"
#include "game/reprise.h"
#include "game/savegame/partie_sauvegardee.h"
#include "game/textes.h"
#include "game/textes_analyse.h"
#include "game/vue.h"
#include "platform/plateforme.h"
#include "rules/nulles.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

// The one game object: every field of the game and every operation on it. Its methods are
// defined in the folder of their subsystem (board/, engine/, game/, input/, savegame/).
class TFeuilleDamier {
public:
    // The game draws on vue, which shows nothing unless the window or a picture is given.
    explicit TFeuilleDamier(Plateforme& plateforme, Vue& vue = SansVue());
    TFeuilleDamier(const TFeuilleDamier&) = delete;
    TFeuilleDamier& operator=(const TFeuilleDamier&) = delete;

    // Board model and square primitives.
    TPlateau Plateau{};
    TPlateau PlateauAvant{};   // the position when the computer's last turn began
    TPlateau PlateauEssai{};   // search scratch: after one trial move of the computer
    TPlateau PlateauReponse{}; // search scratch: after a predicted reply of the player
    TPlateau PlateauRetour{};  // the position in play, put aside during the review
    std::array<std::array<std::int32_t, 5>, 99> NotesCoups{}; // [square 1..98][direction 1..4]
    bool Simulation = false;
    std::int32_t Score = 0;

    std::uint8_t LireCase(int carre) const;
    void PoserCase(std::uint8_t code, int carre);
    bool PrisePossible(int depart, int dessus, int arrivee, int type) const;
    static std::uint8_t ColonneCase(std::uint8_t carre) { return carre % 10; }
    static std::uint8_t LigneCase(std::uint8_t carre) { return carre / 10; }
    // Off the board (the mouse beyond its edges) there is no square: HorsDamier.
    static int CaseDe(int colonne, int ligne) {
        if (colonne < 0 || colonne > 9 || ligne < 0 || ligne > 9) return HorsDamier;
        return colonne + 10 * ligne;
    }
    // The marks of the last move: the squares left, and the computer's landing square.
    void EffacerTraces();
    void ViderPlateaux();
    void PoserPositionDepart();

    // Compulsory captures of the player.
    std::array<std::uint8_t, MaxPrises + 1> CasesPreneuses{}; // entries 1..20
    std::array<std::uint8_t, MaxPrises + 1> CasesPrises{};    // entries 1..20
    std::uint8_t NbPrises = 0;
    bool DameEnMain = false;
    std::uint8_t DirectionPrise = 0;

    std::uint8_t ChercherPrises(std::uint8_t carre);

    // Capture sequences of the search: each plays one whole sequence on Plateau and adds the
    // value of the pieces taken to Score. The player's are only ever predicted (Simulation).
    void PrisePionOrdi(std::uint8_t carre);
    void PrisePionJoueur(std::uint8_t carre);
    void PriseDameOrdi(std::uint8_t carre);
    void PriseDameJoueur(std::uint8_t carre);

    // Game state and turn cycle.
    std::uint8_t Niveau = 1;
    std::uint8_t Vitesse = 0;
    bool CouleurInverse = false; // the player has black and the computer moves first
    bool TourJoueur = false;
    bool PartieModifiee = false;
    std::string NomFichier;
    // The file a game was imported from, which the caption names until the game is saved.
    std::string NomImporte;
    // The game imported as it was read: its export keeps it while the record holds its moves.
    std::optional<TPartieImportee> Importee;
    std::uint8_t CompteurMinuterie = 0;
    std::uint8_t TasJoueur = 0; // pieces in each captured pile, a king counting two
    std::uint8_t TasOrdi = 0;

    void ReinitialiserPartie();
    void DebutPartie();
    void DebutTourJoueur();
    void FinDePartie(bool gagnee);
    // The official rules draw the game: it ends as a win or a loss does.
    void FinDePartieNulle();
    void Minuterie1Timer();
    void MenuNouveauClick(TMenuItem* sender);
    void Menuniveau1Click(TMenuItem* sender);
    // Asks about an unsaved game before it is dropped: true when the player keeps it.
    bool ConfirmerSansSauvegarde();
    void MenuQuitterClick(TMenuItem* sender = nullptr);
    // The record of the game's moves, and the window that shows it.
    TFeuilleMatch Feuille;
    void MenuFeuilleMatchClick(TMenuItem* sender);
    // Every game played, written to the journal as it goes (game/journal).
    TJournal Journal;
    void EcrireJournal(const std::optional<std::string>& resultat);
    std::string ResultatDeLIssue(const char* issue) const;
    // "Mes parties": the journal's games, to review, go on from, export or delete.
    TMenuItem MenuMesParties;
    void DefinirMenuMesParties();
    void MenuMesPartiesClick(TMenuItem* sender);
    std::optional<TChoixJournal> MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                                                   const std::vector<std::string>& erreurs);
    bool AgirSurLaPartie(const TPartieDuJournal& partie, ActionJournal action);
    void ExporterPartieDuJournal(const Dames::Partie& partie);
    // Take-back: every player's turn of the game is kept as it began.
    THistorique Historique;
    void MenuAnnulerClick(TMenuItem* sender);
    void MenuRetablirClick(TMenuItem* sender);
    bool PeutAnnuler() const;
    bool PeutRetablir() const;
    void Close();
    bool FormClose();
    // Set once the window has agreed to close: nothing may run on the game any more.
    bool Fermee = false;
    // A modal question, and how many are open: the game under them waits for the answer.
    Reponse Demander(TypeBoite type, const std::string& texte, Boutons boutons);
    int BoitesOuvertes = 0;
    // A file dialog, modal as the questions are; false when the player cancels it.
    bool ChoisirFichier(TDialogueFichier& dialogue);
    // The about box, modal too.
    void MontrerAPropos();
    // The error box of a file that could not be opened or written, and the reason why.
    void ErreurFichier(const char* echec, const std::string& chemin, const std::string& raison);

    // Start-up, the main window and the stored settings.
    int Left = 0; // the window's place on the screen
    int Top = 0;
    void FormCreate();
    // The first game: the one saved in the file named, when there is one.
    void FormShow(const std::string& fichier = {});
    void FormMouseMove(int X, int Y);
    void AfficherHint(const std::string& hint);
    void LireReglages(MagasinReglages& magasin);
    // False when the options could not be kept.
    bool EcrireReglages(MagasinReglages& magasin);

    // Option menus.
    void Lente1Click(TMenuItem* sender);
    void MenuTextureBoisclairClick(TMenuItem* sender);
    void MenuDamierMarbreClick(TMenuItem* sender);
    void EcritNumeroCases(TMenuItem* sender);
    void MenuMusiqueClick(TMenuItem* sender);
    // The language is the window's from its start: a new choice is kept for the next one.
    void MenuLangueClick(TMenuItem* sender);
    void AppliquerLangue(const std::optional<std::string>& valeur);
    const char* MotLangue() const;
    void MenuRubriqueAideClick(TMenuItem* sender);
    void MenuAProposClick(TMenuItem* sender);

    // The computer's move.
    bool PriseTrouvee = false;    // a trial of this turn has taken something
    std::uint8_t CaseChoisie = 0; // the move chosen, 0 when none
    std::uint8_t DirectionChoisie = 0;
    TFinTour FinTourOrdi = TFinTour::Aucun;
    // Where the computer's last move ended, framed on the board until the player's move
    // begins; 0 (a light square) when no frame is drawn.
    std::uint8_t CaseArriveeOrdi = 0;
    bool EstArriveeOrdi(int carre) const;
    // The search plays its trials on the board and scans the player's captures in them: what
    // a handler would draw or frame meanwhile waits until the real position is back.
    struct TAttenteRecherche {
        std::array<std::uint8_t, MaxPrises + 1> CasesPreneuses{};
        std::array<std::uint8_t, MaxPrises + 1> CasesPrises{};
        bool Dessin = false;
        std::vector<unsigned> Cadres; // the lamps clicked, by their frame's colour
    } AttenteRecherche;
    // How long the last turn spent on its trials and its choice, without the drawing.
    std::chrono::steady_clock::duration DureeRecherche{};

    void TourOrdinateur();
    void DeplacementSecours(std::uint32_t partie);

    // The expert level: both sides play under the official rules, the computer with the
    // expert's search. Its searches in the window (its turn, the hints, the draw offer) run on
    // the service's thread; the window hears their end through the platform and never waits.
    static constexpr std::uint8_t NiveauExpert = 4;
    bool EstExpert() const { return Niveau == NiveauExpert; }
    struct TEtatExpert {
        std::unique_ptr<Expert::ServiceMoteur> Service;
        // The search whose result the window waits for, 0 when none.
        std::uint64_t Demande = 0;
        // The step of the ladder the expert plays ("Force de l'expert"), the whole engine
        // unless told; the hints and the draw offer always think with the whole engine.
        int Force = Expert::ForceComplete;
    } Moteur;
    bool ExpertPense() const { return Moteur.Demande != 0; }
    // The search waited for is dropped: its result will be heard by nobody.
    void AbandonnerExpert();
    // The search's budget for the computer's move, longer at the slower speeds.
    Expert::Limites LimitesExpert() const;
    void MenuForceClick(TMenuItem* sender);
    // Filling the engine's table takes tens of milliseconds: started on the service's thread
    // as an expert game begins.
    void PreparerExpert();
    // Starts the expert's search for this side on the board and returns; suite hears its
    // result on the window's thread, or nothing when the board is no position of the rules.
    // A new game, an opened file or a closed window drops it, and suite then hears nothing.
    // On a clock, vise is the time aimed at within temps.
    using SuiteExpert = std::function<void(const std::optional<Expert::Resultat>&)>;
    void ChercherExpert(Dames::Camp trait, Dames::Regles regles, std::chrono::milliseconds temps,
                        int force, SuiteExpert suite, std::chrono::milliseconds vise = {});
    // The draw counters of the game, replayed from its record.
    Dames::SuiviNulle SuiviDeLaPartie() const;
    Dames::Coup CoupQuiGarde(const Dames::Coup& coup) const;
    // True when the official rules draw the game at the expert level, which has then ended.
    bool FinirSiNulle();

    // The player's move and the hints.
    std::uint8_t RaflePion = 0; // square of the player's man that must capture again
    std::uint8_t RafleDame = 0; // the same for a king
    bool EnGlissement = false;
    std::uint8_t CaseDepart = 0; // square of the piece in hand
    std::int32_t DecalageX = 0;  // where the piece picture was pressed, in its own pixels
    std::int32_t DecalageY = 0;
    std::uint8_t DerniereAide = 0;
    // The command line's move analysis stops where the computer's turn would begin.
    bool ArretAvantOrdinateur = false;
    bool MainPassee = false; // a move of the player has handed the turn over

    // The player's capture at the expert level: the position as the turn began, where the
    // capturing piece started, the pieces taken so far and how many it must still take.
    struct TRafleOfficielle {
        Dames::Position Debut{};
        int Depart = 0; // bit of the square
        Dames::Bitboard Prises = 0;
        int Restantes = 0;
    } RafleOfficielle;

    void ImageDessinMouseMove(int X, int Y);
    // The hover worked out where the pointer rests, without waiting for it to move.
    void SurvolerSousLePointeur();
    void ImagePionBMouseDown(TImage& image, int X, int Y);
    void ImagePionBMouseMove(TImage& image, int X, int Y);
    void ImagePionBMouseUp(TImage& image);
    void RemettrePieceEnMain();
    void JouerCoupJoueur(std::uint8_t origine, int arrivee);
    void RappelPrise();
    bool JoueurBloque() const;
    void ImageAttaqueClick();
    void ImageDangerClick();
    void ImageDangerMouseMove(TIcone& lampe, int X, int Y);
    void SortieBarreEtat();
    void MenuRevoirClick(TMenuItem* sender);
    // The expert's advice for the player's turn: the piece to move framed as the lamps frame,
    // and where it goes (its next landing square in a capture) in ShapeConseil.
    void MenuConseilClick(TMenuItem* sender);
    TShape ShapeConseil;
    // The player offers a draw: the computer accepts a level game, or one repeated.
    void MenuProposerNulleClick(TMenuItem* sender);

    // Other ways to play: a click on the piece then on its square, the keyboard, the clock,
    // and what a screen reader is told (input/clic.cpp, input/clavier.cpp, game/pendule.cpp).
    bool PieceLevee = false; // the piece in hand was picked up by a click and stays there
    std::array<bool, NbCases> CoupsPossibles{}; // where the piece in hand may go
    int CaseFocus = HorsDamier;                 // the keyboard's frame, once an arrow is pressed
    TShape ShapeFocus;
    std::string Saisie; // the move being typed
    TEtatPendule Horloge;
    // Every move and end of game, as a screen reader says it; the window takes them away.
    std::vector<std::string> Annonces;
    TMenuItem MenuCoupsPossibles, MenuDamierContraste;
    TMenuItem MenuPenduleAucune, MenuPendule5, MenuPendule10, MenuPendule15, MenuPendule3Plus2,
        MenuPenduleAutre;
    void ImagePionBClic(TImage& image);
    void ClicCase(int carre);
    void ToucheDamier(TTouche touche, char caractere = 0);
    void MenuCoupsPossiblesClick(TMenuItem* sender);
    void MenuPenduleClick(TMenuItem* sender);
    void MinuteriePenduleTimer();
    std::vector<std::pair<TMenuItem*, TCadence>> CadencesDuMenu();
    void ChoisirCadence(const TCadence& cadence);
    std::optional<TCadence> DemanderAutreCadence();
    // The squares that the piece on this square may reach at once, as the rules check takes
    // them: a step, or the next landing of a capture.
    std::array<bool, NbCases> CasesAtteignables(int origine) const;
    // What stands on a square, as a screen reader names it: "32, pion blanc", "28, vide".
    std::string NomCase(int carre) const;
    // The square's number on the board as players count it, 0 for a light square.
    int NumeroCase(int carre) const;
    void Annoncer(const std::string& texte);

    // Display: the layout is the game's, the pictures its view's.
    int TailleCase = 80;
    std::mt19937 Hasard; // the run-time random generator: scatters the piles
    // Top-left corners of the pieces of each captured pile, slots 1..20, in window pixels.
    std::array<TPoint, PiecesParCamp + 1> PositionsTasJoueur{};
    std::array<TPoint, PiecesParCamp + 1> PositionsTasOrdi{};
    void DessinerDamier(int carre);
    // The whole board drawn again, once the search has put the real position back.
    void RedessinerDamier();
    void FormPaint();
    void PreparerAffichage();
    void PlacerDamier();
    // One more taken piece on its side's pile; a king, worth two, is added twice.
    void AjouterTasJoueur();
    void AjouterTasOrdi();
    // The background texture of this tag (1 light wood, 2 dark wood, 3 cork, 4 parchment)
    // becomes the window's; TagFond remembers it (2, with no picture, at creation).
    static constexpr int NbFonds = 4;
    void ChoisirFond(int tag);
    int TagFond = 2;

    // Saved games. Each dialog remembers the file last chosen in it.
    TDialogueFichier DialogueOuvrir;
    TDialogueFichier DialogueSauvegarder;
    void MenuOuvrirClick(TMenuItem* sender);
    void MenuSauvegarderClick(TMenuItem* sender);
    // The game in progress as a saved game holds it.
    PartieSauvegardee PartieEnCours() const;

    // PDN games and FEN positions, in and out.
    TDialogueFichier DialogueImporter;
    TDialogueFichier DialogueExporter;
    void MenuImporterClick(TMenuItem* sender);
    void MenuCollerClick(TMenuItem* sender);
    void MenuExporterClick(TMenuItem* sender);
    // A saved game, read from fichier, put in play as opening it does, up to the player's
    // turn that begins on it.
    void PoserPartie(const PartieSauvegardee& partie, const std::string& fichier);

    // Moving through the record: the board shows the position after that many of its moves,
    // read only, as the review does, until "Retour au jeu"; none while the game is in play.
    struct TNavigation {
        std::optional<std::size_t> CoupMontre;
        bool RevoirAvant = false; // the review item, enabled or not, before
    } Navigation;
    TMenuItem MenuCoupPrecedent, MenuCoupSuivant, MenuReprendreIci;
    // A move of the Feuille de match clicked, by its row and column (0 White, 1 Black).
    void CliquerFeuille(int rang, int colonne);
    void MontrerCoup(std::size_t coups);
    void MenuCoupPrecedentClick(TMenuItem* sender);
    void MenuCoupSuivantClick(TMenuItem* sender);
    void MenuReprendreIciClick(TMenuItem* sender);
    void QuitterNavigation();

    TEtatAnalyse Analyse;
    TMenuItem MenuAnalyse, MenuFlecheAnalyse;
    // Its settings' items, "Suspendre l'analyse", and the threads of the expert's searches
    // in the window ("Processeurs").
    int Processeurs = 1;
    TMenuItem MenuPauseAnalyse, MenuLimiteAnalyse, MenuLignesAnalyse, MenuProcesseurs;
    std::array<TMenuItem, NbLimitesAnalyse> MenuLimites;
    std::array<TMenuItem, NbLignesAnalyseMax> MenuLignes;
    std::array<TMenuItem, ProcesseursMax> MenuFils;
    void MenuPauseAnalyseClick(TMenuItem* sender);
    void MenuLimiteAnalyseClick(TMenuItem* sender);
    void MenuLignesAnalyseClick(TMenuItem* sender);
    void MenuProcesseursClick(TMenuItem* sender);
    void InitialiserMenusAnalyse();
    int ProcesseursParDefaut() const;
    void LireReglagesAnalyse(const std::function<std::optional<std::string>(const char*)>& lire);
    void EcrireReglagesAnalyse(MagasinReglages& magasin);
    // The imported game's players, event and result, shown above the analysis; empty for a
    // game played here.
    std::string EnteteImporte;
    void MenuAnalyseClick(TMenuItem* sender);
    void MenuFlecheAnalyseClick(TMenuItem* sender);
    void SuivreAnalyse();
    void RecevoirAnalyse();
    // The position the board shows, as the rules see it; nothing while the computer plays or
    // a move is under way.
    std::optional<Dames::Position> PositionMontree() const;

    // The position editor, in a window beside the board: its position played against the
    // computer, or analysed.
    TEditeur Editeur;
    TMenuItem MenuEditer;
    void MenuEditerClick(TMenuItem* sender);
    void CliquerEditeur(int numero);
    void SaisirFenEditeur(const std::string& fen);
    void ChoisirPieceEditee(TPieceEditee piece);
    void ChoisirTraitEdite(Dames::Camp trait);
    // The editor's board emptied, or set to the opening position.
    void ViderEditeur(bool depart);
    void JouerEdition(bool analyser);
    void FermerEditeur();

    TEtatRevue Revue;
    TMenuItem MenuAnalyserPartie;
    void MenuAnalyserPartieClick(TMenuItem* sender);
    void AnalyserPartieFinie();
    void LancerRevue();
    void ArreterRevuePartie();
    // A click on the graph: the board shows the position after that move, from 0.
    void CliquerGraphe(int coup);
    // The moves of the review that the PDN export annotates: none unless the record was
    // reviewed.
    std::vector<Etude::CoupRevu> CoupsDeLaRevue() const;

    // Sound.
    void JouerSon(const char* nom);

    // Window components, as plain data. Each menu item stands for its menu-bar entry and its
    // pop-up twin, which always show the same state.
    std::string Caption = Texte::Titre;
    TPanel PanelMessage;
    TPanel PanelNiveau;
    TPanel PanelHint;
    TPanel PanelCentre;
    TProgressBar ProgressBar1;
    TImage ImageDessin;
    TImage ImagePionB, ImagePionN, ImageDameB, ImageDameN;
    TShape Shape1;
    TIcone ImageAttaque, ImageDanger;
    TTimer Minuterie1;
    int CurseurEcran = Curseur::Defaut;

    TMenuItem MenuFichier, MenuOuvrir, MenuSauvegarder, MenuSauvegardersous, MenuQuitter;
    TMenuItem MenuImporter, MenuColler, MenuExporter;
    TMenuItem MenuEdition, MenuNouveau, Menuniveau1, Menuniveau2, Menuniveau3, Menuniveau4;
    TMenuItem MenuRevoir, MenuConseil, MenuProposerNulle;
    // "Force de l'expert" and its steps, 1..Expert::NbForces.
    TMenuItem MenuForce;
    std::array<TMenuItem, Expert::NbForces> MenuForces;
    TMenuItem MenuAnnuler, MenuRetablir, MenuFeuilleMatch;
    TMenuItem MenuOptions, Lente1, Normale1, Rapide1;
    TMenuItem MenuTextureBoisclair, MenuTextureBoisFonce, MenuTextureLiege, MenuTextureParchemin;
    TMenuItem MenuDamierMarbre, MenuDamierUni, MenuNumeroCases, MenuMusique;
    TMenuItem MenuLangueSysteme, MenuLangueFrancais, MenuLangueAnglais;
    TMenuItem MenuAide, MenuRubriqueAide, MenuAPropos;

    // The menu bar, menu by menu, and the items whose twins make the pop-up menu; the
    // window builds both from these lists, and the radio groups are read from them.
    std::vector<TMenu> Menus;
    std::vector<TMenuItem*> MenuSurgissant;
    // Checks an item; the other items of its radio group lose their check mark.
    void Cocher(TMenuItem& item);
    // A menu command: the item's handler, with the item as sender.
    void Cliquer(TMenuItem& item);
    bool EstNiveau(const TMenuItem* item) const;

    // Message pump. Handlers run inside long operations, so each operation remembers
    // NumeroPartie when it begins and stops as soon as it has changed.
    std::uint32_t NumeroPartie = 0;
    int AppelsEntrePompes = 256;
    std::chrono::microseconds IntervallePompe{4000};
    void PomperMessages();
    bool PartieChangee(std::uint32_t numero) const { return numero != NumeroPartie || Fermee; }

private:
    void InitialiserMenus();
    void AjouterMenusEtude();
    void MettreAJourNavigation();
    std::vector<TLigneFeuille> LignesDeLaFeuille() const;
    void AvancerRevue(std::uint64_t numero, std::size_t faites, std::size_t total);
    void FinirRevue(std::uint64_t numero, const std::optional<std::vector<Etude::CoupRevu>>& coups,
                    const TFeuilleMatch& feuille);
    void MettreAJourRevue();
    void MettreLegendeNiveau();
    void MettreTitre();
    std::optional<PartieSauvegardee> ChoisirPartie();
    std::optional<PartieSauvegardee> LirePartie(const std::string& chemin);
    void MettreEnJeu(const PartieSauvegardee& partie, const std::string& fichier);
    std::optional<TPartieImportee>
    PartieAImporter(const std::variant<std::vector<Dames::PartiePdn>, std::string>& lues,
                    const std::function<void(const std::string&)>& refuser);
    std::optional<std::size_t> ChoisirPartiePdn(const std::vector<Dames::PartiePdn>& parties);
    // The game goes on from the game played out; one read from PDN is kept as it was read.
    void ImporterPartie(const Dames::Partie& partie, const std::string& nom,
                        const Dames::PartiePdn* lue = nullptr);
    std::optional<std::string> DemanderCadence(const std::string& proposee);
    std::optional<std::size_t> ChoisirDansLaListe(const std::string& question,
                                                  const std::vector<std::string>& lignes);
    void AppliquerEcran(const std::optional<std::string>& valeur);
    void AppliquerVitesse(const std::optional<std::string>& valeur);
    void AppliquerNiveau(const std::optional<std::string>& valeur);
    void InitialiserMenuForce();
    void AppliquerForce(const std::optional<std::string>& valeur);
    void CouronnerPionsOrdi();
    bool OuvrirTourJoueur();
    void ReprendreTourJoueur();
    bool EnTourLibre() const;
    void NoterDebutTour();
    void MettreAJourReprise();
    // While the player looks back, no game may be opened or imported over the one in play.
    bool EnRevue() const { return MenuRevoir.Caption != Texte::RevoirPosition; }
    void MettreAJourFichiers();
    void GarderOuOublierTours();
    void OublierToursRepris();
    void AllerAuTour(std::size_t tour);
    void CommencerFeuille(Dames::Camp trait);
    bool NoterCoupJoue(Dames::Camp trait);
    void NoterCoupOrdi();
    void MontrerFeuille();
    void MontrerPiece(TImage& blanche, TImage& noire, int colonne, int ligne);
    void JouerCoupPion(int origine, int arrivee);
    void JouerCoupDame(int origine, int arrivee);
    void Remettre(std::uint8_t piece, int origine);
    void FinirPrise(int origine, int prise, int arrivee, bool dame);
    void PreparerPrisesOfficielles();
    void GarderPrisesOfficielles();
    void NoterSautOfficiel(int origine, int prise);
    bool SautOfficiel(int origine, int prise, int arrivee) const;
    std::optional<std::pair<int, int>> ProchainSaut() const;
    void MontrerConseil(std::pair<int, int> coup);
    void MontrerCoupConseille(const Expert::Resultat& resultat);
    void RechercheDuJoueur(Dames::Regles regles, std::chrono::milliseconds temps,
                           SuiteExpert suite);
    void RepondreNulle(bool accepte);
    void AvancerBarreExpert(std::uint64_t numero, std::chrono::steady_clock::time_point debut,
                            std::chrono::milliseconds temps);
    void TerminerPartie(const char* issue);
    void TourExpert(std::uint32_t partie);
    void JouerCoupExpert(const Dames::Coup& coup, std::uint32_t partie);
    void PasserMainOrdinateur();
    void Encadrer(const std::array<std::uint8_t, MaxPrises + 1>& cases, unsigned couleur);
    void EntrerRevue();
    void QuitterRevue();
    std::uint8_t ContenuCase(int carre) const;
    bool CouronnerPionsJoueur(std::uint32_t partie);
    bool EssayerCoups(std::uint32_t partie);
    bool EssayerPiece(std::uint8_t carre, std::uint32_t partie);
    bool EssayerPas(std::uint8_t carre, std::uint32_t partie);
    bool EvaluerReponses(std::int32_t& note, std::uint32_t partie);
    bool EvaluerSuite(std::uint8_t& s, std::uint32_t partie);
    void ChoisirCoup();
    void CommencerRecherche();
    void FinirRecherche();
    bool JouerCoupChoisi(std::uint32_t partie);
    bool DeplacerDameSecours(std::uint8_t carre);
    void Restaurer(const TPlateau& depuis);
    bool PrendreEnMain(int carre, int X = 0, int Y = 0);
    void ReposerPieceLevee();
    void LeverPiece(int carre);
    void MarquerCoupsPossibles(bool montrer);
    void DeplacerFocus(int lignes, int colonnes);
    void JouerSaisie();
    bool JouerCases(const std::vector<int>& cases);
    void MontrerSaisie();
    void ReglerPendule();
    void PlacerPendule();
    void AfficherPendule();
    void DonnerPendule(bool joueur);

    Plateforme& plateforme_;
    Vue& vue_;
    int appelsDepuisPompe_ = 0;
    std::chrono::steady_clock::time_point dernierePompe_{};
};
