#pragma once

#include "platform/plateforme.h"
#include "platform/qt/magasin_qsettings.h"

#include <chrono>

class FenetreJeu;

// What the game asks of the window system, done by the real window.
class PlateformeQt : public Plateforme {
public:
    explicit PlateformeQt(FenetreJeu& fenetre) : fenetre_(fenetre) {}

    Reponse BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) override;
    void TraiterMessages() override;
    void Attendre(int millisecondes) override;
    void CaseDessinee(int carre) override;
    void RepeindreFenetre() override;
    void FenetreDessinee() override;
    TTaille TailleClient() override;
    int HauteurFenetre() override;
    int EchellePixels() override;
    std::uint32_t Graine() override;
    void FermerFenetre() override;

    // Silent: the sound effects and the music are not played yet.
    void JouerSon(const std::string&) override {}
    EtatMusique Musique() override { return musique_; }
    void DemarrerMusique() override { musique_ = EtatMusique::EnCours; }
    void ArreterMusique() override { musique_ = EtatMusique::Arretee; }

    MagasinReglages& Reglages() override { return magasin_; }
    void AfficherAide(const std::string& fichier) override;
    void MontrerAPropos() override;

    // The longest stretch for which the game kept the event loop from running: from the
    // moment a handler gets the hand, or a pass of the loop inside it ends, to the next
    // pass or the handler's return.
    std::chrono::microseconds EcartMax{0};
    void Bloquer();
    void Debloquer();

private:

    FenetreJeu& fenetre_;
    MagasinQSettings magasin_;
    EtatMusique musique_ = EtatMusique::Arretee;
    std::chrono::steady_clock::time_point bloqueDepuis_{};
};
