#pragma once

// The engine as a service: its own thread searches what it is asked, one request at a time,
// and says what it finds through callbacks on that thread. Whoever asks never waits: a request
// returns at once with its number, and every word about it carries that number, so that the
// caller drops what a later request has made stale.

#include "expert/force.h"
#include "expert/moteur.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Expert {

// One search: the position, its rules and past, its limits and the step it plays at.
struct Demande {
    Dames::Position position{};
    Dames::Regles regles = Dames::Regles::Officielles;
    std::vector<Dames::Position> historique; // as Moteur::Chercher takes it
    Limites limites;
    // The step of the ladder and the graine of its noise; nothing keeps the engine's.
    struct Pas {
        int numero = ForceComplete;
        std::uint64_t graine = 0;
    };
    std::optional<Pas> force;
    // On the service's thread, with the request's number: each depth finished, a beat every
    // few tens of milliseconds of search (a progress bar's), and the result, once, even when
    // the search was stopped or made stale.
    std::function<void(std::uint64_t, const Rapport&)> compteRendu;
    std::function<void(std::uint64_t)> pouls;
    std::function<void(std::uint64_t, const Resultat&)> fin;
};

class ServiceMoteur {
public:
    // What a piece of work sees on the service's thread.
    class Poste {
    public:
        // The service's engine, made on its first use: filling its table takes milliseconds.
        Moteur& MoteurPret();
        std::uint64_t Numero() const { return numero_; }
        // A later request, a stop or the service's end has dropped this work.
        bool Abandonne() const { return service_.Perime(numero_); }
        // For Moteur::Chercher: a stop asked before a search began is forgotten by its start,
        // so the search hears it again from here, every few milliseconds.
        const std::function<void()>& Pompe() const { return pompe_; }

    private:
        friend class ServiceMoteur;
        Poste(ServiceMoteur& service, std::uint64_t numero);

        ServiceMoteur& service_;
        std::uint64_t numero_;
        std::function<void()> pompe_;
    };
    using Travail = std::function<void(Poste&)>;

    explicit ServiceMoteur(std::size_t tailleTableMo = 64);
    // Stops what runs, drops what waits, and joins the thread.
    ~ServiceMoteur();
    ServiceMoteur(const ServiceMoteur&) = delete;
    ServiceMoteur& operator=(const ServiceMoteur&) = delete;

    // Each makes every request before it stale, and returns at once with its number. A request
    // replaced before its turn came is dropped unanswered.
    std::uint64_t Lancer(Demande demande);
    std::uint64_t Confier(Travail travail);
    // Makes every request so far stale: the one under way ends within a few milliseconds, and
    // one that has not begun ends as soon as it does; each still answers.
    void Arreter();
    // A change of the engine (its table, weights, tables, book, step), made on the service's
    // thread between two requests, in the order asked.
    void Regler(std::function<void(Moteur&)> reglage);
    // Until nothing waits nor runs; never from the window's thread, nor from a callback.
    void Attendre();

private:
    struct Tache {
        std::uint64_t numero = 0; // 0: a setting, never stale
        Travail travail;
    };

    bool Perime(std::uint64_t numero) const {
        return numero != dernier_.load() || numero <= arrete_.load();
    }
    void Boucle();
    Moteur& MoteurPret();

    std::size_t tailleTableMo_;
    std::unique_ptr<Moteur> moteur_; // the service's thread's alone
    mutable std::mutex verrou_;
    std::condition_variable reveil_;
    std::condition_variable calme_;
    std::deque<Tache> file_;
    bool occupe_ = false;
    bool fin_ = false;
    std::atomic<std::uint64_t> dernier_ = 0;
    std::atomic<std::uint64_t> arrete_ = 0;
    std::thread fil_;
};

} // namespace Expert
