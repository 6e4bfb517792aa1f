/*
 * Turns Hub commands, read one line at a time, into settings, positions and searches of an engine
 * service, and answers with Hub lines. Traiter picks a method by the command word; position and
 * level stay in the session until go gathers them into one request. What changes these or the
 * engine first calls Attendre, which stops the search in progress and waits for its end. Reports
 * and the final move come back through callbacks that share the output with the command loop,
 * hence the writing mutex. With analyze and ponder the move is held behind libre_ until Liberer
 * lets it out.
 */
#include "protocols/hub.h"
#include "expert/livre.h"
#include "expert/recherche.h"
#include "expert/temps.h"
#include "protocols/cases_texte.h"
#include "rules/generation.h"
#include "rules/nulles.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace Protocoles {

namespace {

constexpr const char* Variante = "normal";
constexpr const char* TailleTable = "tt-size";
// The opening book and the endgame tables, on unless the interface turns them off.
constexpr const char* Livre = "book";
constexpr const char* Finales = "endgame-tables";
constexpr const char* Force = "force";
constexpr const char* Fils = "threads";
constexpr std::size_t TailleTableMaxMo = 1024;

using Millisecondes = std::chrono::milliseconds;

// A whole number of the line, from minimum to maximum.
std::optional<long long> Entier(const std::optional<std::string>& texte, long long minimum,
                                long long maximum) {
    if (!texte) return std::nullopt;
    long long valeur = 0;
    const char* fin = texte->data() + texte->size();
    const auto [lu, erreur] = std::from_chars(texte->data(), fin, valeur);
    // Text left over after the number is refused, so "12x" is not read as 12; a number too big for
    // long long comes back as an error.
    if (erreur != std::errc() || lu != fin || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return valeur;
}

// Seconds, as the levels give them ("2", "0.5"), in milliseconds.
std::optional<Millisecondes> Secondes(const std::optional<std::string>& texte) {
    if (!texte) return std::nullopt;
    double valeur = 0;
    const char* fin = texte->data() + texte->size();
    const auto [lu, erreur] = std::from_chars(texte->data(), fin, valeur);
    // !(valeur >= 0) also refuses a NaN, which from_chars can read; the upper bound stops infinity
    // and keeps the milliseconds far inside a long long.
    if (erreur != std::errc() || lu != fin || !(valeur >= 0) || valeur > 1e7) return std::nullopt;
    return Millisecondes(std::llround(valeur * 1000));
}

std::string Decimal(double valeur, int chiffres) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.*f", chiffres, valeur);
    return texte;
}

std::string Info(const Expert::Rapport& rapport) {
    const double secondes = std::chrono::duration<double>(rapport.duree).count();
    const auto vitesse =
        secondes > 0 ? std::llround(static_cast<double>(rapport.noeuds) / secondes) : 0;
    std::string variante;
    // The blanks between moves make ValeurHub quote pv from two moves on; a single move goes bare.
    for (const Dames::Coup& coup : rapport.variante)
        variante += (variante.empty() ? "" : " ") + NoterCoupHub(coup);
    // The score in men, as the interfaces show it.
    return "info depth=" + std::to_string(rapport.profondeur) +
           " score=" + Decimal(rapport.score / 100.0, 2) +
           " nodes=" + std::to_string(rapport.noeuds) + " time=" + Decimal(secondes, 3) +
           " nps=" + std::to_string(vitesse) + " pv=" + ValeurHub(variante);
}

std::string Fin(const Expert::Resultat& resultat) {
    if (!resultat.trouve) return "done";
    std::string ligne = "done move=" + NoterCoupHub(resultat.coup);
    if (resultat.dernier.variante.size() > 1)
        ligne += " ponder=" + NoterCoupHub(resultat.dernier.variante[1]);
    return ligne;
}

} // namespace

SessionHub::SessionHub(Sortie sortie) : sortie_(std::move(sortie)) {}

// The search must be over before the members go: its callbacks use this, and one may be asleep on
// libere_ with a held move.
SessionHub::~SessionHub() { Attendre(); }

bool SessionHub::Traiter(std::string_view texte) {
    const LigneHub ligne = LireLigneHub(texte);
    const std::string& commande = ligne.commande;
    if (commande == "hub") Presenter();
    else if (commande == "init") Ecrire("ready");
    else if (commande == "ping") Ecrire("pong");
    else if (commande == "stop") Liberer(true);
    else if (commande == "ponder-hit") Liberer(false);
    else if (commande == "set-param") Regler(ligne);
    else if (commande == "new-game") {
        // The strength is chosen again after NouvellePartie, with the same 0, so that its noise
        // starts over. position_ is left as it was until the next pos.
        Attendre();
        service_.Regler([force = force_](Expert::Moteur& moteur) {
            moteur.NouvellePartie();
            moteur.ChoisirForce(force, 0);
        });
    } else if (commande == "pos") Placer(ligne);
    else if (commande == "level") Niveau(ligne);
    else if (commande == "go") Lancer(ligne);
    else if (commande == "quit") {
        Attendre();
        return false;
    }
    return true;
}

