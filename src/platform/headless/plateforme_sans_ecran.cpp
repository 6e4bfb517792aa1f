#include "platform/headless/plateforme_sans_ecran.h"

#include <chrono>

Reponse PlateformeSansEcran::BoiteMessage(TypeBoite type, const std::string& texte,
                                          Boutons boutons) {
    boites.push_back({type, TitreBoite(type), texte, boutons});
    if (pendantUneBoite) pendantUneBoite();
    if (boutons == Boutons::OK) return Reponse::OK;
    if (reponses.empty()) return reponseParDefaut;
    const Reponse r = reponses.front();
    reponses.pop_front();
    return r;
}

void PlateformeSansEcran::TraiterMessages() {
    ++pompes;
    // A handler may queue further messages; those wait for the next pump, as in a real loop.
    auto enAttente = std::move(messages);
    messages.clear();
    for (auto& message : enAttente) message();
}

void PlateformeSansEcran::Attendre(int millisecondes) {
    millisecondesAttendues += millisecondes;
    TraiterMessages();
}

void PlateformeSansEcran::DemarrerMusique() {
    musique = EtatMusique::EnCours;
    ++demarragesMusique;
}

std::uint32_t PlateformeSansEcran::Graine() {
    if (graine) return *graine;
    return static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}
