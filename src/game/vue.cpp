#include "game/vue.h"

#include "game/feuille_damier.h"
#include "game/tas.h"

namespace {

class VueVide : public Vue {
public:
    void PreparerPieces(int, int) override {}
    void DessinerCase(const TFeuilleDamier&, int) override {}
    void NumeroterCases(const TFeuilleDamier&) override {}
    void DessinerHautDuTas(const TFeuilleDamier&, bool, TTaille) override {}
    void PeindreFenetre(const TFeuilleDamier&, TTaille) override {}
    void ChoisirFond(int) override {}
};

} // namespace

Vue& SansVue() {
    static VueVide vide;
    return vide;
}

// The whole board shows its progress, seven squares at a time, under the hourglass.
void TFeuilleDamier::DessinerDamier(int carre) {
    const bool toutLeDamier = carre == ToutLeDamier;
    if (!toutLeDamier && (carre < 0 || carre >= NbCases)) return;
    if (!toutLeDamier) vue_.DessinerCase(*this, carre);
    else {
        ProgressBar1.Position = 0;
        ProgressBar1.Visible = true;
        CurseurEcran = Curseur::Sablier;
        for (int s = 0; s < NbCases; ++s) {
            if (s % 7 == 0) ProgressBar1.Position = s;
            vue_.DessinerCase(*this, s);
        }
        if (MenuNumeroCases.Checked) vue_.NumeroterCases(*this);
        CurseurEcran = Curseur::Defaut;
        ProgressBar1.Visible = false;
    }
    plateforme_.CaseDessinee(carre);
}

void TFeuilleDamier::FormPaint() { vue_.PeindreFenetre(*this, plateforme_.TailleClient()); }

// A taken piece goes on its side's pile and is drawn there at once; a full pile takes no
// more, and so no slot past the twentieth is ever drawn.
void TFeuilleDamier::AjouterTasJoueur() {
    const std::uint8_t avant = TasJoueur;
    PoserAuTas(TasJoueur, 1);
    if (TasJoueur != avant) vue_.DessinerHautDuTas(*this, true, plateforme_.TailleClient());
    plateforme_.FenetreDessinee();
}

void TFeuilleDamier::AjouterTasOrdi() {
    const std::uint8_t avant = TasOrdi;
    PoserAuTas(TasOrdi, 1);
    if (TasOrdi != avant) vue_.DessinerHautDuTas(*this, false, plateforme_.TailleClient());
    NbPrises = 0;
    plateforme_.FenetreDessinee();
}

void TFeuilleDamier::ChoisirFond(int tag) {
    if (tag < 1 || tag > NbFonds) return;
    vue_.ChoisirFond(tag);
    TagFond = tag;
}
