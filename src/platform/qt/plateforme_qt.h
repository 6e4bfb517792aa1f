#pragma once

#include "audio/musique.h"
#include "audio/twav.h"
#include "platform/plateforme.h"
#include "platform/qt/magasin_qsettings.h"

#include <chrono>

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
    std::uint32_t Graine() override;
    void FermerFenetre() override;

    void JouerSon(const std::string& nom) override;
    EtatMusique Musique() override;
    void DemarrerMusique() override;
    void ArreterMusique() override { MediaPlayer1.Stop(); }

    MagasinReglages& Reglages() override { return magasin_; }
    void AfficherAide(const std::string& fichier) override;
    void MontrerAPropos() override;

    // The longest stretch for which the game kept the event loop from running: from the
    // moment a handler gets the hand, or a pass of the loop inside it ends, to the next
    // pass or the handler's return.
    std::chrono::microseconds EcartMax{0};
    void Bloquer();
    void Debloquer();

    // The effects, and the music opened with the window and kept open for the whole run.
    TWAVPlayer WAVPlayer1;
    TMediaPlayer MediaPlayer1;

private:
    FenetreJeu& fenetre_;
    MagasinQSettings magasin_;
    std::chrono::steady_clock::time_point bloqueDepuis_{};
};
