/*
 * Runs an engine on a single worker thread, fed by a queue that callers fill under a lock.
 * Searches and other numbered jobs take rising numbers, and a new one drops those still waiting;
 * settings carry the number 0 and keep their place. Stopping records the last number given, while
 * the engine is touched by the jobs themselves. The callbacks of a search therefore run on the
 * worker thread.
 */
#include "expert/service.h"

namespace Expert {

namespace {

constexpr auto IntervallePouls = std::chrono::milliseconds(40);

} // namespace

ServiceMoteur::Poste::Poste(ServiceMoteur& service, std::uint64_t numero)
    : service_(service), numero_(numero), pompe_([this] {
          if (Abandonne()) service_.MoteurPret().Arreter();
      }) {}

Moteur& ServiceMoteur::Poste::MoteurPret() { return service_.MoteurPret(); }

ServiceMoteur::ServiceMoteur(std::size_t tailleTableMo)
    : tailleTableMo_(tailleTableMo), fil_([this] { Boucle(); }) {}

// Jobs still waiting are dropped without an answer; the join then lasts until the job in hand
// returns.
ServiceMoteur::~ServiceMoteur() {
    {
        std::lock_guard garde(verrou_);
        fin_ = true;
        arrete_.store(dernier_.load());
        file_.clear();
    }
    reveil_.notify_one();
    fil_.join();
}

std::uint64_t ServiceMoteur::Lancer(Demande demande) {
    return Confier([demande = std::move(demande)](Poste& poste) {
        Moteur& moteur = poste.MoteurPret();
        if (demande.force) moteur.ChoisirForce(demande.force->numero, demande.force->graine);
        const std::uint64_t numero = poste.Numero();
        auto battement = std::chrono::steady_clock::now();
        const std::function<void()> pompe = [&] {
            poste.Pompe()();
            const auto maintenant = std::chrono::steady_clock::now();
            // The stop check above runs at every call, the pulse at most once per interval: after
            // one at 0 ms, a call at 30 ms returns here, one at 45 ms beats, and the next waits
            // until 85 ms.
            if (!demande.pouls || maintenant - battement < IntervallePouls) return;
            battement = maintenant;
            demande.pouls(numero);
        };
        std::function<void(const Rapport&)> compteRendu;
        if (demande.compteRendu)
            compteRendu = [&](const Rapport& rapport) { demande.compteRendu(numero, rapport); };
        const Resultat resultat = moteur.Chercher(demande.position,
                                                  demande.regles,
                                                  demande.historique,
                                                  demande.limites,
                                                  compteRendu,
                                                  pompe);
        if (demande.fin) demande.fin(numero, resultat);
    });
}

std::uint64_t ServiceMoteur::Confier(Travail travail) {
    std::uint64_t numero;
    {
        std::lock_guard garde(verrou_);
        numero = dernier_.load() + 1;
        dernier_.store(numero);
        // With 5 and a setting waiting, request 6 removes 5 but leaves the setting, which is
        // applied first.
        std::erase_if(file_, [](const Tache& tache) { return tache.numero != 0; });
        file_.push_back({numero, std::move(travail)});
    }
    reveil_.notify_one();
    return numero;
}

// With 7 the last number given, 7 is stored; the next request gets 8, above the mark.
void ServiceMoteur::Arreter() { arrete_.store(dernier_.load()); }

void ServiceMoteur::Regler(std::function<void(Moteur&)> reglage) {
    {
        std::lock_guard garde(verrou_);
        file_.push_back(
            {0, [reglage = std::move(reglage)](Poste& poste) { reglage(poste.MoteurPret()); }});
    }
    reveil_.notify_one();
}

// Not to be called from a job: occupe_ stays true until that job returns, so the wait would never
// end.
void ServiceMoteur::Attendre() {
    std::unique_lock garde(verrou_);
    calme_.wait(garde, [this] { return file_.empty() && !occupe_; });
}

Moteur& ServiceMoteur::MoteurPret() {
    // Built at the first job that asks for it, on the worker thread, hence without a lock.
    if (!moteur_) moteur_ = std::make_unique<Moteur>(tailleTableMo_);
    return *moteur_;
}

void ServiceMoteur::Boucle() {
    for (;;) {
        Tache tache;
        {
            std::unique_lock garde(verrou_);
            occupe_ = false;
            calme_.notify_all();
            reveil_.wait(garde, [this] { return fin_ || !file_.empty(); });
            if (fin_) return;
            tache = std::move(file_.front());
            file_.pop_front();
            // Set under the lock that took the job out, so that Attendre cannot see an empty queue
            // and an idle worker in between.
            occupe_ = true;
        }
        // Replaced before its turn: nobody waits for its answer. Stopped, it still answers.
        if (tache.numero != 0 && tache.numero != dernier_.load()) continue;
        Poste poste(*this, tache.numero);
        tache.travail(poste);
    }
}

} // namespace Expert
