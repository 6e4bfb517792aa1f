#pragma once

#include <chrono>
#include <optional>
#include <string>

// The time control of a game: each side's time for the whole game, and what is added to a
// side's time once it has moved. No time: no clock.
struct TCadence {
    std::chrono::milliseconds Temps{0};
    std::chrono::milliseconds Increment{0};
    bool Active() const { return Temps.count() > 0; }
    bool operator==(const TCadence&) const = default;
};

// "300+2": seconds for the game, then seconds added a move, as the settings keep it and PDN
// writes its TimeControl; "-" for no clock.
std::string TexteCadence(const TCadence& cadence);
// Nothing when the text is no time control of a game: from one second to ten hours, and an
// increment of at most a minute.
std::optional<TCadence> LireCadence(const std::string& texte);
// "4:05", or "0:09.4" under ten seconds, when every tenth counts.
std::string TexteTemps(std::chrono::milliseconds reste);

// A chess clock for the player and the computer. Time is read from the clock given, so that
// the tests can move it; it runs for one side at a time and not at all while suspended (a box
// or a dialog is open).
class TPendule {
public:
    using Horloge = std::chrono::steady_clock;
    Horloge::time_point (*Maintenant)() = &Horloge::now;

    // Both sides get the cadence's full time; the clock stands still.
    void Regler(const TCadence& cadence);
    const TCadence& Cadence() const { return cadence_; }
    bool Active() const { return cadence_.Active(); }
    // This side's clock runs; the other side, which has just moved, gets its increment.
    void Donner(bool joueur);
    // Stops both clocks: the game is over.
    void Arreter();
    void Suspendre();
    void Reprendre();
    std::chrono::milliseconds Reste(bool joueur) const;
    // The side whose time has run out, if any.
    std::optional<bool> Tombee() const;
    bool EnMarche() const { return enMarche_; }
    bool Joueur() const { return joueur_; }

private:
    void Avancer();

    TCadence cadence_;
    std::chrono::milliseconds resteJoueur_{0};
    std::chrono::milliseconds resteOrdi_{0};
    bool enMarche_ = false;
    bool joueur_ = true;
    int suspensions_ = 0;
    Horloge::time_point depuis_{};
};
