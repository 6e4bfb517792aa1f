#include "book/journal.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <stdexcept>
#include <variant>

namespace Livres {

// The lines followed further depend on the depth alone, so a journal serves a run that follows
// them to more plies.
std::string Reglages::Entete() const {
    return "quadrelle-livre-journal 3 profondeur " + std::to_string(profondeur) + " marge " +
           std::to_string(marge) + " largeur " + std::to_string(largeur) + " tri " +
           std::to_string(tri) + " candidats " + std::to_string(candidats);
}

std::string Ligne(const Dames::Position& position, const std::vector<Note>& notes) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    std::string ligne = Dames::EcrireFen(position);
    for (const Note& note : notes)
        ligne += " " + Dames::NoterCoup(note.coup, legaux) + " " + std::to_string(note.score);
    return ligne;
}

namespace {

// The positions done by an earlier run, by their FEN; an error if the journal was made with
// other settings.
std::map<std::string, std::vector<Note>> Reprendre(const Reglages& reglages) {
    std::map<std::string, std::vector<Note>> faites;
    std::ifstream journal(reglages.journal);
    std::string ligne;
    if (!journal || !std::getline(journal, ligne)) return faites;
    if (ligne != reglages.Entete())
        throw std::runtime_error("Le journal « " + reglages.journal +
                                 " » a été fait avec d'autres réglages : « " + ligne + " ».");
    // A line counts once its end is written: the last one of a run stopped while writing it
    // is done again, even cut where it still reads ("... 32-28 12" of "... 32-28 125").
    while (std::getline(journal, ligne) && !journal.eof()) {
        auto lue = Expert::Livre::LireLigne(ligne);
        if (std::holds_alternative<std::string>(lue)) continue;
        auto& [position, notes] = std::get<Expert::Livre::Ligne>(lue);
        faites[Dames::EcrireFen(position)] = std::move(notes);
    }
    return faites;
}

bool FinitSurUneLigne(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary | std::ios::ate);
    if (!fichier || fichier.tellg() == 0) return true;
    fichier.seekg(-1, std::ios::end);
    return fichier.get() == '\n';
}

} // namespace

Journal::Journal(const Reglages& reglages) : faites_(Reprendre(reglages)) {
    if (reglages.journal.empty()) return;
    const bool nouveau = faites_.empty();
    const bool coupe = !nouveau && !FinitSurUneLigne(reglages.journal);
    fichier_.open(reglages.journal, nouveau ? std::ios::trunc : std::ios::app);
    if (nouveau) fichier_ << reglages.Entete() << std::endl;
    // The line a stopped run left half written stays alone: it is done again.
    if (coupe) fichier_ << std::endl;
    if (!fichier_)
        throw std::runtime_error("Le journal « " + reglages.journal + " » ne s'écrit pas.");
}

const std::vector<Note>* Journal::Trouver(const std::string& fen) const {
    const auto trouvee = faites_.find(fen);
    return trouvee == faites_.end() ? nullptr : &trouvee->second;
}

void Journal::Ecrire(const Dames::Position& position, const std::vector<Note>& notes) {
    if (!fichier_.is_open()) return;
    const std::string ligne = Ligne(position, notes);
    const std::lock_guard garde(verrou_);
    fichier_ << ligne << std::endl;
}

} // namespace Livres
