#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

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
// What "Autre cadence..." proposes while no clock is chosen.
constexpr TCadence CadenceAutreProposee{minutes(10), seconds(5)};

} // namespace

// The cadence of each clock item, the first one no clock at all.
std::vector<std::pair<TMenuItem*, TCadence>> TFeuilleDamier::CadencesDuMenu() {
    return {{&MenuPenduleAucune, {}},
            {&MenuPendule5, {minutes(5), {}}},
            {&MenuPendule10, {minutes(10), {}}},
            {&MenuPendule15, {minutes(15), {}}},
            {&MenuPendule3Plus2, {minutes(3), seconds(2)}}};
}

// A new clock starts with the next game, and the player is told so: the game in progress
// keeps its own, since the time each side has spent under one cadence means nothing under
// another (nor to the expert, who shares its time out from the start).
void TFeuilleDamier::MenuPenduleClick(TMenuItem* sender) {
    std::optional<TCadence> choisie;
    if (sender == &MenuPenduleAutre) choisie = DemanderAutreCadence();
    for (const auto& [item, cadence] : CadencesDuMenu())
        if (item == sender) choisie = cadence;
    ChoisirCadence(choisie.value_or(Horloge.Cadence));
    if (choisie && *choisie != Horloge.Pendule.Cadence())
        Demander(TypeBoite::Information, Traduire(Texte::PenduleProchainePartie), Boutons::OK);
}

// Any cadence, from the dialog that proposes the one chosen; nothing when it is cancelled.
std::optional<TCadence> TFeuilleDamier::DemanderAutreCadence() {
    const TCadence proposee = Horloge.Cadence.Active() ? Horloge.Cadence : CadenceAutreProposee;
    const std::optional<std::string> texte = DemanderCadence(TexteCadence(proposee));
    return texte ? LireCadence(*texte) : std::nullopt;
}

// A cadence checks its item, or "Autre cadence..." when the menu has none for it.
void TFeuilleDamier::ChoisirCadence(const TCadence& cadence) {
    Horloge.Cadence = cadence;
    Cocher(MenuPenduleAutre);
    for (const auto& [item, sienne] : CadencesDuMenu())
        if (sienne == cadence) Cocher(*item);
}

void TFeuilleDamier::ReglerPendule() {
    Horloge.Pendule.Regler(Horloge.Cadence);
    Horloge.Minuterie.Interval = IntervallePendule;
    Horloge.Minuterie.Enabled = Horloge.Pendule.Active();
    AfficherPendule();
}

void TFeuilleDamier::DonnerPendule(bool joueur) {
    Horloge.Pendule.Donner(joueur);
    AfficherPendule();
}

void TFeuilleDamier::AfficherPendule() {
    Horloge.QuiTourne.reset();
    if (!Horloge.Pendule.Active()) {
        Horloge.Panel.Caption.clear();
        return;
    }
    if (Horloge.Pendule.EnMarche()) Horloge.QuiTourne = Horloge.Pendule.Joueur();
    Horloge.Panel.Caption =
        Traduire(Texte::PenduleOrdi) + "  " + TexteTemps(Horloge.Pendule.Reste(false)) + "\n" +
        Traduire(Texte::PenduleJoueur) + "  " + TexteTemps(Horloge.Pendule.Reste(true));
}

void TFeuilleDamier::PlacerPendule() {
    Horloge.Panel.Width = std::clamp(PanelCentre.Left - 2 * EcartPendule, 0, LargeurPendule);
    Horloge.Panel.Height = HauteurPendule;
    Horloge.Panel.Left = std::max(0, PanelCentre.Left - Horloge.Panel.Width - EcartPendule);
    Horloge.Panel.Top = PanelCentre.Top + (PanelCentre.Height - HauteurPendule) / 2;
}

// The clock's tick: the times shown, and the game lost by the side whose flag has fallen.
void TFeuilleDamier::MinuteriePenduleTimer() {
    if (!Horloge.Minuterie.Enabled || Fermee || !Horloge.Pendule.Active()) return;
    AfficherPendule();
    const auto tombee = BoitesOuvertes > 0 ? std::nullopt : Horloge.Pendule.Tombee();
    if (!tombee) return;
    Horloge.Minuterie.Enabled = false;
    TerminerPartie(*tombee ? Texte::TempsJoueurEcoule : Texte::TempsOrdiEcoule);
}
