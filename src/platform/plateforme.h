#pragma once

#include "platform/ligne_feuille.h"
#include "platform/ligne_journal.h"
#include "platform/magasin_reglages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The four kinds of message box of the game, each with its fixed title.
enum class TypeBoite { Confirmation, Avertissement, Information, Erreur };
// OuiNonAnalyser: the end of a game's question, with "Analyser la partie" beside its answers.
enum class Boutons { OuiNon, OK, OuiNonAnalyser };
enum class Reponse { Oui, Non, OK, Analyser };

const char* TitreBoite(TypeBoite type);

enum class EtatMusique { Arretee, EnCours };

struct TTaille {
    int Largeur = 0;
    int Hauteur = 0;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// An open or save dialog of the window: what it shows, and the file chosen once it closes.
// Paths are the system's own bytes.
struct TDialogueFichier {
    bool Sauvegarde = false; // the save dialog, which asks before replacing a file
    // Its entries, the patterns in brackets, ";;" between two: "Parties (*.dam)"
    std::string Filter;
    std::string DefaultExt; // added to a name chosen without an extension
    std::string FileName;   // proposed when it opens, the file chosen when it closes
};

// Everything the game asks of the window system, and must have done now. The Qt window and
// the headless platform (tests, command line) implement it.
class Plateforme {
public:
    virtual ~Plateforme() = default;

    // A modal box; returns the button chosen.
    virtual Reponse BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) = 0;
    // Handles the pending window messages (timer ticks, paints, menu commands) and returns.
    virtual void TraiterMessages() = 0;
    // Waits about this long while still handling window messages.
    virtual void Attendre(int millisecondes) = 0;
    // The board picture changed at this square (255: the whole board).
    virtual void CaseDessinee(int carre) = 0;
    // Repaints the whole window now: background, piles, board.
    virtual void RepeindreFenetre() = 0;
    // The window's own surface was drawn on between two paints (a piece laid on a pile).
    virtual void FenetreDessinee() = 0;
    // The main window's client area, and its outer height with caption, menu and frame.
    virtual TTaille TailleClient() = 0;
    virtual int HauteurFenetre() = 0;
    // How many of the screen's pixels make one pixel of the window (2 on a HiDPI screen):
    // the pictures are drawn at the screen's own pixels.
    virtual int EchellePixels() = 0;
    // Where the mouse pointer rests in the board picture's pixels; nothing when it is not
    // over the board.
    virtual std::optional<TPoint> PointeurSurDamier() = 0;
    // A number taken from the clock, to start the random generator with.
    virtual std::uint32_t Graine() = 0;
    // Closes the main window for good; the game has already agreed to it.
    virtual void FermerFenetre() = 0;

    virtual void JouerSon(const std::string& nom) = 0;
    virtual EtatMusique Musique() = 0;
    virtual void DemarrerMusique() = 0;
    virtual void ArreterMusique() = 0;

    // The per-user settings store.
    virtual MagasinReglages& Reglages() = 0;
    // Opens the help viewer on the contents of this help file.
    virtual void AfficherAide(const std::string& fichier) = 0;
    // Shows the about box, modal.
    virtual void MontrerAPropos() = 0;
    // Runs an open or save dialog, modal; false when the player cancels it.
    virtual bool ExecuterDialogue(TDialogueFichier& dialogue) = 0;
    // The "Feuille de match" window, beside the board: shown with these rows, the last one in
    // view, or closed.
    virtual void MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes) = 0;
    virtual void FermerFeuilleMatch() = 0;
    // The text the clipboard holds, in UTF-8; empty when it holds none.
    virtual std::string PressePapiers() = 0;
    // A list of games to choose one from, modal; its index, nothing when the player cancels.
    virtual std::optional<std::size_t>
    ChoisirDansLaListe(const std::string& titre, const std::vector<std::string>& lignes) = 0;
    // Any cadence of a game, modal, written as the settings keep it ("600+5": seconds for the
    // game, seconds added a move), this one proposed; nothing when the player cancels.
    virtual std::optional<std::string> DemanderCadence(const std::string& proposee) = 0;
    // The player's name, as the system account gives it.
    virtual std::string NomJoueur() = 0;
    // The folder of the journal of games; empty when no journal is kept (the command line).
    virtual std::string DossierJournal() = 0;
    // "Mes parties": the journal's games, and what could not be read of it, modal; the game
    // chosen and what to do with it, nothing when the player closes the list.
    virtual std::optional<TChoixJournal>
    MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                      const std::vector<std::string>& erreurs) = 0;
    // From any thread: the action runs on the window's thread, from its event loop, soon.
    virtual void Signaler(std::function<void()> action) = 0;
    // Called once a search has gone to another thread, whose end comes through Signaler: the
    // window goes back to its event loop at once; the headless platform handles its messages
    // until fini says so, as the command line and the tests need.
    virtual void Patienter(const std::function<bool()>& fini) = 0;
    // The machine's cores, among which the expert's threads are chosen.
    virtual int Coeurs() { return static_cast<int>(std::thread::hardware_concurrency()); }
};
