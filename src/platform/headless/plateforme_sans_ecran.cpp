#include "platform/headless/plateforme_sans_ecran.h"

#include <algorithm>
#include <chrono>

Reponse PlateformeSansEcran::BoiteMessage(TypeBoite type, const std::string& texte,
                                          Boutons boutons) {
    boites.push_back({type, TitreBoite(type), texte, boutons});
    PendantUneBoite();
    if (boutons == Boutons::OK) return Reponse::OK;
    if (reponses.empty()) return reponseParDefaut;
    const Reponse r = reponses.front();
    reponses.pop_front();
    return r;
}

// The callback may clear or replace itself; it runs from a copy of its own, so that what it
// captured lives until it returns, and it stays in place for the next box if it did not.
void PlateformeSansEcran::PendantUneBoite() {
    if (!pendantUneBoite) return;
    const std::function<void()> pendant = pendantUneBoite;
    pendant();
}

void PlateformeSansEcran::MontrerAPropos() {
    ++aProposMontres;
    PendantUneBoite();
}

bool PlateformeSansEcran::ExecuterDialogue(TDialogueFichier& dialogue) {
    dialogues.push_back(dialogue);
    PendantUneBoite();
    if (fichiers.empty()) return false;
    const std::optional<std::string> fichier = fichiers.front();
    fichiers.pop_front();
    if (!fichier) return false;
    dialogue.FileName = *fichier;
    return true;
}

std::optional<std::size_t>
PlateformeSansEcran::ChoisirDansLaListe(const std::string&,
                                        const std::vector<std::string>& lignes) {
    listes.push_back(lignes);
    PendantUneBoite();
    if (choix.empty()) return std::nullopt;
    const std::optional<std::size_t> choisi = choix.front();
    choix.pop_front();
    return choisi;
}

std::optional<TChoixJournal>
PlateformeSansEcran::MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                                       const std::vector<std::string>& erreurs) {
    listesJournal.push_back(lignes);
    erreursJournal.push_back(erreurs);
    PendantUneBoite();
    if (choixJournal.empty()) return std::nullopt;
    const TChoixJournal choisi = choixJournal.front();
    choixJournal.pop_front();
    return choisi;
}

std::optional<std::string> PlateformeSansEcran::DemanderCadence(const std::string& proposee) {
    cadencesProposees.push_back(proposee);
    PendantUneBoite();
    if (cadences.empty()) return std::nullopt;
    const std::optional<std::string> cadence = cadences.front();
    cadences.pop_front();
    return cadence;
}

void PlateformeSansEcran::TraiterMessages() {
    ++pompes;
    TraiterSignaux();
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
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool MagasinEnMemoire::Ouvrir() {
    ++ouvertures;
    return ouvrable;
}

std::optional<std::string> MagasinEnMemoire::Lire(const std::string& nom) {
    if (std::find(illisibles.begin(), illisibles.end(), nom) != illisibles.end())
        return std::nullopt;
    const auto valeur = valeurs.find(nom);
    if (valeur == valeurs.end()) return std::nullopt;
    return valeur->second;
}

void MagasinEnMemoire::Ecrire(const std::string& nom, const std::string& valeur) {
    valeurs[nom] = valeur;
    ecritures.push_back(nom);
}

void PlateformeSansEcran::Signaler(std::function<void()> action) {
    std::lock_guard garde(verrouSignaux_);
    signaux_.push_back(std::move(action));
    reveilSignaux_.notify_all();
}

bool PlateformeSansEcran::AttendreSignal() {
    {
        std::unique_lock garde(verrouSignaux_);
        if (!reveilSignaux_.wait_for(
                garde, std::chrono::minutes(1), [this] { return !signaux_.empty(); }))
            return false;
    }
    TraiterSignaux();
    return true;
}

void PlateformeSansEcran::TraiterSignaux() {
    std::vector<std::function<void()>> recus;
    {
        std::lock_guard garde(verrouSignaux_);
        recus.swap(signaux_);
    }
    for (auto& action : recus) action();
}

void PlateformeSansEcran::Patienter(const std::function<bool()>& fini) {
    if (!attendreRecherches) return;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fini() && std::chrono::steady_clock::now() < limite) {
        {
            std::unique_lock garde(verrouSignaux_);
            reveilSignaux_.wait_for(
                garde, std::chrono::milliseconds(4), [this] { return !signaux_.empty(); });
        }
        TraiterMessages();
    }
}
