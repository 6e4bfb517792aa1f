#include "game/feuille_damier.h"
#include "input/geometrie.h"

#include <algorithm>
#include <utility>

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Ten times a second, so that the last seconds show their tenths.
constexpr int IntervallePendule = 100;
// The clock's panel, left of the board, half-way down, as wide as the room there allows.
constexpr int LargeurPendule = 180;
constexpr int HauteurPendule = 56;
constexpr int EcartPendule = 8;

} // namespace

// The cadence of each clock item, the first one no clock at all.
std::vector<std::pair<TMenuItem*, TCadence>> TFeuilleDamier::CadencesDuMenu() {
    return {{&MenuPenduleAucune, {}},
            {&MenuPendule5, {minutes(5), {}}},
            {&MenuPendule10, {minutes(10), {}}},
            {&MenuPendule15, {minutes(15), {}}},
            {&MenuPendule3Plus2, {minutes(3), seconds(2)}}};
}

// A new clock starts with the next game: the game in progress keeps its own.
void TFeuilleDamier::MenuPenduleClick(TMenuItem* sender) {
    Cocher(*sender);
    for (const auto& [item, cadence] : CadencesDuMenu())
        if (item == sender) CadenceChoisie = cadence;
}

// A cadence read from the settings checks its item, when the menu has one.
void TFeuilleDamier::ChoisirCadence(const TCadence& cadence) {
    CadenceChoisie = cadence;
    for (const auto& [item, sienne] : CadencesDuMenu())
        if (sienne == cadence) Cocher(*item);
        else item->Checked = false;
}

void TFeuilleDamier::ReglerPendule() {
    Pendule.Regler(CadenceChoisie);
    MinuteriePendule.Interval = IntervallePendule;
    MinuteriePendule.Enabled = Pendule.Active();
    AfficherPendule();
}

void TFeuilleDamier::DonnerPendule(bool joueur) {
    Pendule.Donner(joueur);
    AfficherPendule();
}

void TFeuilleDamier::AfficherPendule() {
    if (!Pendule.Active()) {
        PanelPendule.Caption.clear();
        return;
    }
    PanelPendule.Caption = Traduire(Texte::PenduleOrdi) + "  " + TexteTemps(Pendule.Reste(false)) +
                           "\n" + Traduire(Texte::PenduleJoueur) + "  " +
                           TexteTemps(Pendule.Reste(true));
}

void TFeuilleDamier::PlacerPendule() {
    PanelPendule.Width = std::clamp(PanelCentre.Left - 2 * EcartPendule, 0, LargeurPendule);
    PanelPendule.Height = HauteurPendule;
    PanelPendule.Left = std::max(0, PanelCentre.Left - PanelPendule.Width - EcartPendule);
    PanelPendule.Top = PanelCentre.Top + (PanelCentre.Height - HauteurPendule) / 2;
}

// The clock's tick: the times shown, and the game lost by the side whose flag has fallen.
void TFeuilleDamier::MinuteriePenduleTimer() {
    if (!MinuteriePendule.Enabled || Fermee || !Pendule.Active()) return;
    AfficherPendule();
    const auto tombee = BoitesOuvertes > 0 ? std::nullopt : Pendule.Tombee();
    if (!tombee) return;
    MinuteriePendule.Enabled = false;
    TerminerPartie(*tombee ? Texte::TempsJoueurEcoule : Texte::TempsOrdiEcoule);
}
