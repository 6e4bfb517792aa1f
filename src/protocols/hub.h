#pragma once

// The expert as a Hub engine: analysis interfaces speak to it one line at a time on its
// standard input and read its answers on its standard output.

#include "expert/force.h"
#include "expert/moteur.h"
#include "expert/service.h"
#include "protocols/hub_texte.h"

#include <condition_variable>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

namespace Protocoles {

inline constexpr std::size_t TailleTableHubMo = 64;

// How the next search is limited: by the level's depth, nodes or time, by a clock (level
// time=...), or not at all (level infinite).
struct NiveauHub {
    Expert::Limites limites;
    bool pendule = false;
    std::chrono::milliseconds restant{0}, increment{0};
    int coups = 0;
};

class SessionHub {
public:
    using Sortie = std::function<void(const std::string&)>;

    explicit SessionHub(Sortie sortie);
    ~SessionHub();
    SessionHub(const SessionHub&) = delete;
    SessionHub& operator=(const SessionHub&) = delete;

    // One line from the interface; false once it has said quit.
    bool Traiter(std::string_view ligne);

private:
    void Presenter();
    void Regler(const LigneHub& ligne);
    void ReglerForce(const std::optional<std::string>& valeur);
    void Placer(const LigneHub& ligne);
    void Niveau(const LigneHub& ligne);
    void Lancer(const LigneHub& ligne);
    void Liberer(bool arreter);
    void Attendre();
    void Finir(const Expert::Resultat& resultat, bool retenu);
    void Erreur(const std::string& message);
    void Ecrire(const std::string& ligne);

    Sortie sortie_;
    std::mutex ecriture_;
    Dames::Position position_ = Dames::PositionDeDepart();
    std::vector<Dames::Position> historique_;
    NiveauHub niveau_;
    // The step of the ladder; each new game replays its noise from the same graine.
    int force_ = Expert::ForceComplete;

    // analyze and ponder hold their move until stop (or ponder-hit) lets it go.
    std::mutex attente_;
    std::condition_variable libere_;
    bool libre_ = true;
    // Last: it ends first, while what its callbacks touch is still there.
    Expert::ServiceMoteur service_{TailleTableHubMo};
};

// Reads the interface's lines until quit or the end of the input.
int ServirHub(std::istream& entree, std::ostream& sortie);

} // namespace Protocoles
