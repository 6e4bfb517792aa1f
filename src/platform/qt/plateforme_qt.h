#pragma once

#include "audio/musique.h"
#include "audio/twav.h"
#include "platform/plateforme.h"
#include "platform/qt/magasin_qsettings.h"

#include <chrono>
#include <optional>

class FenetreJeu;

// What the game asks of the window system, done by the real window.
class PlateformeQt : public Plateforme {
public:
    explicit PlateformeQt(FenetreJeu& fenetre);

    Reponse BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) override;
    void TraiterMessages() override;
    void Attendre(int millisecondes) override;
    void CaseDessinee(int carre) override;
    void RepeindreFenetre() override;
    void FenetreDessinee() override;
    TTaille TailleClient() override;
    int HauteurFenetre() override;
    int EchellePixels() override;
    std::optional<TPoint> PointeurSurDamier() override;
    std::uint32_t Graine() override;
    void FermerFenetre() override;

    void JouerSon(const std::string& nom) override;
    EtatMusique Musique() override;
    void DemarrerMusique() override;
    void ArreterMusique() override;

    MagasinReglages& Reglages() override { return magasin_; }
    void AfficherAide(const std::string& fichier) override;
    void MontrerAPropos() override;
    bool ExecuterDialogue(TDialogueFichier& dialogue) override;
    void MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes) override;
    void FermerFeuilleMatch() override;
    std::string PressePapiers() override;
    std::optional<std::size_t> ChoisirDansLaListe(const std::string& question,
                                                  const std::vector<std::string>& lignes) override;
    std::optional<std::string> DemanderCadence(const std::string& proposee) override;
    void Signaler(std::function<void()> action) override;
    void Patienter(const std::function<bool()>&) override {}
    std::string NomJoueur() override;
    std::string DossierJournal() override;
    std::optional<TChoixJournal>
    MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                      const std::vector<std::string>& erreurs) override;

    // The longest stretch for which the game kept the event loop from running: from the
    // moment a handler gets the hand, or a pass of the loop inside it ends, to the next
    // pass or the handler's return.
    std::chrono::microseconds EcartMax{0};
    // A stretch without the loop begins; it ends, and counts towards EcartMax. Only timing.
    void DebutEcart();
    void FinEcart();

    // The effects and the music, made once the board is first on the screen and kept for
    // the whole run: opening the audio and loading the music then never delay the window.
    // Silent until then.
    std::optional<TWAVPlayer> WAVPlayer1;
    std::optional<TMediaPlayer> MediaPlayer1;
    void OuvrirSon();

private:
    FenetreJeu& fenetre_;
    MagasinQSettings magasin_;
    std::chrono::steady_clock::time_point ecartDepuis_{};
};
