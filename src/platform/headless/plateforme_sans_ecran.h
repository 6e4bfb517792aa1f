#pragma once

#include "platform/plateforme.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A settings store in memory: what a test lays in it is read, what the game writes is kept
// in the order written.
class MagasinEnMemoire : public MagasinReglages {
public:
    bool ouvrable = true;
    std::map<std::string, std::string> valeurs;
    // Names whose value is there but is not a text.
    std::vector<std::string> illisibles;
    std::vector<std::string> ecritures;
    int ouvertures = 0;
    int fermetures = 0;

    bool Ouvrir() override;
    std::optional<std::string> Lire(const std::string& nom) override;
    void Ecrire(const std::string& nom, const std::string& valeur) override;
    // Whether what is written is kept when the store closes.
    bool gardable = true;
    bool Fermer() override {
        ++fermetures;
        return gardable;
    }
};

// A platform without a screen: answers message boxes from a script and records what the game
// asked for. Window messages are callbacks queued by the caller and run when the game pumps.
class PlateformeSansEcran : public Plateforme {
public:
    struct Boite {
        TypeBoite type;
        std::string titre;
        std::string texte;
        Boutons boutons;
    };

    // Answers given in order; when none is left, Oui/Non boxes get reponseParDefaut.
    std::deque<Reponse> reponses;
    Reponse reponseParDefaut = Reponse::Non;
    // Runs while a box or a dialog is open, before it is answered: what the window would
    // handle meanwhile.
    std::function<void()> pendantUneBoite;
    // Window messages waiting to be handled at the next pump.
    std::deque<std::function<void()>> messages;

    std::vector<Boite> boites;
    std::vector<std::string> sons;
    std::vector<int> casesDessinees;
    int repeints = 0;
    int fenetresDessinees = 0;
    // A 1024 x 768 screen, which the main window covers.
    TTaille tailleClient{1016, 722};
    int hauteurFenetre = 768;
    // When set, the random generator always starts from it instead of the clock.
    std::optional<std::uint32_t> graine;
    int pompes = 0;
    long long millisecondesAttendues = 0;
    bool fenetreFermee = false;
    EtatMusique musique = EtatMusique::Arretee;
    int demarragesMusique = 0;

    Reponse BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) override;
    void TraiterMessages() override;
    void Attendre(int millisecondes) override;
    void CaseDessinee(int carre) override { casesDessinees.push_back(carre); }
    void RepeindreFenetre() override { ++repeints; }
    void FenetreDessinee() override { ++fenetresDessinees; }
    TTaille TailleClient() override { return tailleClient; }
    int HauteurFenetre() override { return hauteurFenetre; }
    int echelle = 1;
    int EchellePixels() override { return echelle; }
    std::optional<TPoint> pointeur;
    std::optional<TPoint> PointeurSurDamier() override { return pointeur; }
    std::uint32_t Graine() override;
    void FermerFenetre() override { fenetreFermee = true; }
    void JouerSon(const std::string& nom) override { sons.push_back(nom); }
    EtatMusique Musique() override { return musique; }
    void DemarrerMusique() override;
    void ArreterMusique() override { musique = EtatMusique::Arretee; }

    MagasinEnMemoire magasin;
    std::vector<std::string> aides;
    int aProposMontres = 0;
    MagasinReglages& Reglages() override { return magasin; }
    void AfficherAide(const std::string& fichier) override { aides.push_back(fichier); }
    void MontrerAPropos() override;

    // The files chosen in the dialogs, in order; nothing, or none left, cancels the dialog.
    std::deque<std::optional<std::string>> fichiers;
    // The dialogs as they opened.
    std::vector<TDialogueFichier> dialogues;
    bool ExecuterDialogue(TDialogueFichier& dialogue) override;

    // The rows the "Feuille de match" shows; nothing while it is closed.
    std::optional<std::vector<TLigneFeuille>> feuilleMatch;
    void MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes) override {
        feuilleMatch = lignes;
    }
    void FermerFeuilleMatch() override { feuilleMatch.reset(); }

    std::string pressePapiers;
    std::string PressePapiers() override { return pressePapiers; }
    // The lists shown, and the rows chosen in them in order; nothing, or none left, cancels.
    std::vector<std::vector<std::string>> listes;
    std::deque<std::optional<std::size_t>> choix;
    std::optional<std::size_t> ChoisirDansLaListe(const std::string& titre,
                                                  const std::vector<std::string>& lignes) override;
    // The cadences proposed, and the answers given in order; nothing, or none left, cancels.
    std::vector<std::string> cadencesProposees;
    std::deque<std::optional<std::string>> cadences;
    std::optional<std::string> DemanderCadence(const std::string& proposee) override;
    std::string nomJoueur = "Joueur";
    std::string NomJoueur() override { return nomJoueur; }
    // No journal unless a test gives it a folder.
    std::string dossierJournal;
    std::string DossierJournal() override { return dossierJournal; }
    // The lists of "Mes parties" shown, and the choices made in them in order; none left
    // closes the list.
    std::vector<std::vector<TLigneJournal>> listesJournal;
    std::vector<std::vector<std::string>> erreursJournal;
    std::deque<TChoixJournal> choixJournal;
    std::optional<TChoixJournal>
    MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                      const std::vector<std::string>& erreurs) override;
    // Words from other threads, handled at the next pump as the window's queue would.
    void Signaler(std::function<void()> action) override;
    // Waits until a word has come, then handles it; false when none came within a minute.
    bool AttendreSignal();
    // Whether Patienter waits for the search's end, the messages pumped every few
    // milliseconds meanwhile, or returns at once as the window does; a minute at most.
    bool attendreRecherches = true;
    void Patienter(const std::function<bool()>& fini) override;
    // Two, so that the game's searches keep one thread by default, the same on every machine.
    int Coeurs() override { return coeurs; }
    int coeurs = 2;

private:
    void PendantUneBoite();
    void TraiterSignaux();

    std::mutex verrouSignaux_;
    std::condition_variable reveilSignaux_;
    std::vector<std::function<void()>> signaux_;
};
