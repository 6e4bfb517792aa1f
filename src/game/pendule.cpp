#include "game/pendule.h"

#include <charconv>
#include <cstdio>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr auto TempsMax = std::chrono::hours(10);
constexpr auto IncrementMax = std::chrono::minutes(1);
constexpr auto DixSecondes = seconds(10);

std::optional<long> Nombre(const std::string& texte) {
    long valeur = 0;
    const auto [reste, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || reste != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

} // namespace

std::string TexteCadence(const TCadence& cadence) {
    if (!cadence.Active()) return "-";
    return std::to_string(std::chrono::duration_cast<seconds>(cadence.Temps).count()) + "+" +
           std::to_string(std::chrono::duration_cast<seconds>(cadence.Increment).count());
}

std::optional<TCadence> LireCadence(const std::string& texte) {
    if (texte == "-") return TCadence{};
    const auto plus = texte.find('+');
    const auto temps = Nombre(texte.substr(0, plus));
    const auto increment = plus == std::string::npos ? 0L : Nombre(texte.substr(plus + 1));
    if (!temps || !increment || *temps < 1 || seconds(*temps) > TempsMax || *increment < 0 ||
        seconds(*increment) > IncrementMax)
        return std::nullopt;
    return TCadence{seconds(*temps), seconds(*increment)};
}

std::string TexteTemps(milliseconds reste) {
    if (reste < milliseconds(0)) reste = milliseconds(0);
    char texte[32];
    const long long ms = reste.count();
    if (reste < DixSecondes)
        std::snprintf(texte, sizeof texte, "0:%02lld.%lld", ms / 1000, ms % 1000 / 100);
    else std::snprintf(texte, sizeof texte, "%lld:%02lld", ms / 60000, ms / 1000 % 60);
    return texte;
}

void TPendule::Regler(const TCadence& cadence) {
    cadence_ = cadence;
    resteJoueur_ = resteOrdi_ = cadence.Temps;
    enMarche_ = false;
    joueur_ = true;
    depuis_ = Maintenant();
}

void TPendule::Donner(bool joueur) {
    if (!Active()) return;
    Avancer();
    if (enMarche_ && joueur_ == joueur) return;
    if (enMarche_) (joueur_ ? resteJoueur_ : resteOrdi_) += cadence_.Increment;
    enMarche_ = true;
    joueur_ = joueur;
}

void TPendule::Arreter() {
    Avancer();
    enMarche_ = false;
}

void TPendule::Suspendre() {
    Avancer();
    ++suspensions_;
}

void TPendule::Reprendre() {
    Avancer();
    if (suspensions_ > 0) --suspensions_;
}

// The time gone since the last reading is taken from the side whose clock runs.
void TPendule::Avancer() {
    const auto maintenant = Maintenant();
    if (enMarche_ && suspensions_ == 0)
        (joueur_ ? resteJoueur_ : resteOrdi_) -=
            std::chrono::duration_cast<milliseconds>(maintenant - depuis_);
    depuis_ = maintenant;
}

milliseconds TPendule::Reste(bool joueur) const {
    milliseconds reste = joueur ? resteJoueur_ : resteOrdi_;
    if (enMarche_ && suspensions_ == 0 && joueur == joueur_)
        reste -= std::chrono::duration_cast<milliseconds>(Maintenant() - depuis_);
    return reste;
}

std::optional<bool> TPendule::Tombee() const {
    if (!enMarche_ || Reste(joueur_) > milliseconds(0)) return std::nullopt;
    return joueur_;
}