void SessionHub::Presenter() {
    Ecrire(std::string("id name=Quadrelle version=") + QUADRELLE_VERSION + " author=Brenvik");
    Ecrire(std::string("param name=variant value=") + Variante + " type=enum values=" + Variante);
    Ecrire(std::string("param name=") + TailleTable + " value=" + std::to_string(TailleTableHubMo) +
           " type=int min=1 max=" + std::to_string(TailleTableMaxMo));
    for (const char* nom : {Livre, Finales})
        Ecrire(std::string("param name=") + nom + " value=true type=bool");
    Ecrire(std::string("param name=") + Force + " value=" + std::to_string(force_) +
           " type=int min=1 max=" + std::to_string(Expert::NbForces));
    Ecrire(std::string("param name=") + Fils +
           " value=1 type=int min=1 max=" + std::to_string(Expert::FilsMax));
    Ecrire("wait");
}

void SessionHub::Regler(const LigneHub& ligne) {
    const auto nom = ligne.Valeur("name");
    const auto valeur = ligne.Valeur("value");
    if (nom == Variante || nom == "variant") {
        if (valeur != Variante)
            Erreur("Seule la variante « normal » (les règles officielles) est jouée.");
        return;
    }
    if (nom == Livre || nom == Finales) {
        // An absent value differs from both words and is refused too. The test comes before
        // Attendre, so a bad value leaves the search in progress alone.
        if (valeur != "true" && valeur != "false")
            return Erreur("Le paramètre « " + *nom + " » vaut true ou false.");
        Attendre();
        const bool oui = valeur == "true";
        if (nom == Livre)
            service_.Regler([oui](Expert::Moteur& moteur) {
                moteur.UtiliserLivre(oui ? Expert::LivreCommun() : nullptr);
            });
        else
            service_.Regler([oui](Expert::Moteur& moteur) {
                moteur.UtiliserFinales(oui ? &::Finales::TablesCommunes() : nullptr);
            });
        return;
    }
    if (nom == Force) return ReglerForce(valeur);
    if (nom == Fils) {
        const auto fils = Entier(valeur, 1, Expert::FilsMax);
        if (!fils)
            return Erreur("Le nombre de fils va de 1 à " + std::to_string(Expert::FilsMax) + ".");
        Attendre();
        service_.Regler(
            [fils = static_cast<int>(*fils)](Expert::Moteur& moteur) { moteur.ChoisirFils(fils); });
        return;
    }
    // An unknown or absent name ends here as well, ignored without an error line.
    if (nom != TailleTable) return;
    const auto taille = Entier(valeur, 1, static_cast<long long>(TailleTableMaxMo));
    if (!taille) {
        Erreur("La taille de la table va de 1 à " + std::to_string(TailleTableMaxMo) + " Mo.");
        return;
    }
    Attendre();
    service_.Regler([taille = static_cast<std::size_t>(*taille)](Expert::Moteur& moteur) {
        moteur.Redimensionner(taille);
    });
}

void SessionHub::ReglerForce(const std::optional<std::string>& valeur) {
    const auto force = Expert::LireForce(valeur.value_or(""));
    if (!force) return Erreur(Expert::RefusForce(valeur.value_or("")));
    Attendre();
    // Kept in the session too, since new-game chooses it again and Presenter shows it.
    force_ = *force;
    service_.Regler([force = force_](Expert::Moteur& moteur) { moteur.ChoisirForce(force, 0); });
}

// The position and the moves played since, for the repetitions. Nothing changes when either
// is at fault.
void SessionHub::Placer(const LigneHub& ligne) {
    // The search in progress is ended even when the line turns out to be at fault.
    Attendre();
    Dames::Position position = Dames::PositionDeDepart();
    if (const auto texte = ligne.Valeur("pos")) {
        const auto lue = LirePosition(*texte, AlphabetHub);
        if (const auto* message = std::get_if<std::string>(&lue)) return Erreur(*message);
        position = std::get<Dames::Position>(lue);
    }
    Dames::SuiviNulle suivi(position);
    const std::string coups = ligne.Valeur("moves").value_or("");
    // Each move is read in the position the earlier ones led to: in "32-28 19-23", 19-23 is looked
    // up once 32-28 has been played. reste is a view into coups, which must outlive the loop.
    for (std::string_view reste = coups; !reste.empty();) {
        const auto blanc = reste.find(' ');
        const std::string_view mot = reste.substr(0, blanc);
        reste = blanc == std::string_view::npos ? std::string_view() : reste.substr(blanc + 1);
        if (mot.empty()) continue;
        const auto coup = LireCoupHub(mot, suivi.Actuelle());
        if (const auto* message = std::get_if<std::string>(&coup)) return Erreur(*message);
        suivi.Jouer(std::get<Dames::Coup>(coup));
    }
    position_ = suivi.Actuelle();
    const auto historique = suivi.Historique();
    historique_.assign(historique.begin(), historique.end());
}

