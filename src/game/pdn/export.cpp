#include "game/pdn/export.h"

#include "game/pdn/import.h"
#include "rules/rafles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

namespace {

constexpr const char* Evenement = QT_TRANSLATE_NOOP("Quadrelle", "Partie contre l'ordinateur");
// Not a game of a tournament's round.
constexpr const char* HorsRonde = "-";

} // namespace

Dames::Partie PartieExportee(const TFeuilleMatch& feuille, const TJoueursPartie& joueurs) {
    Dames::Partie partie = PartieDeLaFeuille(feuille);
    partie.regles = joueurs.Regles;
    const std::string ordinateur = NomOrdinateur(joueurs.Niveau, joueurs.Force);
    partie.etiquettes = {
        {"Event", Traduire(Evenement)}, {"Date", joueurs.Date}, {"Round", HorsRonde}};
    const std::string& blancs = joueurs.JoueurNoir ? ordinateur : joueurs.Joueur;
    const std::string& noirs = joueurs.JoueurNoir ? joueurs.Joueur : ordinateur;
    // A name unknown is left to the writer, which writes it "?".
    if (!blancs.empty()) partie.etiquettes.push_back({"White", blancs});
    if (!noirs.empty()) partie.etiquettes.push_back({"Black", noirs});
    if (!joueurs.Cadence.empty()) partie.etiquettes.push_back({"TimeControl", joueurs.Cadence});
    return partie;
}

namespace {

bool SuitLImport(const TFeuilleMatch& feuille, const Dames::Partie& importee) {
    if (!(feuille.Depart == importee.depart) || feuille.Coups.size() < importee.coups.size())
        return false;
    return std::equal(
        importee.coups.begin(),
        importee.coups.end(),
        feuille.Coups.begin(),
        [](const Dames::Coup& coup, const TCoupNote& note) { return coup == note.Coup; });
}

// A game that goes on is unfinished, whatever its file said.
void Poursuivre(Dames::PartiePdn& partie) {
    for (Dames::Etiquette& etiquette : partie.etiquettes)
        if (etiquette.nom == "Result") etiquette.valeur = "*";
    partie.fin = "*";
}

} // namespace

Dames::PartiePdn PdnExporte(const TFeuilleMatch& feuille, const TJoueursPartie& joueurs,
                            const std::optional<TPartieImportee>& importee) {
    if (!importee || !SuitLImport(feuille, importee->Jouee)) {
        Dames::Effort sansFin(std::numeric_limits<std::uint64_t>::max());
        return *Dames::PartieEcrite(PartieExportee(feuille, joueurs), sansFin);
    }
    Dames::PartiePdn partie = importee->Lue;
    const std::size_t importes = importee->Jouee.coups.size();
    if (feuille.Coups.size() > importes) Poursuivre(partie);
    Dames::LignePdn& ligne = partie.ligne;
    for (std::size_t k = importes; k < feuille.Coups.size(); ++k) {
        Dames::CoupPdn coup;
        coup.texte = feuille.Coups[k].Texte;
        // A position imported without a move: its comments go before the first one.
        if (ligne.coups.empty()) {
            ligne.camp = feuille.Depart.trait;
            coup.avant = std::exchange(ligne.commentaires, {});
        }
        ligne.coups.push_back(std::move(coup));
    }
    return partie;
}

std::string DateDuJour() {
    const std::time_t maintenant =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&maintenant, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);
    return date;
}