void SessionHub::Niveau(const LigneHub& ligne) {
    Attendre();
    NiveauHub niveau;
    if (ligne.Drapeau("infinite")) {
        niveau_ = niveau;
        return;
    }
    // The forms are tried in this order and the first that reads well wins: "depth=0 nodes=5000"
    // gives 5000 nodes, as a depth out of range passes for absent.
    if (const auto profondeur = Entier(ligne.Valeur("depth"), 1, Expert::ProfondeurMax)) {
        niveau.limites.profondeur = static_cast<int>(*profondeur);
    } else if (const auto noeuds = Entier(ligne.Valeur("nodes"), 1, 1LL << 50)) {
        niveau.limites.noeuds = static_cast<std::uint64_t>(*noeuds);
    } else if (const auto parCoup = Secondes(ligne.Valeur("move-time"))) {
        // At least 1 ms, because a time of 0 stands for no limit, as the book test in Lancer
        // shows.
        niveau.limites.temps = std::max(*parCoup, Millisecondes{1});
    } else if (const auto temps = Secondes(ligne.Valeur("time"))) {
        // "time=60 moves=20 inc=0.5" gives 60000 ms, 20 moves and an increment of 500 ms; inc or
        // moves absent or unreadable count as 0.
        niveau.pendule = true;
        niveau.restant = *temps;
        niveau.increment = Secondes(ligne.Valeur("inc")).value_or(Millisecondes{0});
        niveau.coups = static_cast<int>(Entier(ligne.Valeur("moves"), 1, 10000).value_or(0));
    } else {
        return Erreur("Niveau Hub : depth=N, nodes=N, move-time=S, time=S [moves=N] [inc=S] "
                      "ou infinite.");
    }
    niveau_ = niveau;
}

void SessionHub::Lancer(const LigneHub& ligne) {
    Attendre();
    const bool analyse = ligne.Drapeau("analyze");
    // Unlike an analysis, pondering keeps the level's limits: its search can end by itself, and
    // the move then waits for ponder-hit or stop.
    const bool reflexion = ligne.Drapeau("ponder");
    Expert::Limites limites = niveau_.limites;
    // The clock becomes limits here and not in Niveau, since LimitesDuCoup also needs the position
    // to be searched.
    if (niveau_.pendule)
        limites =
            Expert::LimitesDuCoup({niveau_.restant, niveau_.increment, niveau_.coups}, position_);
    // An analysis goes on until it is stopped, whatever the level.
    if (analyse) limites = {};
    // The book answers a move with a limit; an analysis, pondering or thinking without end
    // want a search.
    limites.livre = !analyse && !reflexion &&
                    (limites.profondeur > 0 || limites.noeuds > 0 || limites.temps.count() > 0);
    {
        std::lock_guard verrou(attente_);
        // Set before the search starts: Attendre has just left libre_ true, and a search that
        // ended quickly would let its held move out at once.
        libre_ = !(analyse || reflexion);
    }
    Expert::Demande demande;
    demande.position = position_;
    demande.historique = historique_;
    demande.limites = limites;
    demande.compteRendu = [this](std::uint64_t, const Expert::Rapport& rapport) {
        Ecrire(Info(rapport));
    };
    demande.fin = [this, retenu = analyse || reflexion](
                      std::uint64_t, const Expert::Resultat& resultat) { Finir(resultat, retenu); };
    service_.Lancer(std::move(demande));
}

void SessionHub::Finir(const Expert::Resultat& resultat, bool retenu) {
    // A move from the book is reported as a line of depth 0.
    if (resultat.duLivre) Ecrire(Info(resultat.dernier));
    if (retenu) {
        // This blocks the thread that runs the callback, so it must not be the one reading
        // commands, or no stop could be read. A release that came before the search ended is not
        // lost: libre_ is already true and the wait passes.
        std::unique_lock verrou(attente_);
        libere_.wait(verrou, [this] { return libre_; });
    }
    Ecrire(Fin(resultat));
}

// stop: the move now; ponder-hit: the move once its search ends.
void SessionHub::Liberer(bool arreter) {
    if (arreter) service_.Arreter();
    {
        // libre_ changes under the mutex that Finir waits with; otherwise the wake-up could fall
        // between its test and its sleep.
        std::lock_guard verrou(attente_);
        libre_ = true;
    }
    libere_.notify_all();
}

void SessionHub::Attendre() {
    // The held move is let out first: a Finir still asleep on libere_ would keep the service from
    // finishing.
    Liberer(true);
    service_.Attendre();
}

void SessionHub::Erreur(const std::string& message) {
    Ecrire("error message=" + ValeurHub(message));
}

void SessionHub::Ecrire(const std::string& ligne) {
    // Answers to commands and lines from a search may meet here, and the lock keeps each line
    // whole. sortie_ runs with it held, so it must not call Ecrire again.
    std::lock_guard verrou(ecriture_);
    sortie_(ligne);
}

int ServirHub(std::istream& entree, std::ostream& sortie) {
    // std::endl flushes each line, so that an interface reading through a pipe is not kept
    // waiting.
    SessionHub session([&sortie](const std::string& ligne) { sortie << ligne << std::endl; });
    std::string ligne;
    while (std::getline(entree, ligne))
        if (!session.Traiter(ligne)) break;
    return 0;
}

} // namespace Protocoles
